#pragma once
// Stand-ins for framework pieces that have not landed yet, each removed as
// its piece lands.
#include <chrono>

#include "tk.h"

namespace holqua::pending {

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

}  // namespace holqua::pending
