/*
 * Turns a stream of values into counts and keeps the histogram with its running statistics.
 * COMPTER adds up values as elapsed time until a window closes, derives one count by the rule of
 * DONNEES_T, and passes it to enterValue, which updates the table, the sums, the mean and the
 * variance. The export, if one is set, is called after that, so it sees the new count. An erase
 * goes the other way round: the export comes first, then the table is cleared.
 */
#include "engine.h"

#include <algorithm>
#include <cmath>

#include "export.h"

namespace mobrin {

namespace {

constexpr std::array<std::pair<Origin, std::string_view>, 6> kCodes{{
    {Origin::EXPERIENCE, "EXPERIENCE"},
    {Origin::ASSOCIATIONS1, "ASSOCIATIONS1"},
    {Origin::ASSOCIATIONS2, "ASSOCIATIONS2"},
    {Origin::ASSOCIATIONS3, "ASSOCIATIONS3"},
    {Origin::POISSON, "POISSON"},
    {Origin::GAUSS, "GAUSS"},
}};

// What the value that ends a window does.
enum class Phase { Single, HalfSum, Sum, NextCount };

}  // namespace

std::string_view originCode(Origin o) {
  for (const auto& [code, text] : kCodes)
    if (code == o) return text;
  return {};
}

std::optional<Origin> originFromCode(std::string_view text) {
  for (const auto& [code, t] : kCodes)
    if (t == text) return code;
  return std::nullopt;
}

bool isSimulation(Origin o) { return o != Origin::POISSON && o != Origin::GAUSS; }

// The end iterator stands just past class 240, which keeps the spare index 241 out of the search.
std::int64_t highestClass(const Table& t) {
  return *std::max_element(t.begin(), t.begin() + kLastClass + 1);
}

Table runningSums(const Table& t) {
  Table sums{};
  sums[0] = t[0];
  for (int i = 1; i <= kLastClass; ++i) sums[i] = sums[i - 1] + t[i];
  return sums;
}

bool barOverflows(float ECHELLEH_S, std::int64_t content, float limit) {
  const float height = ECHELLEH_S * static_cast<float>(content);
  return height > limit;
}

CountResult CountingEngine::COMPTER(fw::ValueSource& source) {
  CountResult result;
  if (!isSimulation(DONNEES_T)) return result;

  const bool paired = DONNEES_T != Origin::EXPERIENCE;
  // The associated origins count over twice TEMPS_S. The lead-in W10 is taken from this full
  // length and stays the same when W is halved later.
  float W = paired ? 2.0f * TEMPS_S : TEMPS_S;
  const float W10 = W / 10.0f;
  std::int64_t retries = 0;

  auto lost = [&] {
    result.outcome = CountResult::Outcome::Lost;
    return result;
  };
  auto read = [&]() -> bool {
    if (result.reads >= LIMITES.maxReads) return false;
    float v = 0;
    if (!source.VALEUR_SUIVANTE(v)) return false;
    ++result.reads;
    A_S = v / 250.0f;
    B_S = B_S + A_S;
    return true;
  };

  B_S = 0;
  NC_I = 0;

  // Lead-in: the window opens a tenth of its length after the start.
  do {
    if (!read()) return lost();
  } while (B_S <= W10);

  // If the first value past the lead-in also jumps the whole window, the count is 0. With TEMPS_S
  // 9 and a plain count, W10 is 0.9: a B_S of 10.5 exceeds 9.9 and gives 0, while 1.2 leaves 0.3
  // inside the window and a count of 1.
  if (!(B_S > W + W10)) {
    B_S = B_S - W10;
    NC_I = 1;
    Phase phase = Phase::Single;
    if (DONNEES_T == Origin::ASSOCIATIONS2) phase = Phase::HalfSum;
    if (DONNEES_T == Origin::ASSOCIATIONS3) phase = Phase::Sum;
    std::int64_t K = 0;

    for (;;) {
      if (!read()) return lost();
      if (B_S < W) {
        if (phase == Phase::NextCount)
          ++K;
        else
          ++NC_I;
        continue;
      }
      // This value ends the window; it is counted in neither window.
      if (phase == Phase::Single) break;
      // An even sum is halved, so 8 gives 4. An odd one such as 7 is thrown away and counted
      // afresh from zero, without a new lead-in.
      if (phase == Phase::HalfSum) {
        if (NC_I % 2 == 0) {
          NC_I = NC_I / 2;
          break;
        }
        if (retries++ >= LIMITES.maxRetries) return lost();
        NC_I = 0;
        B_S = 0;
        continue;
      }
      // The sum over the double window stays in NC_I while K counts a further window of half that
      // length. A sum of 12 and a K of 5 give 7; a sum of 4 and a K of 6 give -2, which restarts
      // with W doubled again.
      if (phase == Phase::Sum) {
        phase = Phase::NextCount;
        B_S = 0;
        K = 0;
        W = W / 2.0f;
        continue;
      }
      NC_I = NC_I - K;
      phase = Phase::Sum;
      if (NC_I >= 0) break;
      if (retries++ >= LIMITES.maxRetries) return lost();
      NC_I = 0;
      B_S = 0;
      W = 2.0f * TEMPS_S;
    }
  }

  result.NC_I = NC_I;
  // A count above 240 has no class, so it must leave before enterValue, which indexes the table
  // with v unchecked.
  if (NC_I > kLastClass) {
    B_S = 0;
    result.outcome = CountResult::Outcome::AboveLimit;
    return result;
  }
  enterValue(NC_I);
  result.outcome = CountResult::Outcome::Entered;
  if (export_) result.exportStatus = export_->EXPORTE_HISTOGRAMME(CLASSE_L, MODE_T == "C_1");
  return result;
}

// SN_L is raised first, so n is at least 1 in the divisions. For the counts 2, 3, 3 the mean is 8
// / 3, rounded to 2.67, and the variance is (22 - 64 / 3) / 3, rounded to 0.22.
void CountingEngine::enterValue(std::int64_t v) {
  SN_L += 1;
  CLASSE_L[static_cast<std::size_t>(v)] += 1;
  S1_L += v;
  const double d = static_cast<double>(v);
  S2N_D += d * d;

  const double n = static_cast<double>(SN_L);
  const double s1 = static_cast<double>(S1_L);
  const double m100 = std::nearbyint(s1 / n * 100.0);
  MOY_S = static_cast<float>(m100 / 100.0);
  NMOYEN_S = MOY_S;

  const double var = (S2N_D - s1 * s1 / n) / n;
  // + 0.0 turns the -0 of a rounding just below zero into 0.
  const double var100 = std::nearbyint(var * 100.0) + 0.0;
  VARIANCE_D = var100 / 100.0;
}

// The mean and the variance keep their last values here; the next enterValue recomputes them.
std::optional<ExportStatus> CountingEngine::EFFACE_HISTOGRAMME() {
  std::optional<ExportStatus> status;
  if (export_) status = export_->beforeErase(CLASSE_L);
  S2N_D = 0;
  SN_L = 0;
  S1_L = 0;
  for (int c = 0; c <= kLastClass; ++c) CLASSE_L[c] = 0;
  return status;
}

std::optional<ExportStatus> CountingEngine::flushExport() {
  if (!export_) return std::nullopt;
  return export_->flush(CLASSE_L);
}

}  // namespace mobrin
