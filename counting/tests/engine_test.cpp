#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine.h"
#include "fixtures.h"
#include "figures.h"

namespace counting {
namespace {

using fixtures::LostAfter;
using fixtures::VectorSource;
using fixtures::exponentialValues;

// The values of one counting of count c at 1 imp/s, where a value of 1 is
// 40 units: a first pulse at 2720, one every 40 units, then a value past the strip.
std::vector<float> countingOf(int c) {
  std::vector<float> v;
  if (c > 0) {
    v.push_back(68);
    v.insert(v.end(), static_cast<std::size_t>(c - 1), 1.0f);
  }
  v.push_back(400);
  return v;
}

std::vector<int> repeated(int count, int times) { return std::vector<int>(static_cast<std::size_t>(times), count); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using fw::testing::seven;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 1024 x 768 screen: one twip per unit, the axis at 9500 twips; the
    // result labels end at 5000, so bars may rise to 5020.
    e.setLayout(1.0f, 1.0f, 5000);
    e.MODE_T = kModeSerie;
    e.MARCHE_I = 1;
  }

  void setRate(int code) {
    e.ACT_I = code;
    e.REMISE_A_ZERO();
  }

  // What the run handler does around each counting.
  Outcome count(fw::ValueSource& source) {
    e.TEMPS_S = 0;
    e.N1C_L = 0;
    return e.UN_COMPTAGE(source);
  }

  void enterCounts(const std::vector<int>& counts) {
    for (int c : counts) {
      VectorSource s(countingOf(c));
      ASSERT_EQ(count(s), Outcome::Entered);
      ASSERT_EQ(e.drawing.classe, c);
    }
  }

  // The histogram agrees with the sums, exactly.
  void expectSumsMatchClasses() {
    std::int64_t n = 0, s1 = 0;
    double s2 = 0;
    for (std::size_t k = 0; k < e.EFFECTIF_L.size(); ++k) {
      const std::int64_t f = e.EFFECTIF_L[k];
      n += f;
      s1 += static_cast<std::int64_t>(k) * f;
      s2 += static_cast<double>(k) * static_cast<double>(k) * static_cast<double>(f);
    }
    EXPECT_EQ(n, e.SN_L);
    EXPECT_EQ(s1, e.S1_L);
    EXPECT_EQ(s2, e.S2N1_D);
  }

