/*
 * Works out each new value of the mean in tenths, with the visibility of the increase and decrease
 * controls, and looks up the simulation origins and theoretical titles. Nothing here keeps state:
 * the caller passes in the current value and stores what comes back. An empty result stands for an
 * invalid row.
 */
#include "settings.h"

namespace mobrin {

namespace {

constexpr std::array<SimulationOrigin, 4> kOrigins{{
    {Origin::EXPERIENCE, " Histogramme des comptages ",
     " Histogramme des comptages crées par simulation "},
    {Origin::ASSOCIATIONS1, " Histogramme de la somme de 2 comptages successifs ",
     " Histogramme de la somme de deux comptages en simulation "},
    {Origin::ASSOCIATIONS2, " Histogramme de la 1/2 somme ",
     " Histogramme de la 1/2 somme de deux comptages en simulation "},
    {Origin::ASSOCIATIONS3, " Histogramme de la somme - le comptage suivant ",
     " Histogramme de la somme - le comptage suivant en simulation "},
}};

bool validRow(int row) { return row >= 0 && row < 8; }

}  // namespace

// Dividing by 10.0 keeps the tenths an integer division would drop: 15 gives 1.5, not 1.
float meanOf(int TEMPS_I) { return static_cast<float>(TEMPS_I / 10.0); }

std::optional<MeanChange> stepUp(int TEMPS_I, int row) {
  if (!validRow(row)) return std::nullopt;
  MeanChange c;
  c.TEMPS_I = TEMPS_I + kSteps[row];
  c.decrease = Visibility::Show;
  // From 1650, row 6 (+100) gives 1750, held at 1700, a mean of 170.0. Below the bound, increase
  // stays at Keep.
  if (c.TEMPS_I >= kTempsMax) {
    c.TEMPS_I = kTempsMax;
    c.increase = Visibility::Hide;
  }
  c.TEMPS_S = meanOf(c.TEMPS_I);
  return c;
}

std::optional<MeanChange> stepDown(int TEMPS_I, int row) {
  if (!validRow(row)) return std::nullopt;
  MeanChange c;
  c.TEMPS_I = TEMPS_I - kSteps[row];
  // From 90, row 6 (-100) gives -10, raised to 1, a mean of 0.1.
  if (c.TEMPS_I <= kTempsMin) {
    c.TEMPS_I = kTempsMin;
    c.decrease = Visibility::Hide;
  }
  c.increase = Visibility::Show;
  c.TEMPS_S = meanOf(c.TEMPS_I);
  return c;
}

std::optional<MeanChange> setDirect(int row) {
  if (!validRow(row)) return std::nullopt;
  MeanChange c;
  c.TEMPS_I = kDirectValues[row];
  c.TEMPS_S = meanOf(c.TEMPS_I);
  c.increase = Visibility::Show;
  // Row 0 is the minimum itself. The largest direct value, 490, is below kTempsMax, so increase
  // needs no such test.
  c.decrease = c.TEMPS_I == kTempsMin ? Visibility::Hide : Visibility::Show;
  return c;
}

std::optional<SimulationOrigin> simulationOrigin(int row) {
  if (row < 0 || row >= static_cast<int>(kOrigins.size())) return std::nullopt;
  return kOrigins[row];
}

const char* theoreticalTitle(Origin o) {
  if (o == Origin::POISSON) return " Histogramme théorique calculé avec POISSON ";
  if (o == Origin::GAUSS) return " Histogramme théorique calculé avec GAUSS ";
  return "";
}

}  // namespace mobrin
