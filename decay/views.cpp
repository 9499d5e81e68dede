/*
 * Turns scale factors into the graph's origin, steps and axis length, sets the tabs of a results
 * row from the size of its values, and, with readingAt, inverts Graph's x() and y() to get whole
 * counts and seconds.
 */
#include "views.h"

namespace decay {

Graph graphConstants(float X, float Y, double numeroLeft, double modesTop) {
  Graph g;
  g.AXEY_I = nearest(9475 * static_cast<double>(Y));
  g.AXEX_I = nearest(numeroLeft);
  g.PASX_I = nearest(105 * static_cast<double>(X));
  g.DECAL1X_I = nearest(80 * static_cast<double>(X));
  g.DECAL2X_I = nearest(150 * static_cast<double>(X));
  g.DECAL3X_I = nearest(250 * static_cast<double>(X));
  g.TRAIT1_I = 200;
  g.LONGAXEY_I = nearest(g.AXEY_I - modesTop);
  return g;
}

namespace {

// The count's tab from its number of digits; none from 100000 up.
int countTab(std::int32_t c, int base) {
  // One digit fewer moves the tab one column right: with base 35, 8000 starts at 36 and 250 at 37,
  // so the last digits line up.
  if (c >= 100000) return 0;
  if (c >= 10000) return base;
  if (c >= 1000) return base + 1;
  if (c >= 100) return base + 2;
  if (c >= 10) return base + 3;
  return base + 4;
}

}  // namespace

RowTabs leftColumn(int i, const Row& r) {
  RowTabs t;
  t.number = i <= 9 ? 8 : 7;
  t.instant = r.instant == 0 ? 24 : r.instant <= 99 ? 22 : 21;
  t.count = countTab(r.count, 35);
  return t;
}

RowTabs rightColumn(int, const Row& r) {
  RowTabs t;
  t.number = 57;
  t.instant = r.instant == 0 ? 0 : r.instant <= 99 ? 72 : 71;
  t.count = countTab(r.count, 85);
  return t;
}

Reading readingAt(const Graph& g, double x, double y) {
  Reading r;
  const double n = std::floor((g.AXEY_I - y) / static_cast<double>(g.ECHELLE_S));
  r.n = n < 0 ? 0 : static_cast<std::int64_t>(n);
  // With PASX_I at 105, a point 210 twips right of the origin reads 10 s. Left of the origin s
  // goes negative, while n stops at 0.
  r.s = static_cast<std::int64_t>(std::floor((x - g.AXEX_I) * 5 / g.PASX_I));
  return r;
}

}  // namespace decay
