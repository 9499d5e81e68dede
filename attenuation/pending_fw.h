#pragma once
// Stand-ins for framework pieces that have not landed yet; each goes when its
// piece lands on main.
#include <QAbstractEventDispatcher>
#include <QWidget>

#include "data_files.h"
#include "program_form.h"

namespace attenuation::pending {

// The FENWIX_11 row will require finite values of at least 0.
inline fw::DataFileRule dataFileRow() {
  fw::DataFileRule r = fw::FICHIER_ASSOCIE("FENWIX_11");
  r.requireNonNegative = true;
  return r;
}

// tk::keepArrowPointer: a control keeps the arrow while the window is busy.
inline void keepArrowPointer(QWidget* control) { control->setCursor(Qt::ArrowCursor); }

// tk::waitSeconds ending with a wake-up of the event dispatcher: under xcb
// with the glib dispatcher, input that came during the wait is held until the
// dispatcher is woken, so the next event run would not deliver the stop press.
inline void waitSeconds(double seconds) {
  tk::waitSeconds(seconds);
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

}  // namespace attenuation::pending
