// BREXOT_11's window on a real X server under a window manager: it covers the
// screen and stays so, shows its source, and a real click on the stop label
// during a real-time pause ends the run after the step under way.
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>

#include "brexot_form.h"
#include "data_folder.h"
#include "window_manager.h"

namespace {

using emission::testing::DataFolder;

QPoint centreOf(const QWidget* w, const QWidget* window) { return w->mapTo(window, w->rect().center()); }

TEST(WindowManager, TheWindowCoversTheScreenAndShowsTheSource) {
  tk::setBeepMuted(true);
  DataFolder data;
  data.standard();
  emission::BrexotForm f;
  ASSERT_TRUE(wm::showPlaced(&f));
  EXPECT_EQ(wm::placeOnScreen(&f), wm::screenRect());
  EXPECT_TRUE(wm::property(&f, "WM_NAME").contains("\"BREXOT\""));
  EXPECT_TRUE(wm::property(&f, "_NET_WM_ICON").contains("Icon ("));
  const QImage screen = wm::screenImage();
  EXPECT_EQ(screen.pixelColor(f.engine.CENTRE_X_I / 15, f.engine.CENTRE_Y_I / 15), QColor(255, 0, 255));
  wm::expectItStaysOverTheWholeScreen(&f);
}

TEST(WindowManager, ARealClickOnTheStopLabelEndsTheRun) {
  tk::setBeepMuted(true);
  DataFolder data;
  data.standard();  // 1 Bq: each step pauses 1 s, then 0.1 s
  emission::BrexotForm f;
  ASSERT_TRUE(wm::showPlaced(&f));
  ASSERT_EQ(wm::placeOnScreen(&f).topLeft(), QPoint(0, 0));
  wm::moveTo(&f, centreOf(f.LANCER, &f));
  wm::settle(200);
  ASSERT_TRUE(f.LANCER_N->isVisible());
  const QRect row = f.LANCER_N->visualItemRect(f.LANCER_N->item(4));  // 20 decays
  const QPoint rowAt = f.LANCER_N->viewport()->mapTo(&f, row.center());
  // During the second step's pause, from a process of its own, as a user's
  // click comes: nothing of this program's own wakes its event loop then.
  const QPoint stop = centreOf(f.Label33, &f);  // the window lies at the screen's origin
  ASSERT_TRUE(QProcess::startDetached(QStringLiteral("xdotool"),
                                      {QStringLiteral("sleep"), QStringLiteral("1.5"), QStringLiteral("mousemove"),
                                       QString::number(stop.x()), QString::number(stop.y()), QStringLiteral("click"),
                                       QStringLiteral("1")}));
  const auto start = std::chrono::steady_clock::now();
  wm::clickAt(&f, rowAt);
  wm::settle(3000);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(f.engine.COMPTAGE_L, 2);
  EXPECT_FALSE(f.Label33->isVisible());
  EXPECT_TRUE(f.LANCER->isVisible());
  EXPECT_LT(elapsed, 8);
}

}  // namespace

int main(int argc, char** argv) { return wm::main(argc, argv); }
