#include "engine.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "test_support.h"

namespace mobrin {
namespace {

using testing::ConstantSource;
using testing::ExponentialSource;
using testing::ScriptedSource;
using Outcome = CountResult::Outcome;

// Intervals are given in mean-interval units. At a mean of 10 the plain
// window is 10 long with a lead-in of 1 (end 11); the paired windows are 20
// long with a lead-in of 2 (end 22). Every figure is exact in single precision.
struct CountCase {
  const char* name;
  Origin origin;
  std::vector<double> intervals;
  std::int64_t entered;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountCases : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountCases, EntersTheValueAndConsumesExactlyItsIntervals) {
  const CountCase& c = GetParam();
  CountingEngine e;
  e.TEMPS_S = 10.0f;
  e.DONNEES_T = c.origin;
  ScriptedSource src = ScriptedSource::units(c.intervals);

  const CountResult r = e.COMPTER(src);

  ASSERT_EQ(r.outcome, Outcome::Entered);
  EXPECT_EQ(r.NC_I, c.entered);
  EXPECT_EQ(e.SN_L, 1);
  EXPECT_EQ(e.CLASSE_L[c.entered], 1);
  EXPECT_EQ(e.S1_L, c.entered);
  // The value that ends the window is consumed, and nothing after it.
  EXPECT_EQ(src.left(), 0u);
  EXPECT_EQ(r.reads, static_cast<std::int64_t>(src.reads()));
  EXPECT_EQ(e.DONNEES_T, c.origin);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, CountCases,
    ::testing::Values(
        // Plain counts.
        CountCase{"FirstPulseBeyondWindowGivesZero", Origin::EXPERIENCE, {1, 11.5}, 0},
        CountCase{"FirstPulseExactlyAtWindowEndPlusLeadInIsCounted", Origin::EXPERIENCE, {1, 10, 1}, 1},
        CountCase{"LaterPulseExactlyAtWindowEndIsNotCounted", Origin::EXPERIENCE, {0.5, 1.5, 9}, 1},
        CountCase{"PulseJustBeforeWindowEndIsCounted", Origin::EXPERIENCE, {0.5, 1.5, 8.75, 0.25}, 2},
        CountCase{"PulsesOfTheLeadInAreNotCounted", Origin::EXPERIENCE,
                  {0.25, 0.25, 0.25, 0.25, 0.5, 2, 2, 2, 5}, 4},
        // Sum of two counts: one window of 2T.
        CountCase{"SumWindowIsTwiceTheMean", Origin::ASSOCIATIONS1, {3, 15, 3, 1}, 3},
        CountCase{"SumFirstPulseBeyondGivesZero", Origin::ASSOCIATIONS1, {2, 20.5}, 0},
        // Half-sum: only even sums, halved.
        CountCase{"EvenSumOfEightEntersFour", Origin::ASSOCIATIONS2, {3, 1, 1, 1, 1, 1, 1, 1, 15}, 4},
        // A sum of 7 is thrown away; the new window has no lead-in, so the
        // pulse at 1 counts (a lead-in would have swallowed it).
        CountCase{"OddSumIsDiscardedAndCountedAgainWithoutLeadIn", Origin::ASSOCIATIONS2,
                  {3, 1, 1, 1, 1, 1, 1, 15, 1, 1, 20}, 1},
        CountCase{"HalfSumFirstPulseBeyondEntersZeroAtOnce", Origin::ASSOCIATIONS2, {2, 21}, 0},
        // Sum minus the next count (window T after the 2T one).
        CountCase{"SumMinusNext", Origin::ASSOCIATIONS3, {3, 1, 1, 18, 1, 9}, 2},
        // 3 - 5 is thrown away; the new sum window is 2T again (19.5 inside).
        CountCase{"NegativeDifferenceIsDiscardedAndSumWindowIsTwoTAgain", Origin::ASSOCIATIONS3,
                  {3, 1, 1, 18, 1, 1, 1, 1, 1, 5, 1, 1, 1, 16.5, 1, 1, 9.5}, 3},
        CountCase{"ZeroDifferenceIsEntered", Origin::ASSOCIATIONS3, {3, 18, 2, 3, 3, 5}, 0},
        CountCase{"DifferenceFirstPulseBeyondEntersZeroWithoutNextCount", Origin::ASSOCIATIONS3,
                  {2, 21}, 0}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(Counting, EachCountStartsItsLeadInWhereThePreviousOneStopped) {
  CountingEngine e;
  e.TEMPS_S = 10.0f;
  // First count ends at the value 9 (position 10); the next lead-in then
  // swallows 0.5 and 0.25 before the pulse at 3.75.
  ScriptedSource src = ScriptedSource::units({2, 9, 0.5, 0.25, 3, 2, 5.25});
  EXPECT_EQ(e.COMPTER(src).NC_I, 1);
  EXPECT_EQ(e.COMPTER(src).NC_I, 2);
  EXPECT_EQ(src.left(), 0u);
  EXPECT_EQ(e.SN_L, 2);
  EXPECT_EQ(e.CLASSE_L[1], 1);
  EXPECT_EQ(e.CLASSE_L[2], 1);
}

TEST(Counting, ValueAboveTwoHundredFortyIsNotEntered) {
  CountingEngine e;
  e.TEMPS_S = 170.0f;  // window 170, lead-in 17
  ScriptedSource src = ScriptedSource::units({18});
  for (int i = 0; i < 240; ++i) src.append({0.5});
  src.append({100});
  e.enterValue(5);
  const Table before = e.CLASSE_L;

  const CountResult r = e.COMPTER(src);

  EXPECT_EQ(r.outcome, Outcome::AboveLimit);
  EXPECT_EQ(r.NC_I, 241);
  EXPECT_EQ(e.B_S, 0.0f);
  EXPECT_EQ(e.SN_L, 1);
  EXPECT_EQ(e.S1_L, 5);
  EXPECT_EQ(e.CLASSE_L, before);
  EXPECT_EQ(e.MOY_S, 5.0f);
}

TEST(Counting, ValueOfTwoHundredFortyIsEntered) {
  CountingEngine e;
  e.TEMPS_S = 170.0f;
  ScriptedSource src = ScriptedSource::units({18});
  for (int i = 0; i < 239; ++i) src.append({0.5});
  src.append({100});
  const CountResult r = e.COMPTER(src);
  EXPECT_EQ(r.outcome, Outcome::Entered);
  EXPECT_EQ(e.CLASSE_L[240], 1);
  EXPECT_EQ(e.CLASSE_L[241], 0);
}

TEST(Counting, LostFileEndsTheCountWithNothingEntered) {
  CountingEngine e;
  e.TEMPS_S = 10.0f;
  e.DONNEES_T = Origin::ASSOCIATIONS3;
  // Lost during the next-count phase.
  ScriptedSource src = ScriptedSource::units({3, 1, 1, 18, 1});
  const CountResult r = e.COMPTER(src);
  EXPECT_EQ(r.outcome, Outcome::Lost);
  EXPECT_EQ(e.SN_L, 0);
  EXPECT_EQ(e.S1_L, 0);
  EXPECT_EQ(e.DONNEES_T, Origin::ASSOCIATIONS3);

  // The next count starts afresh, with the full sum window.
  ScriptedSource again = ScriptedSource::units({3, 1, 1, 18, 1, 9});
  EXPECT_EQ(e.COMPTER(again).NC_I, 2);
  EXPECT_EQ(e.SN_L, 1);
}

TEST(Counting, TheoreticalOriginMakesNoCount) {
  CountingEngine e;
  e.DONNEES_T = Origin::POISSON;
  ScriptedSource src = ScriptedSource::units({1, 1, 1});
  EXPECT_EQ(e.COMPTER(src).outcome, Outcome::NotCounted);
  EXPECT_EQ(src.reads(), 0u);
  EXPECT_EQ(e.SN_L, 0);
}

// Sources whose windows never close: the count must give up, not hang.
struct StuckCase {
  const char* name;
  Origin origin;
  float temps;
  float value;
};
void PrintTo(const StuckCase& c, std::ostream* os) { *os << c.name; }

class StuckCounts : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckCounts, GiveUpAfterAMillionValues) {
  const StuckCase& c = GetParam();
  CountingEngine e;
  e.TEMPS_S = c.temps;
  e.DONNEES_T = c.origin;
  ConstantSource src(c.value);
  const CountResult r = e.COMPTER(src);
  EXPECT_EQ(r.outcome, Outcome::Lost);
  EXPECT_EQ(src.reads(), 1'000'000);
  EXPECT_EQ(e.SN_L, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StuckCounts,
    ::testing::Values(
        // Every half-sum window of 2 x 25 holds 49 pulses: always odd.
        StuckCase{"HalfSumOfConstantIntervals", Origin::ASSOCIATIONS2, 25.0f, 250.0f},
        // Intervals of 0 never leave the lead-in.
        StuckCase{"ZeroIntervals", Origin::EXPERIENCE, 9.0f, 0.0f}),
    [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

TEST(Counting, RetriesOfAWindowAreBounded) {
  CountingEngine e;
  e.TEMPS_S = 25.0f;
  e.DONNEES_T = Origin::ASSOCIATIONS2;
  e.LIMITES.maxRetries = 10;
  ConstantSource src(250.0f);
  EXPECT_EQ(e.COMPTER(src).outcome, Outcome::Lost);
  // Lead-in and first window: 55 values; each of the 10 retries: 50.
  EXPECT_EQ(src.reads(), 55 + 10 * 50);
}

TEST(Counting, ConstantIntervalsStillGiveADifferenceCount) {
  CountingEngine e;
  e.TEMPS_S = 25.0f;
  e.DONNEES_T = Origin::ASSOCIATIONS3;
  ConstantSource src(250.0f);
  // 49 pulses in the sum window, 24 in the next one.
  const CountResult r = e.COMPTER(src);
  EXPECT_EQ(r.outcome, Outcome::Entered);
  EXPECT_EQ(r.NC_I, 25);
}

// The statistics of many counts from a file of exponential intervals. The
// bounds hold the exact values of each law: Poisson(9), Poisson(18), half of
// an even Poisson(18) (mean 9, variance 4.5), and Poisson(18) - Poisson(9)
// kept when not negative (mean 9.376, variance 23.31).
struct LawCase {
  const char* name;
  Origin origin;
  double meanLo, meanHi, varLo, varHi;
};
void PrintTo(const LawCase& c, std::ostream* os) { *os << c.name; }

class CountStatistics : public ::testing::TestWithParam<LawCase> {};

TEST_P(CountStatistics, MeanAndVarianceFollowTheOrigin) {
  const LawCase& c = GetParam();
  CountingEngine e;
  e.TEMPS_S = 9.0f;
  e.DONNEES_T = c.origin;
  ExponentialSource src;
  for (int i = 0; i < 20000; ++i) ASSERT_EQ(e.COMPTER(src).outcome, Outcome::Entered);

  std::int64_t n = 0, s1 = 0;
  double s2 = 0;
  for (int k = 0; k <= kLastClass; ++k) {
    n += e.CLASSE_L[k];
    s1 += k * e.CLASSE_L[k];
    s2 += double(k) * k * double(e.CLASSE_L[k]);
  }
  EXPECT_EQ(e.SN_L, 20000);
  EXPECT_EQ(n, e.SN_L);
  EXPECT_EQ(s1, e.S1_L);
  EXPECT_EQ(s2, e.S2N_D);
  EXPECT_GE(e.MOY_S, c.meanLo);
  EXPECT_LE(e.MOY_S, c.meanHi);
  EXPECT_GE(e.VARIANCE_D, c.varLo);
  EXPECT_LE(e.VARIANCE_D, c.varHi);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, CountStatistics,
    ::testing::Values(LawCase{"Counts", Origin::EXPERIENCE, 8.9, 9.1, 8.6, 9.4},
                      LawCase{"Sums", Origin::ASSOCIATIONS1, 17.85, 18.15, 17.3, 18.7},
                      LawCase{"HalfSums", Origin::ASSOCIATIONS2, 8.9, 9.1, 4.2, 4.8},
                      LawCase{"SumMinusNext", Origin::ASSOCIATIONS3, 9.25, 9.5, 22.6, 24.0}),
    [](const ::testing::TestParamInfo<LawCase>& info) { return std::string(info.param.name); });

// Mean to hundredths and population variance, both rounded half to even.
struct MeanCase {
  const char* name;
  std::vector<std::int64_t> values;
  float mean;
  double variance;
};
void PrintTo(const MeanCase& c, std::ostream* os) { *os << c.name; }

class MeanAndVariance : public ::testing::TestWithParam<MeanCase> {};

TEST_P(MeanAndVariance, RoundToHundredthsHalfToEven) {
  const MeanCase& c = GetParam();
  CountingEngine e;
  for (std::int64_t v : c.values) e.enterValue(v);
  EXPECT_EQ(e.MOY_S, c.mean);
  EXPECT_EQ(e.NMOYEN_S, c.mean);
  EXPECT_EQ(e.VARIANCE_D, c.variance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeanAndVariance,
    ::testing::Values(MeanCase{"OneAndTwo", {1, 2}, 1.5f, 0.25},
                      // 12.5 hundredths round to 12, 37.5 to 38.
                      MeanCase{"EightCountsSummingToOne", {0, 0, 0, 0, 0, 0, 0, 1}, 0.12f, 0.11},
                      MeanCase{"EightCountsSummingToThree", {0, 0, 0, 0, 0, 0, 0, 3}, 0.38f, 0.98},
                      MeanCase{"AllEqualHasNoNegativeZero", {7, 7, 7}, 7.0f, 0.0}),
    [](const ::testing::TestParamInfo<MeanCase>& info) { return std::string(info.param.name); });

TEST(MeanAndVarianceWide, SumsBeyondThirtyTwoBitsStayExact) {
  CountingEngine e;
  e.SN_L = 3'000'000'000;
  e.S1_L = 27'000'000'000;
  e.S2N_D = 81.0 * 3e9;
  e.CLASSE_L[9] = 3'000'000'000;
  e.enterValue(9);
  EXPECT_EQ(e.SN_L, 3'000'000'001);
  EXPECT_EQ(e.S1_L, 27'000'000'009);
  EXPECT_EQ(e.CLASSE_L[9], 3'000'000'001);
  EXPECT_EQ(e.MOY_S, 9.0f);
  EXPECT_EQ(e.VARIANCE_D, 0.0);
}

TEST(Erase, ClearsHistogramAndSumsButKeepsTheMean) {
  CountingEngine e;
  for (std::int64_t v : {3, 4, 9}) e.enterValue(v);
  e.EFFACE_HISTOGRAMME();
  EXPECT_EQ(e.SN_L, 0);
  EXPECT_EQ(e.S1_L, 0);
  EXPECT_EQ(e.S2N_D, 0.0);
  EXPECT_EQ(highestClass(e.CLASSE_L), 0);
  EXPECT_EQ(e.MOY_S, 5.33f);
  EXPECT_EQ(e.NMOYEN_S, 5.33f);
}

TEST(Tables, HighestClassAndRunningSumsCoverAllClasses) {
  Table t{};
  t[0] = 2;
  t[120] = 5;
  t[240] = 57;
  t[241] = 1000;  // never used
  EXPECT_EQ(highestClass(t), 57);
  const Table s = runningSums(t);
  EXPECT_EQ(s[0], 2);
  EXPECT_EQ(s[119], 2);
  EXPECT_EQ(s[120], 7);
  EXPECT_EQ(s[240], 64);
}

TEST(Origins, CodesReadBackAndThePhaseCodeIsNoOrigin) {
  for (Origin o : {Origin::EXPERIENCE, Origin::ASSOCIATIONS1, Origin::ASSOCIATIONS2,
                   Origin::ASSOCIATIONS3, Origin::POISSON, Origin::GAUSS})
    EXPECT_EQ(originFromCode(originCode(o)), o);
  EXPECT_EQ(originFromCode("ASSOCIATIONS4"), std::nullopt);
  EXPECT_TRUE(isSimulation(Origin::ASSOCIATIONS3));
  EXPECT_FALSE(isSimulation(Origin::GAUSS));
}

}  // namespace
}  // namespace mobrin
