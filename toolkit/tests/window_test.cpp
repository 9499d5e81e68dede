// The window: full screen at the screen's size, which it keeps, its icon; the
// hourglass on the window with the controls that keep the arrow; waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "tk.h"
#include "user.h"

namespace {

QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }

// show() alone shows it full screen, at the screen's size, which nothing
// changes afterwards.
TEST(Window, ShownFullScreenAtTheScreensSizeAndKeepsIt) {
  tk::Form form("Form1");
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_TRUE(form.windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(form.geometry(), screenRect());
  EXPECT_EQ(form.windowHandle()->geometry(), screenRect());
  EXPECT_EQ(form.minimumSize(), screenRect().size());
  EXPECT_EQ(form.maximumSize(), screenRect().size());
  struct Try {
    const char* name;
    std::function<void()> act;
  } tries[] = {
      {"a resize", [&] { form.resize(400, 300); }},
      {"a normal window", [&] { form.setWindowState(Qt::WindowNoState); }},
      {"a maximised window", [&] { form.setWindowState(Qt::WindowMaximized); }},
  };
  for (const Try& t : tries) {
    t.act();
    // It goes back once the window system has stopped changing it.
    (void)QTest::qWaitFor(
        [&] { return (form.windowState() & Qt::WindowFullScreen) && form.geometry() == screenRect(); }, 2000);
    EXPECT_TRUE(form.windowState() & Qt::WindowFullScreen) << t.name;
    EXPECT_EQ(form.windowHandle()->geometry(), screenRect()) << t.name;
  }
}

// The window icon is the picture it is given, drawn at every size.
TEST(Window, TheIconIsThePicture) {
  QTemporaryDir dir;
  const QString path = dir.filePath("band.svg");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
      "<rect width='10' height='10' fill='#ff0000'/></svg>");
  f.close();
  tk::Form form("Form1");
  EXPECT_TRUE(form.windowIcon().isNull());
  form.setIconPicture(path);
  ASSERT_FALSE(form.windowIcon().isNull());
  for (int side : {16, 32, 64}) {
    const QImage img = form.windowIcon().pixmap(side, side).toImage();
    EXPECT_EQ(img.width(), side);
    EXPECT_EQ(img.pixelColor(side / 2, side / 2), QColor(255, 0, 0)) << side;
  }
}

// The hourglass is the window's: controls made to keep the arrow show the
// arrow during a run, every other shows the hourglass; after the run all show
// the arrow.
TEST(Pointer, TheHourglassIsTheWindowsAndKeptControlsShowTheArrow) {
  tk::Form form("Form1");
  auto* stop = new tk::Label(&form, "Label34");
  auto* plain = new tk::Label(&form, "LANCER");
  auto* box = new tk::PictureBox(&form, "Picture1");
  auto* inBox = new tk::Label(box, "FIN");
  tk::keepArrowPointer(stop);
  tk::keepArrowPointer(box);
  form.show();
  struct Case {
    const char* name;
    QWidget* w;
    Qt::CursorShape busy;
  } cases[] = {
      {"kept", stop, Qt::ArrowCursor},       {"plain", plain, Qt::WaitCursor},
      {"kept box", box, Qt::ArrowCursor},    {"in a kept box", inBox, Qt::ArrowCursor},
      {"the window", &form, Qt::WaitCursor},
  };
  tk::setBusyPointer(true);
  EXPECT_TRUE(tk::busyPointer());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  for (const Case& c : cases) EXPECT_EQ(c.w->cursor().shape(), c.busy) << c.name;
  tk::setBusyPointer(false);
  EXPECT_FALSE(tk::busyPointer());
  for (const Case& c : cases) EXPECT_EQ(c.w->cursor().shape(), Qt::ArrowCursor) << c.name;
}

// ---- waits ----------------------------------------------------------------------

TEST(Waits, WaitUntilADeadlineSleepsOnAMonotonicClockAndKeepsEventsRunning) {
  int timerFired = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++timerFired; });
  timer.start(10);
  tk::setClockSource([] { return 86399.9; });  // a clock at midnight changes nothing
  using clock = std::chrono::steady_clock;
  const auto start = clock::now();
  const double cpuBefore = double(std::clock()) / CLOCKS_PER_SEC;
  tk::waitUntil(start + std::chrono::milliseconds(200));
  const double cpu = double(std::clock()) / CLOCKS_PER_SEC - cpuBefore;
  const auto took = clock::now() - start;
  tk::setClockSource({});
  EXPECT_GE(took, std::chrono::milliseconds(200));
  EXPECT_LT(took, std::chrono::milliseconds(1000));
  EXPECT_GE(timerFired, 5);
  EXPECT_LT(cpu, 0.1);  // it sleeps: far from a core for 0.2 s
  // A deadline already past returns at once.
  const auto before = clock::now();
  tk::waitUntil(before - std::chrono::seconds(5));
  EXPECT_LT(clock::now() - before, std::chrono::milliseconds(5));
}

}  // namespace
