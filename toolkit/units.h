#pragma once
// Units, colours and the two real-to-whole conversions of the programs.
#include <QColor>
#include <cmath>
#include <cstdint>

namespace tk {

// 15 twips per logical pixel, whatever the screen's DPI.
inline constexpr double kTwipsPerPixel = 15.0;
// Font sizes in points at a fixed 96 dpi: 1 pt = 20 twips.
inline constexpr double kTwipsPerPoint = 20.0;

inline int toPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }
inline double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

// A real stored into a whole number: nearest, halves to the even neighbour.
inline long long cint(double v) { return static_cast<long long>(std::nearbyint(v)); }
// The whole part of a value: rounding down.
inline long long whole(double v) { return static_cast<long long>(std::floor(v)); }

// Colours are written blue-green-red from the high byte (0x0000FF is red).
inline QColor bgr(std::uint32_t v) {
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The fixed 16-colour drawing palette.
QColor paletteColor(int index);

}  // namespace tk
