#include "data_files.h"

#include <array>

namespace fw {

namespace {

struct Row {
  const char* program;
  const char* storedName;
  bool currentFolderFirst;
  SkipRule skip;
  bool requireNonNegative;
  bool requirePositiveSum;
  bool requireNonZeroStart = false;
  bool textFields = false;
};

// Variant A skips the whole part of the clock as a single, variant B the
// clock rounded; both less 100 while above 100. Intervals and depths must be
// at least 0 (a negative depth would count as an interaction); the
// statistics and decay programs read until the values add up to a window, so
// theirs must also sum to more than 0. The emission program's two files are
// searched by the program itself, from the current folder; its waiting times
// are read as text, must be at least 0 (simulated time runs forwards) and
// must not all be 0 at the start (a run for a duration ends); its directions
// are angles of any sign.
constexpr std::array<Row, 7> kRows = {{
    {"TALVEK_11", "TALVEK_11.KVX", false, SkipRule::ClockSingle, true, false},
    {"MOBRIN_11", "\\GASPUL\\MOBRIN_11\\MOBRIN_11.KVX", false, SkipRule::ClockRounded, true, true},
    {"LUDORE_11", "LUDORE_11.KVX", false, SkipRule::ClockRounded, true, true},
    {"FENWIX_11", "\\FENWIX_11.KVX", true, SkipRule::ClockSingle, true, false},
    {"HOLQUA_11", "HOLQUA_11.KVX", false, SkipRule::ClockSingle, true, false},
    {"BREXOT_11", "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX", true, SkipRule::ClockSingle, true, false, true, true},
    {"DIRRAY_11", "\\GASPUL\\BREXOT_11\\DIRRAY_11.KVX", true, SkipRule::ClockSingle, false, false},
}};

}  // namespace

DataFileRule FICHIER_ASSOCIE(const std::string& program) {
  for (const Row& r : kRows) {
    if (program == r.program) {
      DataFileRule rule;
      rule.storedName = r.storedName;
      rule.currentFolderFirst = r.currentFolderFirst;
      rule.skip = r.skip;
      rule.requireNonNegative = r.requireNonNegative;
      rule.requirePositiveSum = r.requirePositiveSum;
      rule.requireNonZeroStart = r.requireNonZeroStart;
      rule.textFields = r.textFields;
      return rule;
    }
  }
  return {};
}

}  // namespace fw
