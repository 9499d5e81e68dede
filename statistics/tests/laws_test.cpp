/*
 * Checks the numbers behind the Poisson and Gauss laws, from the rounding rule up to whole
 * theoretical histograms. The class tables are compared with long double formulas worked out
 * independently, then with known figures for N = 100000, and their running totals are summed again
 * by hand. The later tests put a counting engine and a set of law tables together: HISTO_THEORIQUE
 * fills the engine's histogram from a law and replaces its total, and computeComparison then works
 * from what the engine holds. The order of calls therefore matters there, since a second call
 * starts from the total the first one left.
 */
#include "laws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "export.h"
#include "test_support.h"

namespace mobrin {
namespace {

// The last cases sit where doubles get sparse. 4503599627370495.5 is 2^52 - 0.5, the last half a
// double can hold, and it must still go up to 2^52.
TEST(Arrondi, RoundsHalfUpByTruncation) {
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{0.5, 1}, Case{2.5, 3}, Case{3.5, 4}, Case{0.4999, 0}, Case{0, 0},
                        Case{7, 7}, Case{36787.944, 36788},
                        // floor(x + 0.5) would give 1 here: the sum rounds up to 1.
                        Case{0.49999999999999994, 0},
                        Case{1e15 + 0.5, 1e15 + 1}, Case{4503599627370495.5, 4503599627370496}}) {
    double v = c.in;
    ARRONDI(v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

// The assertion leaves this helper only: the calling test goes on after a failure.
void expectRunningSums(const Table& law, const Table& cumul) {
  std::int64_t s = 0;
  for (int i = 0; i <= kLastClass; ++i) {
    s += law[i];
    ASSERT_EQ(cumul[i], s) << "class " << i;
  }
}

// Independent references in long double: factorials through lgamma, not the
// recurrence, and the single-precision mean and difference the laws use.
long double poissonReference(float m, int i) {
  // The mean is widened from float, not retyped in decimal: 0.1f is slightly above 0.1 and the
  // laws work with that value. Going through logarithms keeps m^i and i! from overflowing at high
  // classes. m must be above 0, because log(0) would make class 0 a NaN.
  const long double mm = m;
  return std::exp(static_cast<long double>(i) * std::log(mm) - mm - std::lgamma(i + 1.0L));
}

long double gaussReference(float m, int i) {
  const long double mm = m;
  // The subtraction is done in float before it is widened, so it carries the same rounding as the
  // law under test.
  const long double d = static_cast<float>(i) - m;
  // The variance equals the mean. At m = 1, class 1 has d = 0 and gives 1 / sqrt(2 pi) = 0.39894,
  // hence 39894 for N = 100000.
  return std::exp(-(d * d) / (2.0L * mm)) / std::sqrt(mm * static_cast<long double>(kDeuxPi));
}

// Classes whose exact content lies this close to a half are left out: there
// the double computation may fairly round either way.
constexpr long double kNearHalf = 1e-6L;

// The sum of the expected classes, and how many classes were too near a half to be judged.
struct ReferenceCheck {
  std::int64_t total = 0;
  int ambiguous = 0;
};

// Rounds n times the reference half up and compares class by class: 36787.944 has a fraction of
// 0.944 and expects 36788. The caller must check that ambiguous is 0, or skipped classes would
// pass unseen.
template <typename Law>
ReferenceCheck compareWithReference(const Table& law, float m, std::int64_t n, Law reference) {
  ReferenceCheck check;
  for (int i = 0; i <= kLastClass; ++i) {
    const long double x = static_cast<long double>(n) * reference(m, i);
    const long double frac = x - std::floor(x);
    if (std::fabs(frac - 0.5L) < kNearHalf) {
      ++check.ambiguous;
      // A skipped class adds the law's own value, so the total can still be compared with the last
      // running sum.
      check.total += law[i];
      continue;
    }
    const auto expected = static_cast<std::int64_t>(frac >= 0.5L ? std::floor(x) + 1 : std::floor(x));
    EXPECT_EQ(law[i], expected) << "class " << i << " at mean " << m;
    check.total += expected;
  }
  return check;
}

// The parameter is the mean in tenths: 541 stands for 54.1.
class LawsAtMean : public ::testing::TestWithParam<int> {};

TEST_P(LawsAtMean, MatchLongDoubleReferencesClassByClass) {
  const int temps = GetParam();
  const std::int64_t n = 100000;
  LawTables t;
  float mean = 0;
  // S1_L / SN_L gives the same single-precision mean as TEMPS_I / 10.
  LOI_POISSON(t, n, std::int64_t(temps) * 10000, mean);
  // Exact equality is meant: 541 * 10000 / 100000 must land on the very float that 54.1 converts
  // to.
  EXPECT_EQ(mean, static_cast<float>(temps / 10.0));
  LOI_GAUSS(t, n, std::int64_t(temps) * 10000, mean);

  expectRunningSums(t.POISSON_L, t.CUMUL_POISSON_L);
  expectRunningSums(t.GAUSS_L, t.CUMUL_GAUSS_L);

  const ReferenceCheck p = compareWithReference(t.POISSON_L, mean, n, poissonReference);
  const ReferenceCheck g = compareWithReference(t.GAUSS_L, mean, n, gaussReference);
  EXPECT_EQ(p.ambiguous, 0);
  EXPECT_EQ(g.ambiguous, 0);
  EXPECT_EQ(t.CUMUL_POISSON_L[240], p.total);
  EXPECT_EQ(t.CUMUL_GAUSS_L[240], g.total);
  EXPECT_EQ(t.POISSON_L[241], 0);
  EXPECT_EQ(t.GAUSS_L[241], 0);
}

// The suffix is in tenths because a test name takes letters and digits, not the point of "54.1".
INSTANTIATE_TEST_SUITE_P(Means, LawsAtMean, ::testing::Values(1, 10, 90, 176, 541),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Tenths" + std::to_string(info.param);
                         });

// The figures the program is known to show, for N = 100000.
TEST(LawFigures, PoissonClassesAndTotals) {
  LawTables t;
  float mean = 0;
  LOI_POISSON(t, 100000, 10000, mean);  // 0.1
  EXPECT_EQ(t.POISSON_L[3], 15);
  EXPECT_EQ(t.POISSON_L[4], 0);
  // Classes are rounded one by one, so the total may miss N: 90484 + 9048 + 452 + 15 = 99999,
  // class 4 being 0.38 and lost.
  EXPECT_EQ(t.CUMUL_POISSON_L[240], 99999);

  LOI_POISSON(t, 100000, 100000, mean);  // 1.0
  EXPECT_EQ(t.POISSON_L[0], 36788);
  EXPECT_EQ(t.POISSON_L[1], 36788);
  EXPECT_EQ(t.POISSON_L[2], 18394);
  EXPECT_EQ(t.CUMUL_POISSON_L[240], 100000);

  LOI_POISSON(t, 100000, 900000, mean);  // 9.0
  EXPECT_EQ(t.POISSON_L[0], 12);
  EXPECT_EQ(t.POISSON_L[1], 111);
  EXPECT_EQ(t.POISSON_L[2], 500);
  EXPECT_EQ(t.CUMUL_POISSON_L[240], 100002);
}

TEST(LawFigures, GaussClassesAndTotals) {
  LawTables t;
  float mean = 0;
  LOI_GAUSS(t, 100000, 10000, mean);  // 0.1: the density at 0 is above 1
  // exp(-0.05) / sqrt(0.2 pi) is about 1.2, so class 0 alone holds some 120000 of 100000 counts.
  EXPECT_GT(t.GAUSS_L[0], 100000);
  EXPECT_EQ(t.GAUSS_L[1], 2198);
  EXPECT_GT(t.CUMUL_GAUSS_L[240], 100000);

  LOI_GAUSS(t, 100000, 100000, mean);  // 1.0
  EXPECT_EQ(t.GAUSS_L[0], 24197);
  EXPECT_EQ(t.GAUSS_L[1], 39894);
  EXPECT_EQ(t.GAUSS_L[2], 24197);
  // The part of the curve below class 0 has no class to go to, so the total falls short of N.
  EXPECT_LT(t.CUMUL_GAUSS_L[240], 100000);

  LOI_GAUSS(t, 100000, 900000, mean);  // 9.0
  EXPECT_LT(t.CUMUL_GAUSS_L[240], 100000);
}

TEST(LawFigures, MeanOfZero) {
  LawTables t;
  // Starts away from 0 so that the write of the mean is seen.
  float mean = 1;
  LOI_GAUSS(t, 50, 0, mean);
  EXPECT_EQ(mean, 0.0f);
  for (int i = 0; i <= kLastClass; ++i) {
    EXPECT_EQ(t.GAUSS_L[i], 0);
    EXPECT_EQ(t.CUMUL_GAUSS_L[i], 0);
  }
  LOI_POISSON(t, 50, 0, mean);
  // At mean 0 the Poisson law is still defined: all 50 counts fall in class 0.
  EXPECT_EQ(t.POISSON_L[0], 50);
  EXPECT_EQ(t.CUMUL_POISSON_L[240], 50);
}

TEST(LawFigures, NoCountingsGiveEmptyTablesNotADivisionByZero) {
  LawTables t;
  // Leftovers planted in both tables; they must be cleared, not merely left alone.
  t.POISSON_L[3] = t.GAUSS_L[3] = 7;
  float mean = 1;
  LOI_POISSON(t, 0, 0, mean);
  LOI_GAUSS(t, 0, 0, mean);
  EXPECT_EQ(mean, 0.0f);
  EXPECT_EQ(t.POISSON_L[3], 0);
  EXPECT_EQ(t.GAUSS_L[3], 0);
}

TEST(LawFigures, GaussClassTooLargeForATableEntryFailsAndIsZero) {
  // Mean 2.5e-19: class 0 would hold about 3e27 counts.
  LawTables t;
  float mean = 0;
  // The total still fits 64 bits, but the density at 0 is near 8e8, and the product passes the
  // 9.2e18 limit.
  LOI_GAUSS(t, 4'000'000'000'000'000'000, 1, mean);
  EXPECT_GT(mean, 0.0f);
  for (int i = 0; i <= kLastClass; ++i) {
    EXPECT_EQ(t.GAUSS_L[i], 0);
    EXPECT_EQ(t.CUMUL_GAUSS_L[i], 0);
  }
}

TEST(LawFigures, PoissonAtTheHighestMeanStaysFinite) {
  LawTables t;
  float mean = 0;
  LOI_POISSON(t, 100000, 17'000'000, mean);  // 170
  expectRunningSums(t.POISSON_L, t.CUMUL_POISSON_L);
  // exp(-170) is about 1.5e-74, so class 0 rounds to 0 while the peak, near 100000 / sqrt(340 pi)
  // = 3060, must survive.
  EXPECT_EQ(t.POISSON_L[0], 0);
  EXPECT_GT(t.POISSON_L[170], 3000);
  EXPECT_NEAR(double(t.CUMUL_POISSON_L[240]), 100000.0, 10.0);
}

// Theoretical histograms, built through the engine they replace.
class Theory : public ::testing::Test {
 protected:
  CountingEngine e;
  LawTables t;

  // The total is set after the erase, so that HISTO_THEORIQUE finds 100000 there.
  TheoryResult choose(Origin o, int temps) {
    e.DONNEES_T = o;
    e.EFFACE_HISTOGRAMME();
    e.SN_L = 100000;
    return HISTO_THEORIQUE(e, t, temps);
  }
  // Adds to the total the last histogram left, without erasing: after 99999 the law is asked for
  // 199999.
  TheoryResult more(int temps) {
    e.SN_L += 100000;
    return HISTO_THEORIQUE(e, t, temps);
  }
  void expectHistogramIs(const Table& law) {
    for (int i = 0; i <= kLastClass; ++i) ASSERT_EQ(e.CLASSE_L[i], law[i]) << "class " << i;
  }
};

TEST_F(Theory, PoissonTwiceRecomputesForTheNewTotal) {
  TheoryResult r = choose(Origin::POISSON, 1);
  ASSERT_TRUE(r.computed);
  EXPECT_EQ(e.SN_L, 99999);
  EXPECT_EQ(e.TEMPS_S, 0.1f);
  EXPECT_EQ(e.MOY_S, 0.1f);
  EXPECT_EQ(e.NMOYEN_S, 0.1f);
  // The result carries the mean as a double, 0.1 exactly as written, whereas the engine keeps
  // 0.1f; the two do not compare equal.
  EXPECT_EQ(r.Nmoyen_D, 0.1);
  EXPECT_EQ(r.EQM2_D, 0.1);
  EXPECT_EQ(r.highest, e.CLASSE_L[0]);
  expectHistogramIs(t.POISSON_L);

  r = more(1);
  Table law{}, cumul{};
  const std::int64_t total = poissonClasses(0.1f, 199999, law, cumul);
  expectHistogramIs(law);
  EXPECT_EQ(t.POISSON_L, law);
  EXPECT_EQ(e.SN_L, total);
  EXPECT_EQ(e.SN_L, t.CUMUL_POISSON_L[240]);
  EXPECT_EQ(e.S1_L, std::int64_t(std::nearbyint(double(0.1f) * double(e.SN_L))));
}

TEST_F(Theory, GaussTwiceIsBuiltFromScratchNotAccumulated) {
  choose(Origin::GAUSS, 90);
  const std::int64_t first = e.SN_L;
  EXPECT_LT(first, 100000);
  more(90);
  Table law{}, cumul{};
  // Were the second histogram added to the first, the total would be a sum of two laws, not that
  // of one law for first + 100000.
  EXPECT_EQ(e.SN_L, gaussClasses(9.0f, first + 100000, law, cumul));
  expectHistogramIs(law);
  EXPECT_EQ(e.S1_L, 9 * e.SN_L);
}

TEST_F(Theory, PoissonAtNineShowsNineAndTheTotal) {
  const TheoryResult r = choose(Origin::POISSON, 90);
  EXPECT_EQ(r.Nmoyen_D, 9.0);
  EXPECT_EQ(r.EQM2_D, 9.0);
  EXPECT_EQ(e.SN_L, 100002);
  // The sum follows the rounded total, not N: 9 * 100002.
  EXPECT_EQ(e.S1_L, 900018);
}

TEST_F(Theory, GaussAtOneTenthGrowsBeyondNWithClassZeroHighest) {
  const TheoryResult r = choose(Origin::GAUSS, 1);
  EXPECT_GT(e.SN_L, 100000);
  EXPECT_EQ(r.highest, e.CLASSE_L[0]);
  EXPECT_EQ(e.CLASSE_L[1], 2198);
}

// No law is chosen here, so the one value entered must stay in its class while the mean becomes
// 17.6.
TEST_F(Theory, SimulationOriginChangesOnlyTheMean) {
  e.enterValue(4);
  const TheoryResult r = HISTO_THEORIQUE(e, t, 176);
  EXPECT_FALSE(r.computed);
  EXPECT_EQ(r.Nmoyen_D, 17.6);
  EXPECT_EQ(r.EQM2_D, 17.6);
  EXPECT_EQ(e.SN_L, 1);
  EXPECT_EQ(e.CLASSE_L[4], 1);
}

TEST_F(Theory, IsWrittenToTheExportAtOnce) {
  testing::TempDir dir;
  ExportWriter w(dir.path() / "MOBRIN16W.TXT");
  e.setExport(&w);
  const TheoryResult r = choose(Origin::POISSON, 541);
  ASSERT_EQ(r.exportStatus, ExportStatus::Written);
  EXPECT_FALSE(w.dirty());
  // A second histogram at once, however soon after.
  EXPECT_EQ(more(541).exportStatus, ExportStatus::Written);
}

TEST(Comparison, KeepsTheLawAHistogramCameFromAndComputesTheOther) {
  CountingEngine e;
  LawTables t;
  e.DONNEES_T = Origin::POISSON;
  e.SN_L = 100000;
  HISTO_THEORIQUE(e, t, 90);
  const Table poisson = t.POISSON_L;
  t.POISSON_L[5] += 1;  // marks the table: it must not be recomputed
  computeComparison(e, t);
  EXPECT_EQ(t.POISSON_L[5], poisson[5] + 1);
  Table law{}, cumul{};
  // The other law takes its mean from the engine's own sum and total, 900018 / 100002, not from
  // the 90 tenths asked for.
  gaussClasses(lawMean(e.SN_L, e.S1_L), e.SN_L, law, cumul);
  EXPECT_EQ(t.GAUSS_L, law);
  EXPECT_EQ(t.CUMUL_L, runningSums(e.CLASSE_L));
}

TEST(Comparison, MeanIsUnroundedForCountedHistograms) {
  CountingEngine e;
  LawTables t;
  for (std::int64_t v : {1, 1, 2}) e.enterValue(v);
  EXPECT_EQ(e.MOY_S, 1.33f);
  computeComparison(e, t);
  // The sum 4 over 3 counts replaces the two-decimal 1.33 that counting left, and the laws are
  // computed from it.
  EXPECT_EQ(e.MOY_S, static_cast<float>(4.0 / 3.0));
  Table law{}, cumul{};
  poissonClasses(static_cast<float>(4.0 / 3.0), 3, law, cumul);
  EXPECT_EQ(t.POISSON_L, law);
  EXPECT_EQ(t.CUMUL_L[0], 0);
  EXPECT_EQ(t.CUMUL_L[1], 2);
  EXPECT_EQ(t.CUMUL_L[240], 3);
}

}  // namespace
}  // namespace mobrin
