/*
 * Compares what Qt believes about a window with what the X server reports, by running xwininfo,
 * xprop and xdotool as child processes and reading their text output. A failed tool gives an empty
 * string, which the parsing turns into a number that no real place can match. The window manager
 * answers in its own time, so a check runs events or polls between a request and the reading of
 * its result. The skip checks in main run before any test, since all the rest needs a display, the
 * xcb platform and a window manager.
 */
#include "window_manager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "system.h"
#include "widgets.h"

namespace wm {

QString tool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  // A tool that fails to start, runs past 10 seconds or exits with an error gives the same empty
  // string as one that prints nothing. The wait blocks without running this program's event loop,
  // so window events are handled only at a later processEvents.
  if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

namespace {

// winId() creates the native window if there is none yet, so asking for the id is not a plain
// read.
QString xid(const QWidget* window) { return QString::number(window->winId()); }

int field(const QString& text, const char* name) {
  const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
  const QRegularExpressionMatch m = re.match(text);
  // The value for "not found" lies far off any screen, so a failed xwininfo gives a rectangle that
  // differs from the expected one instead of a believable 0.
  return m.hasMatch() ? m.captured(1).toInt() : -1000000;
}

// Until the condition holds, or the time is out.
bool waitFor(const std::function<bool()>& condition, int ms) {
  QElapsedTimer t;
  t.start();
  // The condition is tested before the clock, so it runs at least once, and once more after the
  // last sleep.
  while (!condition()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qSleep(10);
  }
  return true;
}

void flushWindow(QWidget* window) {
  if (auto* f = qobject_cast<tk::Form*>(window)) f->flush();
}

}  // namespace

void settle(int ms) {
  QElapsedTimer t;
  t.start();
  // This runs its full time even when the event queue is empty, because changes made by the window
  // manager arrive later from another process.
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qSleep(5);
  }
}

QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }

QRect placeOnScreen(const QWidget* window) {
  const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), xid(window)});
  return QRect(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"), field(info, "Width"),
               field(info, "Height"));
}

QString property(const QWidget* window, const char* name) {
  return tool(QStringLiteral("xprop"), {QStringLiteral("-id"), xid(window), QString::fromLatin1(name)});
}

bool showPlaced(QWidget* window) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window, 5000)) return false;
  // The result is dropped: true from this function means the window was exposed, and a wrong place
  // is left for the caller's own checks to report.
  waitFor([&] { return placeOnScreen(window) == screenRect(); }, 3000);
  settle(200);
  return true;
}

QImage screenImage() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

void expectItStaysOverTheWholeScreen(QWidget* window) {
  const QString id = xid(window);
  const QRect screen = screenRect();
  EXPECT_TRUE(property(window, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")));
  const QString hints = property(window, "WM_NORMAL_HINTS");
  // Equal minimum and maximum sizes tell the window manager that the window cannot be resized. On
  // a 1280x1024 screen both hints must read "1280 by 1024".
  const QString size = QStringLiteral("%1 by %2").arg(screen.width()).arg(screen.height());
  EXPECT_TRUE(hints.contains(QStringLiteral("minimum size: ") + size)) << hints.toStdString();
  EXPECT_TRUE(hints.contains(QStringLiteral("maximum size: ") + size)) << hints.toStdString();

  struct Attempt {
    const char* name;
    // A keyboard move or resize takes two calls: the first key enters the mode, then the arrows
    // act and Return ends it. The pause after each step lets the window manager enter the mode.
    QList<QStringList> steps;  // xdotool calls
  } attempts[] = {
      {"a resize asked by a client", {{"windowsize", id, "400", "300"}}},
      {"a move asked by a client", {{"windowmove", id, "40", "30"}}},
      {"the full-screen key", {{"key", "alt+F11"}}},
      {"the maximise key", {{"key", "alt+F10"}}},
      {"the restore key", {{"key", "alt+F5"}}},
      {"a resize with the keyboard", {{"key", "alt+F8"}, {"key", "Left", "Left", "Up", "Up", "Return"}}},
      {"a move with the keyboard", {{"key", "alt+F7"}, {"key", "Right", "Right", "Down", "Down", "Return"}}},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.name);
    // Keys go to the active window, so each attempt activates this one first and waits for it.
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    for (const QStringList& step : a.steps) {
      tool(QStringLiteral("xdotool"), step);
      settle(150);
    }
    // Whatever the window manager did, the window is back over the whole screen.
    settle(300);
    waitFor([&] { return placeOnScreen(window) == screen; }, 3000);
    EXPECT_EQ(placeOnScreen(window), screen);
    // Qt's own state and geometry must agree too, not just the server's.
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->geometry(), screen);
  }
}

void expectShownWhole(QWidget* window, const QRect& area) {
  ASSERT_TRUE(area.isValid());
  const QRect onScreen(window->mapToGlobal(area.topLeft()), area.size());
  EXPECT_TRUE(screenRect().contains(onScreen))
      << onScreen.x() << "," << onScreen.y() << " " << onScreen.width() << "x" << onScreen.height();
  // Waiting drawing is flushed and given time to reach the screen; otherwise the grab could hold
  // newer content than the screen image.
  flushWindow(window);
  settle(100);
  const QImage drawn = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = screenImage().copy(onScreen).convertToFormat(QImage::Format_RGB32);
  // The loop indexes both images by the drawn one's bounds, so their sizes must match.
  ASSERT_EQ(drawn.size(), shown.size());
  int differ = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) differ += drawn.pixel(x, y) != shown.pixel(x, y);
  }
  EXPECT_EQ(differ, 0) << "of " << drawn.width() * drawn.height() << " pixels";
}

void moveTo(const QWidget* window, QPoint pos) {
  const QPoint g = window->mapToGlobal(pos);
  tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y())});
  settle(100);
}

void clickAt(const QWidget* window, QPoint pos, int button) {
  const QPoint g = window->mapToGlobal(pos);
  // Press and release back to back, as a quick click.
  tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                                   QStringLiteral("click"), QString::number(button)});
  settle(150);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // This comes before QApplication, because the xcb platform ends the process when it finds no
  // display.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::printf("No X display: skipped\n");
    return 77;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::printf("Not on an X server: skipped\n");
    return 77;
  }
  // A window manager that follows the desktop hints puts this property on the root window. A
  // failed xprop gives an empty string and so skips as well.
  if (!tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
           .contains(QLatin1String("window id"))) {
    std::printf("No window manager: skipped\n");
    return 77;
  }
  tk::initApplication();
  return RUN_ALL_TESTS();
}

}  // namespace wm
