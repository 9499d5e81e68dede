#pragma once
// The geometry of the decay graph, the columns of the results table and the
// pointer readout of LUDORE_11: plain numbers, no window.
#include <cmath>
#include <cstdint>

#include "engine.h"

namespace decay {

// The graph's constants, in twips, set at start-up from the design units.
struct Graph {
  int AXEX_I = 0, AXEY_I = 0;  // the origin: time 0, count 0
  int LONGAXEY_I = 0;          // the count axis's length
  int PASX_I = 0;              // twips per 5 s
  int TRAIT1_I = 200;          // tick length
  int DECAL1X_I = 0, DECAL2X_I = 0, DECAL3X_I = 0;  // left shifts of 1-, 2- and 3-digit times
  float ECHELLE_S = 1;         // twips per count, fixed at each series start

  // The point of a time in s and a count, in double precision.
  double x(double seconds) const { return AXEX_I + seconds / 5 * PASX_I; }
  double y(double count) const { return AXEY_I - static_cast<double>(ECHELLE_S) * count; }
  // The time axis's right end: 121 steps of 5 s.
  double axisEnd() const { return AXEX_I + 121.0 * PASX_I; }
  // The right edge of the graph area for the readout.
  double readoutRight() const { return AXEX_I + DECAL3X_I + 118.0 * PASX_I; }
};

// nearest(): halves to the even neighbour.
inline int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// From the design units X, Y, the left of NUMERO and the top of MODES.
Graph graphConstants(float X, float Y, double numeroLeft, double modesTop);

// The tabs of one row of the results table (column numbers from 1; 0 where
// nothing is printed): each value right-aligned by its number of digits, the
// last digit of a count in column 40 (right column 90), of an instant of 10
// or more in 24 (74), of a row number in 9 (59).
struct RowTabs {
  int number = 0, instant = 0, count = 0;
};
RowTabs leftColumn(int i, const Row& r);
RowTabs rightColumn(int i, const Row& r);  // i is the printed number, 21..40

// The pointer readout at (x, y) twips over the graph: the count n (whole part,
// at least 0) and the time s (whole part) under the pointer.
struct Reading {
  std::int64_t n = 0, s = 0;
};
Reading readingAt(const Graph& g, double x, double y);

}  // namespace decay
