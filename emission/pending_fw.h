#pragma once
// Stand-ins for framework pieces that have not landed on main yet. Each goes
// as soon as its piece lands; nothing here is the program's own.
#include <QAbstractEventDispatcher>
#include <chrono>

#include "system.h"

class QWidget;

namespace emission::pending {

// tk::waitUntil, ending with a wake-up of the event dispatcher: under xcb's
// glib dispatcher a click held during the wait is handed on only then.
inline void waitUntil(std::chrono::steady_clock::time_point deadline) {
  const double s = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
  tk::waitSeconds(s);
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// tk::keepArrowPointer
inline void keepArrowPointer(QWidget*) {}

}  // namespace emission::pending
