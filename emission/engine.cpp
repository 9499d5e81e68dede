/*
 * Turns random numbers read elsewhere into decay steps and their display texts. A waiting value
 * goes to advance, which moves the simulated clock; only when it answers Emits does a direction go
 * to emitAlpha. The free functions keep no state: clock, limit, count and source position live in
 * Engine.
 */
#include "engine.h"

#include <cmath>

#include "number_text.h"

namespace emission {

using fw::TEXTE_NOMBRE;

QString activityValueText(std::int16_t code) {
  switch (code) {
    case 5: return QStringLiteral("0.50 Bq ");
    case 1: return QStringLiteral("1.00 Bq ");
    case 2: return QStringLiteral("2.00 Bq ");
    case 4: return QStringLiteral("4.00 Bq ");
    case 8: return QStringLiteral("8.00 Bq ");
    case 16: return QStringLiteral("16.00 Bq ");
    case 32: return QStringLiteral("32.00 Bq ");
    default: return {};
  }
}

QString nombreCaption(std::int32_t count) { return kNombre + TEXTE_NOMBRE(count) + QStringLiteral(" "); }
QString tempsCaption(float t) { return kTemps + TEXTE_NOMBRE(t) + QStringLiteral(" s "); }
QString tempsCaption(std::int16_t limit) { return kTemps + TEXTE_NOMBRE(limit) + QStringLiteral(" s "); }

double roundedActivity(double a) {
  double v = std::floor(100 * a);
  if (100 * a - v >= 0.5) v = v + 1;
  return v / 100;
}

QString activityCaption(double a) {
  if (a < 100) return kActivite + TEXTE_NOMBRE(roundedActivity(a)) + QStringLiteral(" Bq ");
  return QString::fromUtf8(kActiviteMax);
}

// A value of 250 gives 1 s at code 1 and 1/32 s at code 32. At code 5 the division gives 0.2 s,
// and the factor of ten makes it 2 s.
double waitingTime(double x, std::int16_t activity) {
  double dt = x / 250 / activity;
  if (activity == 5) dt = dt * 10;
  return dt;
}

double pauseFor(double dt) {
  double p = dt;
  if (p > 5) p = 5;
  if (p < 0.01) p = 0.01;
  return p;
}

float displayedTime(float T) {
  if (T >= 100) return std::floor(T);
  if (T >= 10) return std::floor(10 * T) / 10;
  return std::floor(100 * T) / 100;
}

Engine::Advance Engine::advance(double x) {
  dt = waitingTime(x, ACTIVITE_I);
  TEMPS_S = static_cast<float>(static_cast<double>(TEMPS_S) + dt);
  if (TEMPS_S < static_cast<float>(TEMPS_I)) return Advance::Emits;
  // The clock stops exactly on the limit, while dt keeps the uncut wait.
  TEMPS_S = TEMPS_I;
  return Advance::AtLimit;
}

void Engine::emitAlpha(double theta) {
  const double r = R();
  // Screen ordinates grow downward, so the sine is subtracted to make positive angles point up.
  Y1_S = static_cast<float>(CENTRE_Y_I - r * std::sin(theta));
  X1_S = static_cast<float>(CENTRE_X_I + r * std::cos(theta));
  COMPTAGE_L = COMPTAGE_L + 1;
}

}  // namespace emission
