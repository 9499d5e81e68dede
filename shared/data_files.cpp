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
};

// Variant A skips the whole part of the clock as a single, variant B the
// clock rounded; both less 100 while above 100. The counting programs take
// intervals that must be finite and at least 0; the statistics program
// divides by their sum.
constexpr std::array<Row, 6> kRows = {{
    {"TALVEK_11", "TALVEK_11.KVX", false, SkipRule::ClockSingle, true, false},
    {"MOBRIN_11", "\\GASPUL\\MOBRIN_11\\MOBRIN_11.KVX", false, SkipRule::ClockRounded, true, true},
    {"LUDORE_11", "LUDORE_11.KVX", false, SkipRule::ClockRounded, false, false},
    {"FENWIX_11", "\\FENWIX_11.KVX", true, SkipRule::ClockSingle, false, false},
    {"HOLQUA_11", "HOLQUA_11.KVX", false, SkipRule::ClockSingle, false, false},
    {"BREXOT_11", "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX", true, SkipRule::ClockSingle, false, false},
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
      return rule;
    }
  }
  return {};
}

}  // namespace fw
