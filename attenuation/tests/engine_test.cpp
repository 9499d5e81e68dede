/*
 * Checks the model without a window: the mean free path looked up from two captions, and the
 * photon rule fed from values held in memory. The photon tests first set XMOYEN_SP and ECRAN_I,
 * because EMET_PHOTON turns each value into a depth with the one and compares it with the other.
 * That depth is value * XMOYEN_SP / 250, and a photon stops when it is not beyond the thickness.
 * Counts and the last depth stay in the Photons object between calls, so the order of the values
 * matters.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "memory_source.h"
#include "figures.h"

namespace attenuation {
namespace {

using Values = fw::testing::VectorSource;

using fw::testing::seven;

// The two keys are the window's captions, blanks included. The path in mm is kept as text, because
// a comparison of printed figures shows a small slip in the arithmetic that a tolerance would
// hide.
struct MeanFreePath {
  const char* ecran;
  const char* source2;
  const char* xmoyen;
};

class MeanFreePathTest : public ::testing::TestWithParam<MeanFreePath> {};

TEST_P(MeanFreePathTest, FromTheTwoCaptions) {
  const MeanFreePath& c = GetParam();
  const auto x = CALCUL_XMOYEN(c.ecran, c.source2);
  // The result is empty for an unknown caption, so this must stop the test before the value is
  // read.
  ASSERT_TRUE(x.has_value());
  EXPECT_EQ(seven(*x), c.xmoyen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeanFreePathTest,
    ::testing::Values(
        MeanFreePath{" Ecran de Plomb ", "E = 662 keV", "7.755383"},  // the start state
        MeanFreePath{" Ecran de Plomb ", "E = 100 keV", "0.1587491"},
        // The line through 400 and 500 keV; RHO in single would give 5.740160.
        MeanFreePath{" Ecran de Plomb ", "E = 511 keV", "5.740161"},
        // Lead's own coefficient at 20 MeV: thinner than at 10 MeV no longer.
        MeanFreePath{" Ecran de Plomb ", "E = 20000 keV", "14.19686"},
        MeanFreePath{" Ecran de Cuivre ", "E = 6000 keV", "36.07066"},
        MeanFreePath{" Ecran de Cuivre ", "E = 10000 keV", "36.07066"},
        MeanFreePath{" Ecran de Cuivre ", "E = 1173 keV", "20.30774"},
        MeanFreePath{" Ecran de Cuivre ", "E = 1273 keV", "21.14824"},
        MeanFreePath{" Ecran de Cuivre ", "E = 1332 keV", "21.67758"},
        MeanFreePath{" Ecran d'Aluminium ", "E = 100 keV", "21.77368"},
        MeanFreePath{" Ecran d'Eau ", "E = 662 keV", "116.0256"},
        MeanFreePath{" Ecran d'Eau ", "E = 20000 keV", "551.572"}));

// Every cell of the coefficient table, through the path it gives: a slip of
// one digit in any coefficient shows in at least one of these.
struct EnergyRow {
  // The energy key, then the path in each material. The order of the columns is tied by hand to
  // the captions in the test's `cells`.
  const char* source2;
  const char* copper;
  const char* lead;
  const char* aluminium;
  const char* water;
};

// Twelve energies by four materials give 48 paths. The message names both keys, so a failure
// points to one cell of the table.
TEST(MeanFreePath, EveryMaterialAtEveryEnergy) {
  const EnergyRow rows[] = {
      {"E = 100 keV", "2.456884", "0.1587491", "21.77368", "58.58231"},
      {"E = 511 keV", "13.54114", "5.740161", "44.22306", "104.094"},
      {"E = 662 keV", "15.34017", "7.755383", "49.3583", "116.0256"},
      {"E = 898 keV", "17.90985", "11.00818", "56.97164", "133.7621"},
      {"E = 1173 keV", "20.30774", "13.6552", "64.39089", "151.1714"},
      {"E = 1273 keV", "21.14824", "14.50068", "67.04621", "157.4305"},
      {"E = 1332 keV", "21.67758", "15.05048", "68.71812", "161.3726"},
      {"E = 1836 keV", "25.47627", "18.32207", "81.43545", "192.0374"},
      {"E = 2505 keV", "28.75679", "19.93958", "94.27577", "224.737"},
      {"E = 6000 keV", "36.07066", "20.06507", "139.4992", "360.8806"},
      {"E = 10000 keV", "36.07066", "17.72038", "159.7801", "450.6534"},
      {"E = 20000 keV", "32.89543", "14.19686", "170.835", "551.572"},
  };
  for (const EnergyRow& r : rows) {
    const std::pair<const char*, const char*> cells[] = {{" Ecran de Cuivre ", r.copper},
                                                         {" Ecran de Plomb ", r.lead},
                                                         {" Ecran d'Aluminium ", r.aluminium},
                                                         {" Ecran d'Eau ", r.water}};
    for (const auto& [ecran, xmoyen] : cells) {
      const auto x = CALCUL_XMOYEN(ecran, r.source2);
      ASSERT_TRUE(x.has_value()) << ecran << r.source2;
      EXPECT_EQ(seven(*x), xmoyen) << ecran << r.source2;
    }
  }
}

// Needs no expected figures, so it still guards the keys and the sign when coefficients are
// changed on purpose. A zero or infinite path would make the depths meaningless.
TEST(MeanFreePath, EveryPairOfKeysGivesAPositivePath) {
  const char* materials[] = {" Ecran de Cuivre ", " Ecran d'Aluminium ", " Ecran d'Eau ", " Ecran de Plomb "};
  const char* energies[] = {"E = 100 keV",  "E = 511 keV",  "E = 662 keV",  "E = 898 keV",
                            "E = 1173 keV", "E = 1273 keV", "E = 1332 keV", "E = 1836 keV",
                            "E = 2505 keV", "E = 6000 keV", "E = 10000 keV", "E = 20000 keV"};
  for (const char* m : materials) {
    for (const char* e : energies) {
      const auto x = CALCUL_XMOYEN(m, e);
      ASSERT_TRUE(x.has_value()) << m << e;
      EXPECT_TRUE(std::isfinite(*x) && *x > 0) << m << e;
    }
  }
}

// The expected order is 20.07, 17.72 and 14.20 mm. Copper doesn't behave so between 6 and 10 MeV,
// where its path is the same.
TEST(MeanFreePath, LeadThinsAsTheEnergyFallsAbove3MeV) {
  // With lead's coefficients rising from 3 to 20 MeV the path shortens.
  const float at6 = *CALCUL_XMOYEN(" Ecran de Plomb ", "E = 6000 keV");
  const float at10 = *CALCUL_XMOYEN(" Ecran de Plomb ", "E = 10000 keV");
  const float at20 = *CALCUL_XMOYEN(" Ecran de Plomb ", "E = 20000 keV");
  EXPECT_GT(at6, at10);
  EXPECT_GT(at10, at20);
}

TEST(MeanFreePath, CaptionsAreComparedExactly) {
  // The caption keys keep their blanks: a key without them matches nothing.
  EXPECT_FALSE(CALCUL_XMOYEN("Ecran de Plomb", "E = 662 keV").has_value());
  // The blanks differ between the keys: the material has one at each end, the energy none in
  // front. The last check shows that an energy near a known one isn't interpolated.
  EXPECT_FALSE(CALCUL_XMOYEN(" Ecran de Plomb ", " E = 662 keV").has_value());
  EXPECT_FALSE(CALCUL_XMOYEN(" Ecran de Plomb ", "E = 663 keV").has_value());
}

// ---- the photon rule ------------------------------------------------------

class PhotonTest : public ::testing::Test {
 protected:
  Photons p;
  void SetUp() override {
    // The path and the thickness must be set before the first photon, as the rule reads both.
    p.XMOYEN_SP = *CALCUL_XMOYEN(" Ecran de Plomb ", "E = 662 keV");
    p.ECRAN_I = 10;
  }
};

struct DepthCase {
  float value;
  const char* depth;
  Photon outcome;
};

class DepthTest : public ::testing::TestWithParam<DepthCase> {};

// One value, one photon: checks the outcome and the depth it was decided on.
TEST_P(DepthTest, AgainstTenMillimetresOfLead) {
  Photons p;
  p.XMOYEN_SP = *CALCUL_XMOYEN(" Ecran de Plomb ", "E = 662 keV");
  p.ECRAN_I = 10;
  Values v({GetParam().value});
  EXPECT_EQ(p.EMET_PHOTON(v), GetParam().outcome);
  EXPECT_EQ(seven(p.A_S), GetParam().depth);
}

// Neighbouring values on either side of the 10 mm face: 322 * 7.755383 / 250 = 9.989 stops and 323
// gives 10.020, which crosses.
INSTANTIATE_TEST_SUITE_P(
    Values, DepthTest,
    ::testing::Values(DepthCase{322, "9.988934", Photon::Stopped}, DepthCase{323, "10.01995", Photon::Transmitted}));

// The limit belongs to the screen. The first value gives exactly 10 in single precision and stops;
// the second, the smallest step above it written here, lands just past 10 and crosses.
TEST_F(PhotonTest, ADepthOfExactlyTheThicknessStops) {
  Values v({322.35675f, 322.3568f});
  EXPECT_EQ(p.EMET_PHOTON(v), Photon::Stopped);
  EXPECT_EQ(p.A_S, 10.0f);
  EXPECT_EQ(p.EMET_PHOTON(v), Photon::Transmitted);
  EXPECT_GT(p.A_S, 10.0f);
}

TEST_F(PhotonTest, CountsAddUpOverPhotons) {
  // Ten photons from four values: the source starts again at its end, so the list is used twice
  // and then 322 and 323 once more. That makes five stops and five crossings.
  Values v({322, 323, 100, 1000});
  for (int i = 0; i < 10; ++i) p.EMET_PHOTON(v);
  EXPECT_EQ(p.EMI_L, 10);
  EXPECT_EQ(p.INT_L, 5);  // 322 and 100 stop, 323 and 1000 cross
  EXPECT_EQ(p.TRA_L, 5);
  p.zero();
  EXPECT_EQ(p.EMI_L + p.INT_L + p.TRA_L, 0);
}

// A failed read must leave no trace. The count stays at 1 and A_S keeps the depth of the last real
// photon.
TEST_F(PhotonTest, ALostFileCountsNothingAndKeepsTheLastDepth) {
  Values one({322});
  p.EMET_PHOTON(one);
  const float last = p.A_S;
  Values none({});
  EXPECT_EQ(p.EMET_PHOTON(none), Photon::NotEmitted);
  EXPECT_EQ(p.EMI_L, 1);
  EXPECT_EQ(p.A_S, last);
}

TEST_F(PhotonTest, FullCountsStopCounting) {
  // At the ceiling the photon is refused before it is counted, so no counter can overflow. The
  // value 1 would be readable and would stop in the screen, which shows that the refusal comes
  // from the counts.
  p.EMI_L = Photons::kFull;
  p.INT_L = Photons::kFull;
  Values v({1});
  EXPECT_EQ(p.EMET_PHOTON(v), Photon::NotEmitted);
  EXPECT_EQ(p.EMI_L, Photons::kFull);
}

TEST_F(PhotonTest, TheShareTransmittedFollowsTheExponentialLaw) {
  // Values spread evenly over the exponential law of mean 250: the share
  // crossing x mm is exp(-x / XMOYEN_SP) within the spread of 20000 values.
  std::vector<float> values;
  const int n = 20000;
  // The half keeps the logarithm away from zero: the first term is -250 * ln(0.5 / 20000), about
  // 2649, rather than infinite.
  for (int i = 0; i < n; ++i) values.push_back(static_cast<float>(-250.0 * std::log((i + 0.5) / n)));
  Values v(values);
  for (int i = 0; i < n; ++i) p.EMET_PHOTON(v);
  // exp(-10 / 7.755383) is about 0.2754, so some 5509 of the 20000 photons cross. The tolerance of
  // 0.001 allows 20 photons either way.
  const double expected = std::exp(-10.0 / p.XMOYEN_SP);
  EXPECT_NEAR(double(p.TRA_L) / n, expected, 1e-3);
}

}  // namespace
}  // namespace attenuation
