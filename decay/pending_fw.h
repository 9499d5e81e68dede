#pragma once
// Stand-ins for framework pieces that have not reached main yet; each goes
// once its piece lands, and its callers move to the framework's own call.
#include <QAbstractEventDispatcher>
#include <QFontMetricsF>
#include <chrono>
#include "program_form.h"

namespace decay::pending {

// tk::waitUntil. A wait lets no input run; under xcb's glib dispatcher the
// input it held back stays queued until the dispatcher is woken, so it is
// woken at the end: a click made during the wait is then taken at the next
// event run, not at the next X event.
inline void waitUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  tk::waitSeconds(std::chrono::duration<double>(left).count());
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// tk::keepArrowPointer
inline void keepArrowPointer(QWidget*) {}

// Surface::averageCharWidth: the weighted mean of the lowercase letters and
// the space, as the original platform measures it.
inline double averageCharWidth(const QFont& font) {
  static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                  56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  const QFontMetricsF fm(font);
  double sum = 0;
  for (int i = 0; i < 26; ++i) sum += weights[i] * fm.horizontalAdvance(QChar('a' + i));
  sum += weights[26] * fm.horizontalAdvance(QChar(' '));
  return sum / 1000 * tk::kTwipsPerPixel;
}

// Surface::printTab
inline void printTab(tk::Surface& s, int column) {
  const double cw = averageCharWidth(s.font());
  const double x = (column - 1) * cw;
  if (s.currentX > x) s.currentY += s.textHeight();
  s.currentX = x;
}

}  // namespace decay::pending
