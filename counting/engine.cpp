/*
 * Turns a stream of time intervals into pulse positions on a strip, counts those inside the
 * one-second window and files the count in a histogram with running sums. UN_COMPTAGE reads until
 * the strip is full, then passes the total to enter, which updates the mean and variance and
 * records in drawing what the window has to paint. The hover and bar helpers read the same table
 * and the scale that enter may have reduced, so bar positions hold only until the next counting.
 */
#include "engine.h"

#include <cmath>

namespace counting {

namespace {

// Classes 0..50 exist from the start; a larger count grows the table.
constexpr std::size_t kInitialClasses = 51;

std::int64_t toWhole(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

}  // namespace

Engine::Engine() : EFFECTIF_L(kInitialClasses, 0) {}

void Engine::setLayout(float echhoriz, float echverti, double bottom) {
  ECHHORIZ_S = echhoriz;
  ECHVERTI_S = echverti;
  ECHELLEX_S = echhoriz;
  POSHIST_I = static_cast<int>(toWhole(9500.0f * echverti));
  n1moyenBottom = bottom;
}

Outcome Engine::UN_COMPTAGE(fw::ValueSource& source) {
  const bool showPulses = MODE_T == kModeUn || MODE_T == kModeContinu;
  drawing.pulses.clear();
  drawing.entered = false;
  drawing.classe = -1;
  drawing.rescaled = false;
  drawing.drawBar = false;
  valuesRead = 0;

  const double r = ACTIV_I == 50 ? 0.5 : static_cast<double>(ACTIV_I);
  const float start = static_cast<float>(D1_I);
  const float end = static_cast<float>(D1_I + T1_I);
  for (;;) {
    if (valuesRead == kMaxValuesPerCounting) return Outcome::Lost;
    float value = 0;
    if (!source.VALEUR_SUIVANTE(value)) return Outcome::Lost;
    ++valuesRead;
    // A zero interval would lay this pulse exactly on the previous one; as 1 it still moves along
    // the strip.
    if (value == 0.0f) value = 1.0f;
    // At rate 2 a value of 500 gives 500 * 40 / 2 = 10000 units, one full second.
    A_S = static_cast<float>(static_cast<double>(value) * 40 / r);
    B_S = A_S + TEMPS_S;
    // The interval that leaves the strip is not laid.
    if (B_S >= static_cast<float>(kStripLength)) break;
    TEMPS_S = B_S;
    // Both ends belong to the window: pulses at 2680 and at 12680 count.
    const bool counted = start <= B_S && B_S <= end;
    if (showPulses) drawing.pulses.push_back({B_S, counted});
    if (counted) ++N1C_L;
  }
  enter(N1C_L);
  return Outcome::Entered;
}

void Engine::enter(std::int32_t c) {
  const auto k = static_cast<std::size_t>(c);
  ++SN_L;
  // A count of 60 grows the table to 61 entries before slot 60 is written.
  if (k >= EFFECTIF_L.size()) EFFECTIF_L.resize(k + 1, 0);
  ++EFFECTIF_L[k];
  S1_L += c;
  const double sn = static_cast<double>(SN_L);
  const double s1 = static_cast<double>(S1_L);
  MOY1_L = toWhole(s1 / sn * 100);
  // In double: the square of a 32-bit sum would overflow.
  S2N1_D = S2N1_D + static_cast<double>(c) * static_cast<double>(c);
  // Divides by n, not n - 1: counts 2 and 4 give (20 - 36 / 2) / 2 = 1, kept as 100.
  const double v = (S2N1_D - s1 * s1 / sn) / sn;
  VAR1_L = toWhole(v * 100);

  drawing.entered = true;
  drawing.classe = c;
  if (c < kAxisClasses) {
    const float top = static_cast<float>(barTop(c));
    const float limit = static_cast<float>(n1moyenBottom + 20);
    // Once per counting, even when the bar would still reach the labels.
    if (limit > top) {
      // From scale 1 to 0.833, one counting takes about 167 twips of height instead of 200.
      ECHELLE_S = static_cast<float>(static_cast<double>(ECHELLE_S) / 1.2);
      drawing.rescaled = true;
    }
    drawing.drawBar = true;
  }
}

void Engine::REMISE_A_ZERO() {
  // The chosen rate is applied together with the emptying, so counts made at the old rate do not
  // stay in the histogram.
  ACTIV_I = ACT_I;
  EFFECTIF_L.assign(kInitialClasses, 0);
  TEMPS_S = 0;
  ECHELLE_S = 1.0f;
  S2N1_D = 0;
  SN_L = 0;
  S1_L = 0;
  CURSEUR_I = -1;
  drawing.pulses.clear();
  drawing.entered = false;
  drawing.classe = -1;
  drawing.rescaled = false;
  drawing.drawBar = false;
}

int Engine::startRun() {
  const int highlighted = CURSEUR_I;
  CURSEUR_I = -1;
  return highlighted;
}

Hover Engine::hover(double x) {
  Hover h;
  if (SN_L == 0) return h;
  const float u = static_cast<float>(x) / ECHHORIZ_S;
  const double left = H1_I - UNITE_I / 2.0;
  const double right = H1_I + 40 * UNITE_I + UNITE_I / 2.0;
  // Written as a negation so that a NaN position is rejected too.
  if (!(left <= u && u <= right)) return h;
  h.active = true;
  // Bar centres stand 300 units apart from 1530: u = 2200 gives 2.23, so class 2.
  std::int64_t c = toWhole((static_cast<double>(u) - H1_I) / UNITE_I);
  if (c < 0) c = 0;
  if (c >= kAxisClasses) c = kAxisClasses - 1;
  h.classe = static_cast<int>(c);
  h.effectif = effectif(c);
  if (h.classe == CURSEUR_I) return h;
  h.changed = true;
  h.previous = CURSEUR_I;
  CURSEUR_I = h.classe;
  return h;
}

std::int64_t Engine::effectif(std::int64_t c) const {
  if (c < 0 || static_cast<std::size_t>(c) >= EFFECTIF_L.size()) return 0;
  return EFFECTIF_L[static_cast<std::size_t>(c)];
}

double Engine::barTop(std::int64_t c) const {
  return POSHIST_I - static_cast<double>(ECHELLE_S) * static_cast<double>(effectif(c)) * 200;
}

double Engine::barLineX(std::int64_t c, int k) const {
  return static_cast<float>(H1_I + c * UNITE_I + k) * ECHHORIZ_S;
}

}  // namespace counting
