// HOLQUA_11's window on a real X server under a window manager: it covers the
// screen and stays so, its lowest lines (the two counts) are whole, and a
// photon starts from the list with a real left click, not with another button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "holqua_form.h"
#include "window_manager.h"

namespace {

namespace fs = std::filesystem;

QPoint centreOf(const QWidget* w, const QWidget* window) { return w->mapTo(window, w->rect().center()); }

TEST(WindowManager, TheWindowCoversTheScreenAndStaysSo) {
  holqua::HolquaForm f;
  ASSERT_TRUE(wm::showPlaced(&f));
  EXPECT_EQ(wm::placeOnScreen(&f), wm::screenRect());
  EXPECT_TRUE(wm::property(&f, "WM_NAME").contains("\" HOLQUA\""));
  EXPECT_TRUE(wm::property(&f, "_NET_WM_ICON").contains("Icon ("));
  wm::expectItStaysOverTheWholeScreen(&f);
}

TEST(WindowManager, TheCountsAreWhole) {
  holqua::HolquaForm f;
  ASSERT_TRUE(wm::showPlaced(&f));
  const QRect counts = f.EMISSION->geometry().united(f.INTERACTION->geometry());
  for (const QWidget* w : f.findChildren<QWidget*>()) {
    if (w->parentWidget() == &f && w->isVisible()) {
      EXPECT_LE(w->geometry().bottom(), counts.bottom()) << w->objectName().toStdString();
    }
  }
  wm::expectShownWhole(&f, counts);
}

TEST(WindowManager, APhotonStartsFromARealLeftClick) {
  const fs::path dir = fs::temp_directory_path() / ("holqua_wm_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  {
    std::ofstream out("HOLQUA_11.KVX");
    for (int i = 0; i < 120; ++i) out << "150\n";
  }
  {
    holqua::HolquaForm f;
    ASSERT_TRUE(wm::showPlaced(&f));
    wm::moveTo(&f, centreOf(f.LANCER, &f));
    ASSERT_TRUE(f.LANCER_N->isVisible());
    const QRect row = f.LANCER_N->visualItemRect(f.LANCER_N->item(0));
    const QPoint first = f.LANCER_N->viewport()->mapTo(&f, row.center());
    wm::clickAt(&f, first, 3);  // the right button does nothing
    EXPECT_EQ(f.photons.EMI_L, 0);
    EXPECT_TRUE(f.LANCER_N->isVisible());
    wm::clickAt(&f, first, 1);
    EXPECT_EQ(f.photons.EMI_L, 1);
    EXPECT_EQ(f.EMISSION->caption(), " 1");
    EXPECT_EQ(f.INTERACTION->caption(), " 1");
    EXPECT_FALSE(f.LANCER_N->isVisible());
    // The count on the screen, the window manager and all.
    wm::expectShownWhole(&f, f.EMISSION->geometry());
  }
  fs::current_path(previous);
  fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) { return wm::main(argc, argv); }
