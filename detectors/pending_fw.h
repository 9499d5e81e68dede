#pragma once
// Stand-ins for framework pieces that have not landed yet, each removed as
// its piece lands.
#include <chrono>

#include "program_form.h"
#include "tk.h"

namespace holqua::pending {

// tk::beep() with its counting seam tk::beepCount().
inline int& beeps() {
  static int n = 0;
  return n;
}
inline void beep() {
  ++beeps();
  tk::beep();
}
inline int beepCount() { return beeps(); }

// tk::Surface::box with an outline and a fill colour.
inline void box(tk::Surface& s, double x1, double y1, double x2, double y2, const QColor& outline, const QColor& fill) {
  s.box(x1, y1, x2, y2, fill, true);
  s.box(x1, y1, x2, y2, outline, false);
}

// tk::keepArrowPointer.
inline void keepArrowPointer(QWidget*) {}

// tk::waitUntil.
inline void waitUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  tk::waitSeconds(std::chrono::duration<double>(left).count());
}

// TextPage::lowerDivisor: the page's top = (screen height - page height -
// band height) / divisor.
inline void lowerPage(fw::ProgramForm& f, double divisor) {
  f.BLANCS->setTop((f.screenHeight() - f.BLANCS->height() - f.Picture1->height()) / divisor);
}

// TextPage::headingTop = 1: the heading one whole height down, the lines after it.
inline void headingOneHeightDown(fw::ProgramForm& f, int lines) {
  const double shift = f.pageLabel(1)->height() / 2;
  for (int n = 1; n <= lines; ++n) f.pageLabel(n)->setTop(f.pageLabel(n)->top() + shift);
  f.BLANCS->setHeight(f.BLANCS->height() + shift);
}

}  // namespace holqua::pending
