// GASPUL1's window on a real X server under a window manager: it covers the
// screen and stays so (it cannot be moved), and its lowest lines, the names
// under the pictures and the error line, show whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "gaspul_window.h"
#include "window_manager.h"

namespace {

TEST(WindowManager, TheWindowCoversTheScreenAndStaysSo) {
  GASPUL_12 w;
  ASSERT_TRUE(wm::showPlaced(&w));
  EXPECT_EQ(wm::placeOnScreen(&w), wm::screenRect());
  EXPECT_TRUE(wm::property(&w, "WM_NAME").contains("\"GASPUL1\""));
  EXPECT_TRUE(wm::property(&w, "_NET_WM_ICON").contains("Icon ("));
  wm::expectItStaysOverTheWholeScreen(&w);
}

TEST(WindowManager, TheLowestLinesShowWhole) {
  // No suite beside it: a click on a name shows the error line.
  QTemporaryDir empty;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(empty.path());
  GASPUL_12 w;
  ASSERT_TRUE(wm::showPlaced(&w));
  for (const tk::Label* name : w.nameLabels) wm::expectShownWhole(&w, name->geometry());
  const tk::Label* talvek = w.nameLabels[2];
  wm::clickAt(&w, talvek->geometry().center());
  ASSERT_TRUE(w.ERREUR->isVisible());
  wm::expectShownWhole(&w, w.ERREUR->geometry());
  QDir::setCurrent(previous);
}

}  // namespace

int main(int argc, char** argv) { return wm::main(argc, argv); }