  Engine e;
};

// ---------------------------------------------------------------------------
// One counting on the strip: what is counted, drawn and read.

struct StripCase {
  const char* name;
  int rate;
  std::vector<float> values;
  int count;
  long reads;
  std::size_t pulseCount;
  std::vector<Pulse> firstPulses;
};

void PrintTo(const StripCase& k, std::ostream* os) { *os << k.name; }

class StripTest : public EngineTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripTest, CountsDrawsAndReads) {
  const StripCase& k = GetParam();
  setRate(k.rate);
  e.MODE_T = kModeUn;
  e.MARCHE_I = 0;
  VectorSource s(k.values);
  ASSERT_EQ(count(s), Outcome::Entered);
  EXPECT_EQ(e.N1C_L, k.count);
  EXPECT_EQ(e.drawing.classe, k.count);
  EXPECT_EQ(e.effectif(k.count), 1);
  EXPECT_EQ(e.valuesRead, k.reads);
  EXPECT_EQ(s.reads, k.reads);
  ASSERT_EQ(e.drawing.pulses.size(), k.pulseCount);
  for (std::size_t i = 0; i < k.firstPulses.size(); ++i) {
    EXPECT_EQ(e.drawing.pulses[i].B_S, k.firstPulses[i].B_S) << "pulse " << i;
    EXPECT_EQ(e.drawing.pulses[i].counted, k.firstPulses[i].counted) << "pulse " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, StripTest,
    ::testing::Values(
        StripCase{"PulseAtWindowStartCounted", 1, {67, 400}, 1, 2, 1, {{2680, true}}},
        StripCase{"PulseAtWindowEndCounted", 1, {317, 400}, 1, 2, 1, {{12680, true}}},
        // 0.2 x 40 / 16 is 0.5 once rounded to single precision.
        StripCase{"HalfUnitPastWindowEndNotCounted", 16, {5072, 0.2f, 10000}, 1, 3, 2,
                  {{12680, true}, {12680.5f, false}}},
        StripCase{"HalfUnitBeforeWindowStartNotCounted", 16, {1071, 0.8f, 10000}, 0, 3, 2,
                  {{2677.5f, false}, {2679.5f, false}}},
        StripCase{"PulseAtStripEndEndsUndrawn", 1, {384}, 0, 1, 0, {}},
        StripCase{"StripEndAfterCountedPulse", 1, {67, 317}, 1, 2, 1, {{2680, true}}},
        StripCase{"LastPulseBeforeStripEndDrawnUncounted", 1, {383, 400}, 0, 2, 1, {{15320, false}}},
        StripCase{"ZeroReadAsOneAt16", 16, {0, 10000}, 0, 2, 1, {{2.5f, false}}},
        // Every 2.5 units: 2680 is the 1072nd pulse, 12680 the 5072nd, 15360 the end.
        StripCase{"ZerosFillStripAt16", 16, {0}, 4001, 6144, 6143, {{2.5f, false}, {5.0f, false}}},
        StripCase{"MeanIntervalAtHalfIsPastStrip", 50, {250}, 0, 1, 0, {}},
        StripCase{"Value192AtHalfReachesStripEnd", 50, {192}, 0, 1, 0, {}},
        StripCase{"Value191AtHalfLaysOnePulse", 50, {191, 250}, 0, 2, 1, {{15280, false}}},
        StripCase{"ZeroReadAsOneAtHalf", 50, {0, 33, 250}, 1, 3, 2, {{80, false}, {2720, true}}},
        // A value of 250 is one mean interval, 10000 / r units.
        StripCase{"MeanIntervalAt1", 1, {250, 250}, 1, 2, 1, {{10000, true}}},
        StripCase{"MeanIntervalAt2", 2, {250}, 2, 4, 3, {{5000, true}, {10000, true}, {15000, false}}},
        StripCase{"MeanIntervalAt4", 4, {250}, 4, 7, 6, {{2500, false}, {5000, true}}},
        StripCase{"MeanIntervalAt8", 8, {250}, 8, 13, 12, {{1250, false}, {2500, false}, {3750, true}}},
        StripCase{"MeanIntervalAt16", 16, {250}, 16, 25, 24, {{625, false}, {1250, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, PulsesAreRecordedOnlyWhenTheStripShowsThem) {
  struct Row {
    const char* mode;
    bool drawn;
  };
  for (const Row& r : {Row{kModeUn, true}, Row{kModeContinu, true}, Row{kModeSerie, false}}) {
    SCOPED_TRACE(r.mode);
    e.MODE_T = r.mode;
    VectorSource s({67, 250, 400});
    ASSERT_EQ(count(s), Outcome::Entered);
    EXPECT_EQ(e.N1C_L, 2);
    EXPECT_EQ(e.drawing.pulses.size(), r.drawn ? 2u : 0u);
  }
}

TEST_F(EngineTest, IntervalPastTheStripIsDroppedNotCarriedOver) {
  VectorSource s({317, 400, 67, 400});
  ASSERT_EQ(count(s), Outcome::Entered);
  EXPECT_EQ(e.N1C_L, 1);
  e.MODE_T = kModeUn;
  ASSERT_EQ(count(s), Outcome::Entered);
  // The second counting starts at 0 with the next value, not with the lost 400.
  ASSERT_EQ(e.drawing.pulses.size(), 1u);
  EXPECT_EQ(e.drawing.pulses[0].B_S, 2680.0f);
  EXPECT_EQ(e.SN_L, 2);
}

// ---------------------------------------------------------------------------
// A lost file and the read bound: nothing is entered.

TEST_F(EngineTest, LostFileMidCountingEntersNothing) {
  enterCounts({4});
  const std::int64_t moy = e.MOY1_L, var = e.VAR1_L;
  LostAfter s({100}, 3);
  EXPECT_EQ(count(s), Outcome::Lost);
  EXPECT_EQ(e.valuesRead, 3);
  EXPECT_FALSE(e.drawing.entered);
  EXPECT_FALSE(e.drawing.drawBar);
  EXPECT_EQ(e.SN_L, 1);
  EXPECT_EQ(e.S1_L, 4);
  EXPECT_EQ(e.MOY1_L, moy);
  EXPECT_EQ(e.VAR1_L, var);
  EXPECT_EQ(e.effectif(3), 0);  // 4000, 8000, 12000 were counted before the loss
  expectSumsMatchClasses();
}

TEST_F(EngineTest, EmptyFileIsLostAtOnce) {
  VectorSource s({});
  EXPECT_EQ(count(s), Outcome::Lost);
  EXPECT_EQ(e.valuesRead, 0);
  EXPECT_EQ(e.SN_L, 0);
}

TEST_F(EngineTest, StreamThatNeverFillsTheStripStopsAtTheReadBound) {
  struct Row {
    const char* name;
    float value;
  };
  for (const Row& r : {Row{"negative", -250.0f}, Row{"tiny", 1e-6f},
                       Row{"not a number", std::numeric_limits<float>::quiet_NaN()}}) {
    SCOPED_TRACE(r.name);
    VectorSource s({r.value});
    EXPECT_EQ(count(s), Outcome::Lost);
    EXPECT_EQ(e.valuesRead, kMaxValuesPerCounting);
    EXPECT_EQ(s.reads, kMaxValuesPerCounting);
    EXPECT_EQ(e.SN_L, 0);
    EXPECT_FALSE(e.drawing.entered);
  }
}

TEST_F(EngineTest, CountingEndingOnTheLastAllowedReadIsEntered) {
  std::vector<float> v(static_cast<std::size_t>(kMaxValuesPerCounting), 1e-30f);
  v.back() = 1e6f;
  VectorSource s(std::move(v));
  ASSERT_EQ(count(s), Outcome::Entered);
  EXPECT_EQ(e.valuesRead, kMaxValuesPerCounting);
  EXPECT_EQ(e.effectif(0), 1);
}

// ---------------------------------------------------------------------------
// The mean and the variance, rounded half to even in the written order.

struct StatCase {
  const char* name;
  std::vector<int> counts;
  std::int64_t moy;
  std::int64_t var;
};

void PrintTo(const StatCase& k, std::ostream* os) { *os << k.name; }

class StatisticsTest : public EngineTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(StatisticsTest, MeanAndVariance) {
  const StatCase& k = GetParam();
  enterCounts(k.counts);
  EXPECT_EQ(e.SN_L, static_cast<std::int64_t>(k.counts.size()));
  EXPECT_EQ(e.MOY1_L, k.moy);
  EXPECT_EQ(e.VAR1_L, k.var);
  expectSumsMatchClasses();
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, StatisticsTest,
    ::testing::Values(
        StatCase{"ZeroAndOne", {0, 1}, 50, 25},
        // 1 / 8 x 100 = 12.5 goes to the even 12; the variance 10.9375 to 11.
        StatCase{"OneAmongEight", repeated(1, 1) + repeated(0, 7), 12, 11},
        // 37.5 goes to the even 38; the variance 23.4375 to 23.
        StatCase{"ThreeAmongEight", repeated(1, 3) + repeated(0, 5), 38, 23},
        // 23 / 40 x 100 is 57.49999999999999 in double: 57, where 23 x 100 / 40
        // would be the tie 57.5 and give 58.
        StatCase{"WrittenOrderOfTheMean", repeated(1, 23) + repeated(0, 17), 57, 24},
        // (38 - 64 / 16) / 16 x 100 = 212.5 goes to the even 212.
        StatCase{"VarianceTieToEven", std::vector<int>{1, 1, 6} + repeated(0, 13), 50, 212},
        StatCase{"SingleCounting", {7}, 700, 0},
        // A count past the table's first 51 classes counts like any other.
        StatCase{"CountAboveFifty", {60, 0}, 3000, 90000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, CountsAboveTheAxisAreHeldButNotDrawn) {
  e.setLayout(1.0f, 1.0f, 9600);  // every drawn bar would reach the labels
  struct Row {
    int c;
    bool drawn;
  };
  for (const Row& r : {Row{40, true}, Row{41, false}, Row{50, false}, Row{60, false}, Row{250, false}}) {
    SCOPED_TRACE(r.c);
    const float scale = e.ECHELLE_S;
    enterCounts({r.c});
    EXPECT_EQ(e.effectif(r.c), 1);
    EXPECT_EQ(e.drawing.drawBar, r.drawn);
    EXPECT_EQ(e.drawing.rescaled, r.drawn);
    EXPECT_EQ(e.ECHELLE_S == scale, !r.drawn);
  }
  expectSumsMatchClasses();
}

// ---------------------------------------------------------------------------
// The bars' scale.

TEST_F(EngineTest, RescalesWhenABarWouldComeWithin20TwipsOfTheLabels) {
  // Limit 5100: the 22nd counting in a class tops its bar at exactly 5100
  // (9500 - 22 x 200), which is not above the limit; the 23rd is.
  e.setLayout(1.0f, 1.0f, 5080);
  for (int i = 1; i <= 22; ++i) {
    enterCounts({5});
    ASSERT_FALSE(e.drawing.rescaled) << i;
    ASSERT_TRUE(e.drawing.drawBar);
  }
  EXPECT_EQ(e.barTop(5), 5100.0);
  enterCounts({5});
  EXPECT_TRUE(e.drawing.rescaled);
  EXPECT_TRUE(e.drawing.drawBar);
  EXPECT_EQ(seven(e.ECHELLE_S), "0.8333333");
  // Other classes do not test the limit for class 5.
  enterCounts({6});
  EXPECT_FALSE(e.drawing.rescaled);
}

TEST_F(EngineTest, ScaleShrinksOncePerCountingInSinglePrecision) {
  e.setLayout(1.0f, 1.0f, 9600);  // the limit lies below the axis: always reached
  const char* expected[] = {"0.8333333", "0.6944444", "0.5787037", "0.4822531"};
  for (const char* figure : expected) {
    enterCounts({0});
    EXPECT_TRUE(e.drawing.rescaled);
    EXPECT_EQ(seven(e.ECHELLE_S), figure);
  }
}

TEST_F(EngineTest, LayoutFromTheScreen) {
  struct Row {
    float ys;
    int poshist;
  };
  // 9500 x ys rounded half to even: 1187.5 gives 1188, 3562.5 gives 3562.
  for (const Row& r : {Row{1.0f, 9500}, Row{0.78125f, 7422}, Row{1.40625f, 13359}, Row{0.125f, 1188},
                       Row{0.375f, 3562}}) {
    SCOPED_TRACE(r.ys);
    e.setLayout(1.875f, r.ys, 0);
    EXPECT_EQ(e.POSHIST_I, r.poshist);
    EXPECT_EQ(e.ECHELLEX_S, 1.875f);
  }
  e.setLayout(1.0f, 1.0f, 5000);
  EXPECT_EQ(e.barLineX(0, -Engine::TRAIT_I), 1470.0);
  EXPECT_EQ(e.barLineX(0, Engine::TRAIT_I), 1590.0);
  EXPECT_EQ(e.barLineX(40, 0), 13530.0);
  enterCounts({5, 5, 5});
  EXPECT_EQ(e.barTop(5), 8900.0);
  EXPECT_EQ(e.barTop(6), 9500.0);
}

// ---------------------------------------------------------------------------
// The erase.

TEST_F(EngineTest, EraseEmptiesEveryClassAndSumAndAppliesTheRate) {
  e.setLayout(1.0f, 1.0f, 9600);
  enterCounts({3, 45, 60, 7});
  ASSERT_LT(e.ECHELLE_S, 1.0f);
  ASSERT_EQ(e.hover(Engine::H1_I + 3 * Engine::UNITE_I).classe, 3);
  const std::int32_t n1c = e.N1C_L;
  const std::int64_t moy = e.MOY1_L, var = e.VAR1_L;
  e.TEMPS_S = 1234;

  e.ACT_I = 16;
  e.REMISE_A_ZERO();
  EXPECT_EQ(e.ACTIV_I, 16);
  EXPECT_EQ(e.SN_L, 0);
  EXPECT_EQ(e.S1_L, 0);
  EXPECT_EQ(e.S2N1_D, 0.0);
  EXPECT_EQ(e.ECHELLE_S, 1.0f);
  EXPECT_EQ(e.TEMPS_S, 0.0f);
  EXPECT_EQ(e.CURSEUR_I, -1);
  for (int c = 0; c <= 300; ++c) ASSERT_EQ(e.effectif(c), 0) << c;
  // These are written again by the next counting.
  EXPECT_EQ(e.N1C_L, n1c);
  EXPECT_EQ(e.MOY1_L, moy);
  EXPECT_EQ(e.VAR1_L, var);

  e.ACT_I = 1;  // the values below are laid out for 1 imp/s
  e.REMISE_A_ZERO();
  enterCounts({60, 2});
  EXPECT_EQ(e.effectif(60), 1);
  EXPECT_EQ(e.effectif(45), 0);
  EXPECT_EQ(e.MOY1_L, 3100);
  EXPECT_EQ(e.VAR1_L, 84100);  // (3604 - 3844 / 2) / 2 = 841
  expectSumsMatchClasses();
}

// ---------------------------------------------------------------------------
// The hover readout.

TEST_F(EngineTest, HoverFindsTheClassUnderThePointer) {
  struct Row {
    double x;  // twips, at xs = 1.875
    bool active;
    int classe;
  };
  const double xs = 1.875;
  for (const Row& r : {Row{1379 * xs, false, 0}, Row{1380 * xs, true, 0}, Row{1680 * xs, true, 0},
                       Row{1980 * xs, true, 2}, Row{2430 * xs, true, 3}, Row{13680 * xs, true, 40},
                       Row{13681 * xs, false, 0}}) {
    SCOPED_TRACE(r.x);
    Engine f;
    f.setLayout(1.875f, 1.40625f, 5000);
    ASSERT_EQ(f.hover(r.x).active, false);  // no countings yet
    VectorSource s(countingOf(3));
    ASSERT_EQ(f.UN_COMPTAGE(s), Outcome::Entered);
    const Hover h = f.hover(r.x);
    EXPECT_EQ(h.active, r.active);
    if (r.active) {
      EXPECT_EQ(h.classe, r.classe);
      EXPECT_EQ(h.effectif, r.classe == 3 ? 1 : 0);
    }
  }
}

TEST_F(EngineTest, HoverHighlightsOnlyOnAChangeOfClass) {
  enterCounts({3, 3, 5});
  auto at = [](int c, int offset) { return double(Engine::H1_I + c * Engine::UNITE_I + offset); };

  Hover h = e.hover(at(3, 0));
  EXPECT_TRUE(h.changed);
  EXPECT_EQ(h.previous, -1);
  EXPECT_EQ(h.effectif, 2);

  h = e.hover(at(3, 100));
  EXPECT_TRUE(h.active);
  EXPECT_FALSE(h.changed);

  h = e.hover(at(5, -100));
  EXPECT_TRUE(h.changed);
  EXPECT_EQ(h.previous, 3);
  EXPECT_EQ(h.classe, 5);
  EXPECT_EQ(h.effectif, 1);

  // A run forgets the highlight, and tells which bar to restore.
  EXPECT_EQ(e.startRun(), 5);
  EXPECT_EQ(e.startRun(), -1);
  h = e.hover(at(5, 0));
  EXPECT_TRUE(h.changed);
  EXPECT_EQ(h.previous, -1);
}

// ---------------------------------------------------------------------------
// 100000 countings.

TEST_F(EngineTest, HundredThousandEqualCountingsAt16) {
  setRate(16);
  VectorSource s({250});  // 625 units apart: 16 pulses from 3125 to 12500
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(count(s), Outcome::Entered);
  EXPECT_EQ(s.reads, 25 * 100000);
  EXPECT_EQ(e.effectif(16), 100000);
  EXPECT_EQ(e.S1_L, 1600000);
  EXPECT_EQ(e.MOY1_L, 1600);
  EXPECT_EQ(e.VAR1_L, 0);
}

TEST_F(EngineTest, HundredThousandAlternatingCountingsKeepAnExactVariance) {
  // 15 and 17 in turn: mean 16, variance 1. S1_L squared is 2.56e12, far past 32 bits.
  std::vector<float> v = countingOf(15);
  const std::vector<float> b = countingOf(17);
  v.insert(v.end(), b.begin(), b.end());
  VectorSource s(std::move(v));
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(count(s), Outcome::Entered);
  EXPECT_EQ(e.S1_L, 1600000);
  EXPECT_EQ(e.S2N1_D, 50000.0 * (225 + 289));
  EXPECT_EQ(e.MOY1_L, 1600);
  EXPECT_EQ(e.VAR1_L, 100);
}

TEST_F(EngineTest, HundredThousandRandomCountingsAt16) {
  setRate(16);
  VectorSource s(exponentialValues(1'000'000, 11));
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(count(s), Outcome::Entered);
  EXPECT_EQ(e.SN_L, 100000);
  expectSumsMatchClasses();
  // Poisson counts of mean 16: the mean and the variance both near 16.
  EXPECT_NEAR(e.mean(), 16.0, 0.1);
  EXPECT_NEAR(e.variance(), 16.0, 0.5);
  // The scale has shrunk so that no bar reaches the result labels.
  EXPECT_LT(e.ECHELLE_S, 1.0f);
  for (int c = 0; c < Engine::kAxisClasses; ++c) EXPECT_GE(e.barTop(c), 5020.0) << c;
}

}  // namespace
}  // namespace counting
