/*
 * Builds the full set of conditions that one chosen cycle, duration or number leads to, on a copy,
 * so the current set stays untouched.
 */
#include "conditions.h"

#include <cmath>

namespace decay {

std::optional<Conditions> withCycle(const Conditions& now, int c) {
  if (c == now.CYCLE_I || c <= 0) return std::nullopt;
  Conditions p = now;
  p.CYCLE_I = c;
  // From 15 s and 40 countings, a cycle of 30 s would need 1200 s, so the number drops to 600 / 30
  // = 20.
  if (now.NOMBRE_I * c > 600) p.NOMBRE_I = 600 / c;
  if (now.DUREE_I > c) p.DUREE_I = c == 15 ? 10 : c == 30 ? 25 : 55;
  return p;
}

std::optional<Conditions> withDuration(const Conditions& now, int d) {
  if (d == now.DUREE_I || d > now.CYCLE_I) return std::nullopt;
  Conditions p = now;
  p.DUREE_I = d;
  return p;
}

std::optional<Conditions> withNumber(const Conditions& now, int n) {
  if (n == now.NOMBRE_I || now.CYCLE_I <= 0) return std::nullopt;
  Conditions p = now;
  p.NOMBRE_I = n * now.CYCLE_I > 600 ? static_cast<int>(std::nearbyint(600.0 / now.CYCLE_I)) : n;
  return p;
}

}  // namespace decay
