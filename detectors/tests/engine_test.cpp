#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine.h"
#include "memory_source.h"
#include "figures.h"

namespace holqua {
namespace {

using fw::testing::VectorSource;

using fw::testing::seven;

const char* const kMaterials[] = {kEau, kArgon, kNaI, kGermanium, kSilicium};

// ---- the mean free path ----------------------------------------------------------

// One model through every call, in order: some rows read what the row
// before left (DIFFERENCE_S is written only by rows that interpolate).
TEST(Model, MeanFreePathsInTheWrittenArithmetic) {
  struct Case {
    const char* ecran;
    const char* source2;
    const char* xmoyen;
  } cases[] = {
      {kNaI, " E = 1173 keV", "49.82747"},  // the start state
      {kEau, " E = 100 keV", "58.58231"},
      {kEau, " E = 511 keV", "104.094"},
      // 49.15222 if MU were carried in double: MU is single, operation by operation.
      {kGermanium, " E = 2505 keV", "49.15221"},
      {kArgon, " E = 1173 keV", "11888.46"},
      {kArgon, " E = 10000 keV", "26153.64"},
      {kArgon, " E = 6000 keV", "24044.47"},
      {kSilicium, " E = 20000 keV", "176.7421"},
  };
  Model m;
  for (const Case& c : cases) {
    m.CALCUL_XMOYEN(c.ecran, c.source2);
    EXPECT_EQ(seven(m.XMOYEN_S), c.xmoyen) << c.ecran << c.source2;
  }
}

// Every cell of the coefficient table reaches some mean free path, so every
// pair of keys is pinned: a slip in any one coefficient shows here. Worked
// out apart from the code in the written arithmetic; argon at 6000 keV from
// 0.02666.
TEST(Model, MeanFreePathOfEveryDetectorAtEveryEnergy) {
  // mm, by row of ENERG; columns in the order of kMaterials.
  const char* const expected[11][5] = {
      // water     argon       NaI         germanium   silicon
      {"58.58231", "3146.91", "1.641443", "3.383093", "22.55585"},  // 100 keV
      {"104.094", "8126.108", "29.14784", "22.9951", "47.63824"},   // 511
      {"133.7621", "10514.51", "43.09183", "30.72006", "61.41195"}, // 898
      {"151.1858", "11888.46", "49.82747", "34.89016", "69.41606"}, // 1173
      {"157.4305", "12376.18", "52.07318", "36.33824", "72.26945"}, // 1273
      {"161.4068", "12686.61", "53.51162", "37.26059", "74.08579"}, // 1332
      {"192.0374", "14986.53", "62.96111", "43.7303", "87.72227"},  // 1836
      {"224.7714", "17210.71", "69.65513", "49.15221", "101.4061"}, // 2505
      {"360.8806", "24044.47", "78.14154", "60.14025", "148.2149"}, // 6000
      {"450.6535", "26153.64", "73.18817", "59.22557", "168.5249"}, // 10000
      {"551.572", "26132.31", "62.13901", "52.96568", "176.7421"},  // 20000
  };
  for (int e = 0; e < 11; ++e) {
    for (int d = 0; d < 5; ++d) {
      Model m;
      m.CALCUL_XMOYEN(kMaterials[d], kEnergyCaptions[e]);
      EXPECT_EQ(seven(m.XMOYEN_S), expected[e][d]) << kMaterials[d] << kEnergyCaptions[e];
    }
  }
}

TEST(Model, InterpolatingRowsWriteTheDifferenceTheOthersKeepIt) {
  Model m;
  m.CALCUL_XMOYEN(kGermanium, " E = 2505 keV");
  const float difference = 2505.7f - 2000.0f;
  EXPECT_EQ(m.DIFFERENCE_S, difference);
  EXPECT_EQ(m.ENERGIE1_S, 2000.0f);
  EXPECT_EQ(m.ENERGIE2_S, 3000.0f);
  EXPECT_EQ(m.MUsurRHO1_S, 0.004087f);
  EXPECT_EQ(m.MUsurRHO2_S, 0.003525f);
  m.CALCUL_XMOYEN(kSilicium, " E = 20000 keV");
  EXPECT_EQ(m.DIFFERENCE_S, difference);
  EXPECT_EQ(m.ENERGIE0_S, 20000.0f);
  EXPECT_EQ(m.MUsurRHO1_S, m.MUsurRHO2_S);
  EXPECT_EQ(seven(m.XMOYEN_S), "176.7421");
}

TEST(Model, TheSameEnergyInAnotherMaterialTakesThatMaterialsColumn) {
  Model m;
  m.CALCUL_XMOYEN(kNaI, " E = 1173 keV");
  m.CALCUL_XMOYEN(kArgon, " E = 1173 keV");
  EXPECT_EQ(seven(m.XMOYEN_S), "11888.46");
  m.CALCUL_XMOYEN(kNaI, " E = 1173 keV");
  EXPECT_EQ(seven(m.XMOYEN_S), "49.82747");
}

// Every pair of keys gives a finite positive length, and an interpolated
// coefficient lies between the two tabulated ones around it.
TEST(Model, EveryKeyPairInterpolatesBetweenItsNeighbours) {
  for (const char* material : kMaterials) {
    for (const char* energy : kEnergyCaptions) {
      Model m;
      m.CALCUL_XMOYEN(material, energy);
      EXPECT_TRUE(std::isfinite(m.XMOYEN_S) && m.XMOYEN_S > 0) << material << energy;
      EXPECT_LE(m.MUsurRHO2_S, m.MUsurRHO1_S) << material << energy;
      EXPECT_LE(m.ENERGIE1_S, m.ENERGIE0_S) << material << energy;
      EXPECT_LE(m.ENERGIE0_S, m.ENERGIE2_S) << material << energy;
    }
  }
}

// Argon's coefficient falls from 100 keV to 10000 keV: its mean free path grows
// along the column, 6000 keV included.
TEST(Model, ArgonsMeanFreePathGrowsWithEnergyUpTo10000keV) {
  float previous = 0;
  for (int i = 0; i <= 9; ++i) {
    Model m;
    m.CALCUL_XMOYEN(kArgon, kEnergyCaptions[i]);
    EXPECT_GT(m.XMOYEN_S, previous) << kEnergyCaptions[i];
    previous = m.XMOYEN_S;
  }
  Model at100;
  at100.CALCUL_XMOYEN(kArgon, " E = 100 keV");
  EXPECT_EQ(seven(at100.XMOYEN_S), "3146.91");
}

TEST(Model, CaptionsMatchExactlyBlanksIncluded) {
  Model m;
  m.CALCUL_XMOYEN(kNaI, " E = 1173 keV");
  const Model before = m;
  // An unknown energy keeps the last row; the material still applies.
  m.CALCUL_XMOYEN(kNaI, "E = 100 keV");
  EXPECT_EQ(m.ENERGIE0_S, before.ENERGIE0_S);
  EXPECT_EQ(m.XMOYEN_S, before.XMOYEN_S);
  m.CALCUL_XMOYEN(kEau, " E = 100 keV ");
  EXPECT_EQ(m.ENERGIE0_S, before.ENERGIE0_S);
  EXPECT_NE(m.XMOYEN_S, before.XMOYEN_S);  // the water column at 1173 keV
  // An unknown detector changes nothing.
  Model n = before;
  n.CALCUL_XMOYEN("Détecteur NaI", " E = 100 keV");
  EXPECT_EQ(n.XMOYEN_S, before.XMOYEN_S);
  EXPECT_EQ(n.ENERGIE0_S, before.ENERGIE0_S);
}

// ---- the photon rule -------------------------------------------------------------

TEST(Photons, DepthIsTheValueInMeanFreePathsOf250) {
  struct Case {
    const char* ecran;
    const char* source2;
    float value;
    const char* depth;
    bool interacts;
  } cases[] = {
      {kNaI, " E = 1173 keV", 150, "29.89648", true},
      {kNaI, " E = 1173 keV", 151, "30.09579", false},
      {kNaI, " E = 1173 keV", 250, "49.82747", false},
      {kEau, " E = 100 keV", 128.025f, "30", true},  // exactly the thickness
      {kEau, " E = 100 keV", 128.0251f, "30.00002", false},
      {kNaI, " E = 1173 keV", 0, "0", true},
  };
  for (const Case& c : cases) {
    Model m;
    m.CALCUL_XMOYEN(c.ecran, c.source2);
    Photons p;
    VectorSource s({c.value});
    const Photon r = p.EMET_PHOTON(s, m.XMOYEN_S, 30);
    EXPECT_EQ(seven(p.A_S), c.depth) << c.value;
    EXPECT_EQ(r, c.interacts ? Photon::Interacted : Photon::Passed) << c.value;
    EXPECT_EQ(p.EMI_L, 1);
    EXPECT_EQ(p.INT_L, c.interacts ? 1 : 0);
  }
}

TEST(Photons, ADepthEqualToTheThicknessInteracts) {
  Model m;
  m.CALCUL_XMOYEN(kEau, " E = 100 keV");
  Photons p;
  VectorSource s({128.025f});
  p.EMET_PHOTON(s, m.XMOYEN_S, 30);
  EXPECT_EQ(p.A_S, 30.0f);
  EXPECT_TRUE(p.within(30));
  EXPECT_FALSE(p.within(29));
}

TEST(Photons, CountsAccumulateAndALostFileCountsNothing) {
  Model m;
  m.CALCUL_XMOYEN(kNaI, " E = 1173 keV");
  Photons p;
  VectorSource s({150, 151});
  for (int i = 0; i < 100; ++i) p.EMET_PHOTON(s, m.XMOYEN_S, 30);
  EXPECT_EQ(p.EMI_L, 100);
  EXPECT_EQ(p.INT_L, 50);

  VectorSource empty({});
  const float depth = p.A_S;
  EXPECT_EQ(p.EMET_PHOTON(empty, m.XMOYEN_S, 30), Photon::Lost);
  EXPECT_EQ(p.EMI_L, 100);
  EXPECT_EQ(p.INT_L, 50);
  EXPECT_EQ(p.A_S, depth);

  p.clear();
  EXPECT_EQ(p.EMI_L, 0);
  EXPECT_EQ(p.INT_L, 0);
}

TEST(Photons, CountsStopAtTheirLargestValue) {
  Photons p;
  p.EMI_L = p.INT_L = std::numeric_limits<std::int32_t>::max();
  VectorSource s({1});
  EXPECT_EQ(p.EMET_PHOTON(s, 50, 30), Photon::Interacted);
  EXPECT_EQ(p.EMI_L, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(p.INT_L, std::numeric_limits<std::int32_t>::max());
}

// The thinnest and thickest slabs.
TEST(Photons, ThicknessLimits) {
  Photons p;
  VectorSource s({250});
  p.EMET_PHOTON(s, 1, 1);  // depth 1 mm in 1 mm
  EXPECT_EQ(p.INT_L, 1);
  p.EMET_PHOTON(s, 100.0001f, 100);
  EXPECT_EQ(p.INT_L, 1);
}

}  // namespace
}  // namespace holqua
