#include "engine.h"

#include <array>
#include <limits>

namespace holqua {

namespace {

struct Material {
  const char* caption;
  double RHO;  // g/cm3
  int column;  // in kCoefficients
};

// In the order they are tested.
constexpr std::array<Material, 5> kMaterials = {{
    {kEau, 1, 0},
    {kArgon, 0.00156, 1},
    {kNaI, 3.67, 2},
    {kGermanium, 5.35, 3},
    {kSilicium, 2.42, 4},
}};

constexpr std::array<float, 11> kTabulated = {100, 500, 600, 800, 1000, 1500, 2000, 3000, 6000, 10000, 20000};

// Mass attenuation coefficients at the tabulated energies: water, NaI,
// germanium and silicon in m2/kg, argon in cm2/g (ten times larger, for its
// density is given as it is). Argon at 6000 keV is 0.02666, between its
// neighbours 0.03384 and 0.02451.
constexpr float kCoefficients[11][5] = {
    // EAU      Argon     NaI       GERMANIUM  SILICIUM
    {0.01707f, 0.2037f, 0.166f, 0.05525f, 0.01832f},          // 100
    {0.009687f, 0.07957f, 0.009488f, 0.008212f, 0.008748f},   // 500
    {0.008957f, 0.07334f, 0.008217f, 0.007453f, 0.008077f},   // 600
    {0.007866f, 0.06419f, 0.006751f, 0.006427f, 0.007082f},   // 800
    {0.00707f, 0.05761f, 0.005878f, 0.005728f, 0.006361f},    // 1000
    {0.005755f, 0.04696f, 0.004696f, 0.004658f, 0.005183f},   // 1500
    {0.00494f, 0.04073f, 0.004148f, 0.004087f, 0.00448f},     // 2000
    {0.003969f, 0.03384f, 0.003681f, 0.003525f, 0.003679f},   // 3000
    {0.002771f, 0.02666f, 0.003487f, 0.003108f, 0.002788f},   // 6000
    {0.002219f, 0.02451f, 0.003723f, 0.003156f, 0.002452f},   // 10000
    {0.001813f, 0.02453f, 0.004385f, 0.003529f, 0.002338f},   // 20000
};

struct EnergyRow {
  float E0, E1, E2;  // keV: the energy and the tabulated pair around it
};

constexpr std::array<EnergyRow, 11> kEnergies = {{
    {100, 100, 100},
    {511, 500, 600},
    {898, 800, 1000},
    {1173.24f, 1000, 1500},
    {1273, 1000, 1500},
    {1332.5f, 1000, 1500},
    {1836, 1500, 2000},
    {2505.7f, 2000, 3000},
    {6000, 6000, 6000},
    {10000, 10000, 10000},
    {20000, 20000, 20000},
}};

float coefficient(float energy, int column) {
  for (std::size_t i = 0; i < kTabulated.size(); ++i) {
    if (kTabulated[i] == energy) return kCoefficients[i][column];
  }
  return 0;  // every row names tabulated energies
}

}  // namespace

void Model::CALCUL_XMOYEN(const std::string& ecran, const std::string& source2) {
  const Material* m = nullptr;
  for (const Material& x : kMaterials) {
    if (ecran == x.caption) {
      m = &x;
      break;
    }
  }
  if (!m) return;
  const double RHO = m->RHO;

  for (std::size_t r = 0; r < kEnergies.size(); ++r) {
    if (source2 == kEnergyCaptions[r]) {
      ENERGIE0_S = kEnergies[r].E0;
      ENERGIE1_S = kEnergies[r].E1;
      MUsurRHO1_S = coefficient(ENERGIE1_S, m->column);
      ENERGIE2_S = kEnergies[r].E2;
      MUsurRHO2_S = coefficient(ENERGIE2_S, m->column);
      break;
    }
  }

  // Single operands, each operation rounded to single, in the written form.
  const float d = MUsurRHO2_S - MUsurRHO1_S;
  float MU = MUsurRHO1_S;
  if (d != 0) {
    const float S = (ENERGIE2_S - ENERGIE1_S) / d;
    DIFFERENCE_S = ENERGIE0_S - ENERGIE1_S;
    MU = MUsurRHO1_S + DIFFERENCE_S / S;
  }
  XMOYEN_S = static_cast<float>(1 / (static_cast<double>(MU) * RHO));
}

namespace {
// The counts stop at their largest value rather than wrap round.
void countUp(std::int32_t& n) {
  if (n < std::numeric_limits<std::int32_t>::max()) ++n;
}
}  // namespace

Photon Photons::EMET_PHOTON(fw::ValueSource& source, float XMOYEN_S, std::int16_t ECRAN_I) {
  float value = 0;
  if (!source.VALEUR_SUIVANTE(value)) return Photon::Lost;
  A_S = value;
  // A value of 250 stands for one mean free path.
  A_S = XMOYEN_S * A_S / 250;
  countUp(EMI_L);
  if (!within(ECRAN_I)) return Photon::Passed;
  countUp(INT_L);
  return Photon::Interacted;
}

}  // namespace holqua
