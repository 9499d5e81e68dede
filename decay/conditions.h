#pragma once
// The counting conditions of LUDORE_11 and the rules of their choice: a
// counting lasts less than its cycle, and a series ends within the 600 s of
// the time axis.
#include <optional>

namespace decay {

struct Conditions {
  int CYCLE_I = 15;   // s: a counting starts every CYCLE_I seconds
  int DUREE_I = 10;   // s: the duration of one counting
  int NOMBRE_I = 40;  // countings in a series
  bool operator==(const Conditions&) const = default;
};

// The rows of the condition lists.
inline constexpr int kCycles[] = {15, 30, 60};
inline constexpr int kDurations[] = {10, 25, 55};
inline constexpr int kNumbers[] = {2, 5, 10, 20, 40};

// The conditions a choice asks for, built from the current ones (the pending
// set CYCLE_S_I, DUREE_S_I, NOMBRE_S_I); nothing when the choice changes
// nothing or is refused.
// A cycle c keeps the number unless the series would pass 600 s (then 600 / c)
// and the duration unless it exceeds c (then 10, 25 or 55 for 15, 30, 60 s).
std::optional<Conditions> withCycle(const Conditions& now, int c);
// A duration longer than the cycle is refused.
std::optional<Conditions> withDuration(const Conditions& now, int d);
// A number that would pass 600 s is limited to 600 / cycle; equality is tested
// on the number as chosen.
std::optional<Conditions> withNumber(const Conditions& now, int n);

}  // namespace decay
