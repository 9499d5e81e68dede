#pragma once
// Stand-ins for framework pieces that have not landed yet; each goes when its
// piece lands on main.
#include <QAbstractEventDispatcher>

#include "tk.h"

namespace attenuation::pending {

// tk::waitSeconds ending with a wake-up of the event dispatcher: under xcb
// with the glib dispatcher, input that came during the wait is held until the
// dispatcher is woken, so the next event run would not deliver the stop press.
inline void waitSeconds(double seconds) {
  tk::waitSeconds(seconds);
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

}  // namespace attenuation::pending
