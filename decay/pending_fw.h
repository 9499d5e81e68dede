#pragma once
// What this program still needs of the layer beyond what it has (asked for):
// each goes once the layer does it, and its callers move to the layer's call.
#include <QAbstractEventDispatcher>
#include <QFontMetricsF>
#include <chrono>

#include "program_form.h"

namespace decay::pending {

// tk::waitUntil, then a wake-up. A wait lets no input run; under xcb's glib
// dispatcher the input it held back stays queued until the dispatcher is
// woken, so a click made during the wait would wait for the next X event.
inline void waitUntil(std::chrono::steady_clock::time_point deadline) {
  tk::waitUntil(deadline);
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// Surface::averageCharWidth as the original platform measures it: the
// weighted mean of the lowercase letters and the space. Qt's average, over
// every glyph of Liberation Sans, is about a quarter wider and puts the results
// table's last column past a 1024-pixel screen.
inline double averageCharWidth(const QFont& font) {
  static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                  56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  const QFontMetricsF fm(font);
  double sum = 0;
  for (int i = 0; i < 26; ++i) sum += weights[i] * fm.horizontalAdvance(QChar('a' + i));
  sum += weights[26] * fm.horizontalAdvance(QChar(' '));
  return sum / 1000 * tk::kTwipsPerPixel;
}

// Surface::printTab in those columns.
inline void printTab(tk::Surface& s, int column) {
  const double cw = averageCharWidth(s.font());
  const double x = (column - 1) * cw;
  if (s.currentX > x) s.currentY += s.textHeight();
  s.currentX = x;
}

}  // namespace decay::pending
