// The data files the build makes: long streams of the right law.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "numberfile.h"

namespace {

// The starting min and max lie far outside the data, so the first value read replaces both. With
// no values, count stays 0.
struct Stats {
  long count = 0;
  double sum = 0, min = 1e300, max = -1e300;
  long above = 0;  // values above the threshold
};

// An unopenable file gives count 0, which the callers' ASSERT_GE on count stops before they divide
// by it.
Stats read(const std::string& path, double threshold) {
  tk::NumberFile f;
  Stats s;
  if (!f.open(path)) return s;
  double v;
  while (f.next(v)) {
    ++s.count;
    s.sum += v;
    s.min = std::min(s.min, v);
    s.max = std::max(s.max, v);
    if (v > threshold) ++s.above;
  }
  return s;
}

TEST(DataFiles, IntervalsOfMean250) {
  for (const char* prog : {"TALVEK_11", "MOBRIN_11", "LUDORE_11", "BREXOT_11", "FENWIX_11", "HOLQUA_11"}) {
    const Stats s = read(std::string(SUITE_DIR) + "/" + prog + "/" + prog + ".KVX", 250);
    ASSERT_GE(s.count, 1000000) << prog;
    const double mean = s.sum / double(s.count);
    // The mean of 1,000,000 such draws has a standard error of 250 / 1000 = 0.25, so the allowed
    // 1.25 is five of them.
    EXPECT_NEAR(mean, 250, 250 * 0.005) << prog;
    EXPECT_GE(s.min, 0) << prog;
    // Exponential: a value exceeds the mean with probability 1/e.
    EXPECT_NEAR(double(s.above) / double(s.count), std::exp(-1.0), 0.003) << prog;
  }
}

TEST(DataFiles, DirectionsInRadians) {
  // With pi as the threshold, half of the angles uniform on [0, 2 pi) should lie above it.
  const Stats s = read(std::string(SUITE_DIR) + "/BREXOT_11/DIRRAY_11.KVX", std::numbers::pi);
  ASSERT_GE(s.count, 1000000);
  EXPECT_GE(s.min, 0);
  EXPECT_LT(s.max, 2 * std::numbers::pi);
  EXPECT_NEAR(double(s.above) / double(s.count), 0.5, 0.003);
}

// Equal values at the same place can occur by chance, so a few matches in 100 are accepted.
TEST(DataFiles, TheStreamsDiffer) {
  tk::NumberFile a, b;
  ASSERT_TRUE(a.open(std::string(SUITE_DIR) + "/TALVEK_11/TALVEK_11.KVX"));
  ASSERT_TRUE(b.open(std::string(SUITE_DIR) + "/MOBRIN_11/MOBRIN_11.KVX"));
  int same = 0;
  for (int i = 0; i < 100; ++i) {
    double x, y;
    ASSERT_TRUE(a.next(x) && b.next(y));
    same += x == y;
  }
  EXPECT_LT(same, 5);
}

}  // namespace
