#include "engine.h"

#include <array>

namespace attenuation {

namespace {

// Mass attenuation coefficients in m²/kg; densities in g/cm³, so that
// 1 / (MU x RHO) is in mm. Columns: copper, aluminium, water, lead.
struct Material {
  std::string_view key;
  double RHO;
  int column;
};
constexpr std::array<Material, 4> kMaterials = {{
    {" Ecran de Cuivre ", 8.92, 0},
    {" Ecran d'Aluminium ", 2.7, 1},
    {" Ecran d'Eau ", 1, 2},
    {" Ecran de Plomb ", 11.35, 3},
}};

struct Point {
  std::int16_t keV;
  double mu[4];  // 0 where the material has no point
};
// Lead alone has a point at 400 keV. Lead at 20000 keV is the published
// 0.006206: water's 0.001813 had been copied into its column.
constexpr std::array<Point, 12> kTable = {{
    {100, {0.04563, 0.01701, 0.01707, 0.555}},
    {400, {0, 0, 0, 0.02323}},
    {500, {0.00836, 0.008446, 0.009687, 0.01613}},
    {600, {0.007624, 0.007801, 0.008957, 0.01248}},
    {800, {0.006605, 0.006842, 0.007866, 0.008869}},
    {1000, {0.0059, 0.006146, 0.00707, 0.007103}},
    {1500, {0.004803, 0.005007, 0.005755, 0.005222}},
    {2000, {0.004204, 0.004324, 0.00494, 0.004607}},
    {3000, {0.003599, 0.003541, 0.003969, 0.004234}},
    {6000, {0.003108, 0.002655, 0.002771, 0.004391}},
    {10000, {0.003108, 0.002318, 0.002219, 0.004972}},
    {20000, {0.003408, 0.002168, 0.001813, 0.006206}},
}};

struct Energy {
  std::string_view key;
  std::int16_t E, E1, E2;
  std::int16_t leadE1, leadE2;  // lead at 511 keV takes the line through 400 and 500
};
constexpr std::array<Energy, 12> kEnergies = {{
    {"E = 100 keV", 100, 100, 100, 100, 100},
    {"E = 511 keV", 511, 500, 600, 400, 500},
    {"E = 662 keV", 662, 600, 800, 600, 800},
    {"E = 898 keV", 898, 800, 1000, 800, 1000},
    {"E = 1173 keV", 1173, 1000, 1500, 1000, 1500},
    {"E = 1273 keV", 1273, 1000, 1500, 1000, 1500},
    {"E = 1332 keV", 1332, 1000, 1500, 1000, 1500},
    {"E = 1836 keV", 1836, 1500, 2000, 1500, 2000},
    {"E = 2505 keV", 2505, 2000, 3000, 2000, 3000},
    {"E = 6000 keV", 6000, 6000, 6000, 6000, 6000},
    {"E = 10000 keV", 10000, 10000, 10000, 10000, 10000},
    {"E = 20000 keV", 20000, 20000, 20000, 20000, 20000},
}};

double coefficient(std::int16_t keV, int column) {
  for (const Point& p : kTable) {
    if (p.keV == keV) return p.mu[column];
  }
  return 0;
}

}  // namespace

std::optional<float> CALCUL_XMOYEN(std::string_view ecran, std::string_view source2) {
  for (const Material& m : kMaterials) {
    if (ecran != m.key) continue;
    for (const Energy& e : kEnergies) {
      if (source2 != e.key) continue;
      const bool lead = m.column == 3;
      const std::int16_t E1 = lead ? e.leadE1 : e.E1;
      const std::int16_t E2 = lead ? e.leadE2 : e.E2;
      const double MU1 = coefficient(E1, m.column);
      const double MU2 = coefficient(E2, m.column);
      double MU = MU1;
      // Every interpolated pair falls with the energy; the same line serves
      // a rising pair, which the table does not hold.
      if (MU2 - MU1 != 0) MU = MU1 + (e.E - E1) / ((E2 - E1) / (MU2 - MU1));
      return static_cast<float>(1 / (MU * m.RHO));
    }
    return std::nullopt;
  }
  return std::nullopt;
}

Photon Photons::EMET_PHOTON(fw::ValueSource& source) {
  if (EMI_L == kFull) return Photon::NotEmitted;
  float value = 0;
  if (!source.VALEUR_SUIVANTE(value)) return Photon::NotEmitted;
  A_S = depth(XMOYEN_SP, value);
  ++EMI_L;
  // A depth equal to the thickness stops the photon.
  if (A_S <= ECRAN_I) {
    ++INT_L;
    return Photon::Stopped;
  }
  ++TRA_L;
  return Photon::Transmitted;
}

}  // namespace attenuation
