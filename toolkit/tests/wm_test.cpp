// The layer's window on a real X server under a window manager.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "tk.h"
#include "window_manager.h"

namespace {

// Shown as the programs show it, with show() alone.
TEST(WindowManager, TheWindowCoversTheScreenAndStaysSo) {
  tk::Form form("Form1");
  form.setCaption("TEST");
  ASSERT_TRUE(wm::showPlaced(&form));
  EXPECT_EQ(wm::placeOnScreen(&form), wm::screenRect());
  EXPECT_TRUE(wm::property(&form, "WM_NAME").contains("\"TEST\""));
  wm::expectItStaysOverTheWholeScreen(&form);
}

// The bottom rows of the screen show the window's bottom rows, nothing over
// them.
TEST(WindowManager, TheScreensBottomRowsShowTheWindowsBottomRows) {
  tk::Form form("Form1");
  form.surface().setKeptDrawing(true);
  const double h = tk::Form::screenHeight();
  form.surface().box(0, h - 150, tk::Form::screenWidth(), h, tk::paletteColor(12), true);
  ASSERT_TRUE(wm::showPlaced(&form));
  const QRect screen = wm::screenRect();
  const QRect bottom(form.mapFromGlobal(QPoint(0, screen.bottom() - 9)), QSize(screen.width(), 10));
  ASSERT_TRUE(form.rect().contains(bottom));
  wm::expectShownWhole(&form, bottom);
  EXPECT_EQ(wm::screenImage().pixelColor(screen.width() / 2, screen.bottom()), tk::paletteColor(12));
}

// A press made while the program waits is not taken during the wait, but at
// the next event run after it, with no other X event needed to bring it.
TEST(WindowManager, APressMadeDuringAWaitIsTakenAtTheNextEventRun) {
  tk::Form form("Form1");
  auto* stop = new tk::Label(&form, "Label33");
  stop->setCaption("  Arrêter  ");
  stop->setGeometryTwips(1500, 1500, 3000, 600);
  int presses = 0;
  stop->onMouseDown = [&](const tk::MouseData&) { ++presses; };
  ASSERT_TRUE(wm::showPlaced(&form));
  wm::moveTo(&form, QPoint(150, 115));
  // The press reaches the server before the wait and is read during it.
  wm::tool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
  tk::waitSeconds(0.4);
  EXPECT_EQ(presses, 0);
  for (int i = 0; i < 20 && presses == 0; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  EXPECT_EQ(presses, 1);
}

}  // namespace

int main(int argc, char** argv) { return wm::main(argc, argv); }
