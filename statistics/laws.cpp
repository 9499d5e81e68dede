/*
 * Computes how many of N countings each class should hold under either law, as whole numbers with
 * running sums beside them. poissonClasses and gaussClasses do the work; LOI_POISSON and LOI_GAUSS
 * first derive the mean from the engine's totals, while HISTO_THEORIQUE takes a set mean and
 * copies the law into the engine's histogram. computeComparison runs later, on a finished
 * histogram, and fills the tables still lacking. Because each class is rounded by itself, the
 * total returned can differ from N.
 */
#include "laws.h"

#include <cmath>
#include <limits>

#include "export.h"

namespace mobrin {

namespace {

// The largest int64 has no exact double and would round up to this value, so the test against it
// has to be a strict "less than".
constexpr double kTwoTo63 = 9223372036854775808.0;

// A rounded content as a table entry; nothing when it is not finite or does not fit.
std::optional<std::int64_t> asCount(double v) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too; casting
  // such a value would be undefined.
  if (!(v >= 0.0 && v < kTwoTo63)) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

bool addTo(std::int64_t& sum, std::int64_t v) { return !__builtin_add_overflow(sum, v, &sum); }

void clearPair(Table& law, Table& cumul) {
  for (int i = 0; i <= kLastClass; ++i) law[i] = cumul[i] = 0;
}

}  // namespace

void ARRONDI(double& VALEUR_D) {
  const double f = std::trunc(VALEUR_D);
  VALEUR_D = (VALEUR_D - f >= 0.5) ? f + 1.0 : f;
}

float lawMean(std::int64_t SN_L, std::int64_t S1_L) {
  if (SN_L <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(S1_L) / static_cast<double>(SN_L));
}

std::int64_t poissonClasses(float m, std::int64_t N, Table& law, Table& cumul) {
  const double n = static_cast<double>(N);
  const double mean = m;
  // p starts as the probability of class 0. With m = 1 and N = 100 the classes come out as 37, 37,
  // 18, 6, 2, then zeros, and S = 100.
  double p = std::exp(-mean);
  std::int64_t S = 0;
  for (int i = 0; i <= kLastClass; ++i) {
    // The recurrence never forms m^i or i!, so every step stays finite.
    if (i > 0) p = (mean * p) / i;
    double VALEUR_D = n * p;
    ARRONDI(VALEUR_D);
    std::int64_t v = asCount(VALEUR_D).value_or(0);
    if (!addTo(S, v)) v = 0;
    law[i] = v;
    cumul[i] = S;
  }
  return S;
}

std::int64_t gaussClasses(float m, std::int64_t N, Table& law, Table& cumul) {
  const double n = static_cast<double>(N);
  const double mean = m;
  std::int64_t S = 0;
  std::int64_t c = 0;
  for (int i = 0; i <= kLastClass; ++i) {
    const float d = static_cast<float>(i) - m;
    const double square = static_cast<double>(d) * static_cast<double>(d);
    const double twoM = 2.0 * mean;
    const double r = std::sqrt(mean * kDeuxPi);
    // Division by zero, an invalid operation or an overflow fails the class.
    std::optional<std::int64_t> v;
    if (twoM != 0.0 && r != 0.0 && std::isfinite(r)) {
      const double q = square / twoM;
      double VALEUR_D = n * (std::exp(-q) / r);
      if (std::isfinite(VALEUR_D)) {
        ARRONDI(VALEUR_D);
        v = asCount(VALEUR_D);
      }
    }
    // The sum is tried on a copy because the builtin stores the wrapped result even when it
    // reports overflow; S keeps the last good total.
    std::int64_t total = S;
    if (v && addTo(total, *v)) {
      S = total;
      c = S;
      law[i] = *v;
      cumul[i] = c;
      continue;
    }
    law[i] = 0;
    cumul[i] = c;
    // Past the mean the density only falls, so one failed class ends the loop with zeros and a
    // flat running sum. Below the mean later classes are still tried.
    if (static_cast<float>(i) > m) {
      for (int k = i + 1; k <= kLastClass; ++k) {
        law[k] = 0;
        cumul[k] = c;
      }
      break;
    }
  }
  return S;
}

void LOI_POISSON(LawTables& t, std::int64_t SN_L, std::int64_t S1_L, float& MOY_S) {
  MOY_S = lawMean(SN_L, S1_L);
  if (SN_L <= 0) return clearPair(t.POISSON_L, t.CUMUL_POISSON_L);
  poissonClasses(MOY_S, SN_L, t.POISSON_L, t.CUMUL_POISSON_L);
}

void LOI_GAUSS(LawTables& t, std::int64_t SN_L, std::int64_t S1_L, float& MOY_S) {
  MOY_S = lawMean(SN_L, S1_L);
  if (SN_L <= 0) return clearPair(t.GAUSS_L, t.CUMUL_GAUSS_L);
  gaussClasses(MOY_S, SN_L, t.GAUSS_L, t.CUMUL_GAUSS_L);
}

TheoryResult HISTO_THEORIQUE(CountingEngine& e, LawTables& t, int TEMPS_I) {
  TheoryResult r;
  e.TEMPS_S = static_cast<float>(TEMPS_I / 10.0);
  const float m = e.TEMPS_S;
  const float m1000 = m * 1000.0f;
  r.Nmoyen_D = std::nearbyint(m1000) / 1000.0;
  r.EQM2_D = std::nearbyint(static_cast<double>(m) * 100.0) / 100.0;
  e.MOY_S = static_cast<float>(TEMPS_I / 10.0);
  e.NMOYEN_S = e.MOY_S;

  std::int64_t S = 0;
  if (e.DONNEES_T == Origin::POISSON) {
    S = poissonClasses(e.MOY_S, e.SN_L, t.POISSON_L, t.CUMUL_POISSON_L);
    for (int i = 0; i <= kLastClass; ++i) e.CLASSE_L[i] = t.POISSON_L[i];
  } else if (e.DONNEES_T == Origin::GAUSS) {
    S = gaussClasses(e.MOY_S, e.SN_L, t.GAUSS_L, t.CUMUL_GAUSS_L);
    for (int i = 0; i <= kLastClass; ++i) e.CLASSE_L[i] = t.GAUSS_L[i];
  } else {
    return r;
  }
  r.computed = true;
  // N was needed at full value by the law above; from here the rounded total replaces it, so that
  // S1_L matches the classes actually stored.
  e.SN_L = S;
  const double s1 = std::nearbyint(static_cast<double>(e.MOY_S) * static_cast<double>(e.SN_L));
  e.S1_L = asCount(s1).value_or(std::numeric_limits<std::int64_t>::max());
  r.highest = highestClass(e.CLASSE_L);
  if (ExportWriter* w = e.exportWriter()) r.exportStatus = w->EXPORTE_HISTOGRAMME(e.CLASSE_L, true);
  return r;
}

void computeComparison(CountingEngine& e, LawTables& t) {
  float mean = 0;
  // When the histogram came from a law, HISTO_THEORIQUE has already filled that law's tables, and
  // they are kept. For another origin both laws are computed.
  if (e.DONNEES_T != Origin::POISSON) LOI_POISSON(t, e.SN_L, e.S1_L, mean);
  if (e.DONNEES_T != Origin::GAUSS) LOI_GAUSS(t, e.SN_L, e.S1_L, mean);
  t.CUMUL_L = runningSums(e.CLASSE_L);
  e.MOY_S = lawMean(e.SN_L, e.S1_L);
}

}  // namespace mobrin
