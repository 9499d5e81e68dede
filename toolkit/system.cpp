#include "system.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QTime>
#include <chrono>
#include <cstdio>
#include <thread>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

#include "control.h"
#include "widgets.h"

namespace tk {

namespace {

std::function<double()>& clockSource() {
  static std::function<double()> source;
  return source;
}

std::vector<std::pair<int, std::function<void()>>>& exitHooks() {
  static std::vector<std::pair<int, std::function<void()>>> hooks;
  return hooks;
}

// Eats mouse and key input while discardPendingInput() drains the queue. It
// works on the input as it reaches a window, before the window hands it to a
// control, and follows the buttons: a release whose press reached the window
// passes, so the control that took the press hears of its end; a release
// whose press was eaten is eaten too, even after the drain.
class InputEater : public QObject {
 public:
  bool active = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
        if (o->isWindowType()) return eat(e);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool eat(QEvent* e) {
    const auto type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return active;
    const Qt::MouseButton b = static_cast<QMouseEvent*>(e)->button();
    if (type == QEvent::MouseButtonPress) {
      if (active) {
        eaten_ |= b;
        return true;
      }
      eaten_ &= ~b;
      return false;
    }
    const bool wasEaten = eaten_ & b;
    eaten_ &= ~b;
    return wasEaten;
  }
  Qt::MouseButtons eaten_;
};

InputEater* eater() {
  static InputEater* e = nullptr;
  if (!e && qApp) {
    e = new InputEater;
    e->setParent(qApp);
    qApp->installEventFilter(e);
  }
  return e;
}

bool busy = false;

}  // namespace

void initApplication() {
  // Waits sleep in slices of a millisecond; the kernel's default slack of 50 us
  // a sleep makes a 2.5 ms wait last 2.6 ms and paced runs drift.
  ::prctl(PR_SET_TIMERSLACK, 1000UL);
  // The programs' typefaces stand for Liberation's metric-compatible faces;
  // without them layouts measured from text would shift.
  for (const char* sans : {"Microsoft Sans Serif", "MS Sans Serif", "Arial"}) {
    QFont::insertSubstitution(QString::fromLatin1(sans), QStringLiteral("Liberation Sans"));
  }
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont f(QStringLiteral("Liberation Sans"));
  QApplication::setFont(f);
  eater();
}

double clockSeconds() {
  if (clockSource()) return clockSource()();
  const QTime t = QTime::currentTime();
  return t.msecsSinceStartOfDay() / 1000.0;
}

void setClockSource(std::function<double()> source) { clockSource() = std::move(source); }

// A run calls this after every step. Looking for events costs more than a
// whole step of most runs, and nothing a user does can be seen at a finer
// grain than a fraction of a millisecond: events run at most every 250 us.
void doEvents() {
  using clock = std::chrono::steady_clock;
  static clock::time_point last;
  const clock::time_point now = clock::now();
  if (now - last < std::chrono::microseconds(250)) return;
  QCoreApplication::processEvents();
  last = clock::now();
}

void discardPendingInput() {
  InputEater* e = eater();
  if (!e) return;
  e->active = true;
  QCoreApplication::processEvents();
  e->active = false;
}

void waitSeconds(double seconds) {
  if (!(seconds > 0)) return;
  if (seconds > 86400) seconds = 86400;
  using clock = std::chrono::steady_clock;
  waitUntil(clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds)));
}

void waitUntil(std::chrono::steady_clock::time_point deadline) {
  using clock = std::chrono::steady_clock;
  while (clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const auto left = deadline - clock::now();
    const auto slice = std::chrono::milliseconds(1);
    std::this_thread::sleep_for(left < slice ? left : slice);
  }
  // Under X the input held back during the wait stays queued until the event
  // dispatcher is woken: wake it, so the next event run hands the input on
  // (a press on the stop label made during a pause).
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// On the windows, not for the whole application: an application-wide pointer
// would hide the arrow of the controls that keep it.
void setBusyPointer(bool on) {
  if (on == busy) return;
  busy = on;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!qobject_cast<Form*>(w)) continue;
    if (on) {
      w->setCursor(Qt::WaitCursor);
    } else {
      w->unsetCursor();
    }
  }
}

bool busyPointer() { return busy; }

void keepArrowPointer(QWidget* control) {
  if (control) control->setCursor(Qt::ArrowCursor);
}

bool startProgram(const QString& path, const QString& workingFolder) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile() || !info.isExecutable()) return false;
  return QProcess::startDetached(info.absoluteFilePath(), {}, workingFolder);
}

int addExitHook(std::function<void()> hook) {
  static int next = 0;
  exitHooks().emplace_back(++next, std::move(hook));
  return next;
}

void removeExitHook(int id) {
  auto& hooks = exitHooks();
  for (auto it = hooks.begin(); it != hooks.end(); ++it) {
    if (it->first == id) {
      hooks.erase(it);
      return;
    }
  }
}

void endProgram(int status, const QString& message) {
  for (auto& hook : exitHooks()) hook.second();
  if (!message.isEmpty()) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  std::fflush(nullptr);
  // At once, from anywhere, even from inside a run loop several levels deep.
  ::_exit(status);
}

MouseData mouseData(const QMouseEvent* e, bool withButton) {
  MouseData d;
  if (withButton) {
    const Qt::MouseButtons b = e->buttons() | e->button();
    if (b & Qt::LeftButton) d.button |= 1;
    if (b & Qt::RightButton) d.button |= 2;
    if (b & Qt::MiddleButton) d.button |= 4;
  } else {
    const Qt::MouseButtons b = e->buttons();
    if (b & Qt::LeftButton) d.button |= 1;
    if (b & Qt::RightButton) d.button |= 2;
    if (b & Qt::MiddleButton) d.button |= 4;
  }
  const Qt::KeyboardModifiers m = e->modifiers();
  if (m & Qt::ShiftModifier) d.shift |= 1;
  if (m & Qt::ControlModifier) d.shift |= 2;
  if (m & Qt::AltModifier) d.shift |= 4;
  d.x = e->position().x() * kTwipsPerPixel;
  d.y = e->position().y() * kTwipsPerPixel;
  return d;
}

QColor paletteColor(int index) {
  static const QColor colours[16] = {
      {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
      {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
  return colours[index & 15];
}

}  // namespace tk
