#pragma once
// Stand-ins for framework pieces that have not landed on main yet. Each goes
// as soon as its piece lands; nothing here is the program's own.
#include <QAbstractEventDispatcher>
#include <chrono>

#include "system.h"

namespace emission::pending {

// tk::waitUntil ending with a wake-up of the event dispatcher (asked of the
// layer): under xcb's glib dispatcher a click held during the wait is handed
// on only then, so the stop label would wait for the next X event.
inline void waitUntil(std::chrono::steady_clock::time_point deadline) {
  tk::waitUntil(deadline);
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

}  // namespace emission::pending
