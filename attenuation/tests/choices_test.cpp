// Material, energy and thickness choices, the erase and the confirmation box.
#include <charconv>

#include "engine.h"
#include "window_fixture.h"
#include "figures.h"

namespace attenuation::testing {
namespace {

using fw::testing::seven;

class Choices : public WindowTest {
 protected:
  // Photons emitted: 10 stopped in 10 mm of lead.
  FenwixForm& openWithCounts() {
    writeData(322);
    FenwixForm& f = open();
    run(3);
    EXPECT_EQ(f.EMI_L, 10);
    return f;
  }
  // A picture of the set-up: the drawing without what changes with nothing.
  QImage setUp() { return shown(); }
};

// ---- materials and energies ----------------------------------------------------

TEST_F(Choices, AtStartTheShownChoicesDoNothingAndAnotherActsAtOnce) {
  FenwixForm& f = open();
  const QImage before = setUp();
  material(1);  // lead
  energy(2);    // 662 keV
  EXPECT_EQ(f.ORDRE_T, "Ecran de Plomb");
  EXPECT_EQ(seven(f.photons.XMOYEN_SP), "7.755383");
  material(0);  // copper
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Cuivre ");
  EXPECT_EQ(f.ORDRE_T, "Ecran de Cuivre");
  EXPECT_EQ(seven(f.photons.XMOYEN_SP), seven(*CALCUL_XMOYEN(" Ecran de Cuivre ", "E = 662 keV")));
  EXPECT_EQ(caption(f.EPAISSEUR), " Epaisseur  x = 10 mm ");  // rewritten, with its blank after mm
  EXPECT_EQ(f.EPAISSEUR->width(), f.ECRAN->width());
  // Only the thickness changes the drawing.
  EXPECT_EQ(setUp(), before);
  EXPECT_FALSE(f.ELEMENTS->isVisible());
  EXPECT_FALSE(f.Label33->isVisible());
}

struct EnergyRow {
  int row;
  const char *source1, *source2, *isotope;
};

class EnergyRows : public WindowTest, public ::testing::WithParamInterface<EnergyRow> {};

TEST_P(EnergyRows, SetTheSourceCaptionsAndThePath) {
  const EnergyRow& c = GetParam();
  FenwixForm& f = open();
  energy(c.row);
  EXPECT_EQ(caption(f.SOURCE1), QString::fromUtf8(c.source1));
  EXPECT_EQ(caption(f.SOURCE2), QString::fromUtf8(c.source2));
  EXPECT_EQ(caption(f.ISOTOPE), QString::fromUtf8(c.isotope));
  EXPECT_EQ(f.photons.XMOYEN_SP, *CALCUL_XMOYEN(" Ecran de Plomb ", c.source2));
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, EnergyRows,
                         ::testing::Values(EnergyRow{0, "X", "E = 100 keV", "Générateur d'X"},
                                           EnergyRow{1, "Photon", "E = 511 keV", "22Na"},
                                           EnergyRow{4, "Gamma", "E = 1173 keV", "60Co"},
                                           EnergyRow{8, "Gamma", "E = 2505 keV", "60Co"},
                                           EnergyRow{11, "Photon", "E = 20000 keV", "Accélérateur"}));

TEST_F(Choices, WithCountsAMaterialWaitsForTheAnswer) {
  FenwixForm& f = openWithCounts();
  const QImage before = setUp();
  material(3);  // water
  EXPECT_TRUE(boxShown());
  EXPECT_EQ(f.ORDRE2_T, "Ecran d'Eau");
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Plomb ");
  EXPECT_EQ(caption(f.EMISSION), " 10");
  EXPECT_EQ(setUp(), before);

  oui();
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(f.EMI_L + f.photons.INT_L + f.photons.TRA_L, 0);
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
  EXPECT_EQ(caption(f.ECRAN), " Ecran d'Eau ");
  EXPECT_EQ(seven(f.photons.XMOYEN_SP), "116.0256");
  EXPECT_TRUE(f.ORDRE2_T.isEmpty());
  EXPECT_EQ(f.ORDRE_T, "Ecran d'Eau");
  EXPECT_FALSE(f.EFFACER->isEnabled());
}

TEST_F(Choices, NonKeepsTheCountsAndTheMaterial) {
  FenwixForm& f = openWithCounts();
  material(3);
  non();
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(f.EMI_L, 10);
  EXPECT_EQ(caption(f.EMISSION), " 10");
  EXPECT_EQ(caption(f.INTERACTION), " 10");
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Plomb ");
  EXPECT_TRUE(f.ORDRE2_T.isEmpty());
  EXPECT_TRUE(f.EFFACER->isEnabled());
}

TEST_F(Choices, AConfirmedEnergyAfterAConfirmedMaterialKeepsTheMaterial) {
  FenwixForm& f = openWithCounts();
  material(0);
  oui();
  run(3);
  energy(11);
  EXPECT_TRUE(boxShown());
  EXPECT_EQ(f.ORDRE_T, "E = 20000 keV");
  oui();
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Cuivre ");
  EXPECT_EQ(caption(f.SOURCE2), "E = 20000 keV");
  EXPECT_EQ(caption(f.ISOTOPE), "Accélérateur");
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
  EXPECT_EQ(f.photons.XMOYEN_SP, *CALCUL_XMOYEN(" Ecran de Cuivre ", "E = 20000 keV"));
}

TEST_F(Choices, AMaterialAnsweredNonThenAStepConfirmedAppliesTheStepOnly) {
  FenwixForm& f = openWithCounts();
  material(2);
  non();
  step(true, 4);
  EXPECT_TRUE(boxShown());
  EXPECT_EQ(f.ORDRE_T, "AUG_2_Click");
  EXPECT_EQ(f.ECRAN_I, 10);
  oui();
  EXPECT_EQ(f.ECRAN_I, 30);
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Plomb ");
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
}

TEST_F(Choices, AWaitingMaterialGoesBeforeAWaitingEnergy) {
  FenwixForm& f = openWithCounts();
  energy(0);
  material(3);
  EXPECT_EQ(f.ORDRE_T, "E = 100 keV");
  EXPECT_EQ(f.ORDRE2_T, "Ecran d'Eau");
  oui();
  EXPECT_EQ(caption(f.ECRAN), " Ecran d'Eau ");
  EXPECT_EQ(caption(f.SOURCE2), "E = 662 keV");  // the energy was dropped
}

TEST_F(Choices, WhileTheBoxShows2505AndEffacerDoNothingAndAnotherEnergyReplaces) {
  FenwixForm& f = openWithCounts();
  energy(0);
  ASSERT_TRUE(boxShown());
  energy(8);  // 2505 keV looks at the box
  EXPECT_EQ(f.ORDRE_T, "E = 100 keV");
  user::click(f.EFFACER);
  EXPECT_EQ(f.ORDRE_T, "E = 100 keV");
  energy(5);
  EXPECT_EQ(f.ORDRE_T, "E = 1273 keV");
  EXPECT_TRUE(boxShown());
  oui();
  EXPECT_EQ(caption(f.SOURCE2), "E = 1273 keV");
}

TEST_F(Choices, WithCountsTheEnergyShownDoesNothing) {
  FenwixForm& f = openWithCounts();
  energy(2);
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(caption(f.EMISSION), " 10");
  material(1);
  EXPECT_FALSE(boxShown());
}

TEST_F(Choices, InformationsDoesNothingWhileTheBoxShows) {
  FenwixForm& f = openWithCounts();
  material(0);
  f.ENERGIES->setEnabled(false);
  user::click(f.INFORMATIONS);
  EXPECT_FALSE(f.ENERGIES->isEnabled());
  non();
  user::click(f.INFORMATIONS);
  EXPECT_TRUE(f.ENERGIES->isEnabled());
}

// ---- erase -------------------------------------------------------------------------

TEST_F(Choices, EffacerWithCountsWaitsThenOuiErases) {
  FenwixForm& f = openWithCounts();
  run(0);  // a track to erase
  user::click(f.EFFACER);
  EXPECT_TRUE(boxShown());
  EXPECT_EQ(f.ORDRE_T, "EFFACER");
  EXPECT_EQ(caption(f.EMISSION), " 11");
  oui();
  EXPECT_EQ(f.EMI_L + f.photons.INT_L + f.photons.TRA_L, 0);
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
  EXPECT_FALSE(f.EFFACER->isEnabled());
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
  EXPECT_EQ(countInRow(shown(), f.YS_I, f.XS_I + 150, f.XE_I - 15, pal(12)), 0);
  // Disabled, it takes no click until the next run.
  user::click(f.EFFACER);
  EXPECT_FALSE(boxShown());
}

TEST_F(Choices, EffacerAfterARunThatEmittedNothingErasesAtOnce) {
  FenwixForm& f = open();  // no data file
  run(3);
  ASSERT_TRUE(f.EFFACER->isEnabled());
  f.EMISSION->setCaption(QStringLiteral(" 7"));
  user::click(f.EFFACER);
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(caption(f.EMISSION), "");
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
}

// ---- thickness ------------------------------------------------------------------------

struct ThicknessCase {
  int start;
  bool increase;
  int row;
  int thickness;
  const char* caption;
  bool augmente, diminue;  // the titles enabled
};

class Thickness : public WindowTest, public ::testing::WithParamInterface<ThicknessCase> {};

TEST_P(Thickness, FromTheLists) {
  const ThicknessCase& c = GetParam();
  FenwixForm& f = open();
  reach(c.start);
  ASSERT_EQ(f.ECRAN_I, c.start);
  const float path = f.photons.XMOYEN_SP;
  step(c.increase, c.row);
  EXPECT_EQ(f.ECRAN_I, c.thickness);
  EXPECT_EQ(caption(f.EPAISSEUR), c.caption);
  EXPECT_EQ(f.AUGMENTE->isEnabled(), c.augmente);
  EXPECT_EQ(f.EPAISPLUS->isVisible(), c.augmente);
  EXPECT_EQ(f.DIMINUE->isEnabled(), c.diminue);
  EXPECT_EQ(f.EPAISMOINS->isVisible(), c.diminue);
  EXPECT_EQ(f.ECRAN->width(), f.EPAISSEUR->width());
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
  EXPECT_EQ(f.photons.XMOYEN_SP, path);  // the thickness plays no part in the model
  EXPECT_EQ(f.LE_I, c.thickness * f.ECHELLEX_I);
  EXPECT_FALSE(boxShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, Thickness,
                         ::testing::Values(ThicknessCase{10, true, 5, 60, " Epaisseur  x = 60 mm ", true, true},
                                           ThicknessCase{60, true, 5, 100, " Epaisseur  x = 100 mm ", false, true},
                                           ThicknessCase{97, true, 2, 100, " Epaisseur  x = 100 mm ", false, true},
                                           ThicknessCase{3, false, 2, 1, " Epaisseur  x = 1 mm ", true, false},
                                           ThicknessCase{2, false, 0, 1, " Epaisseur  x = 1 mm ", true, false},
                                           ThicknessCase{10, false, 3, 1, " Epaisseur  x = 1 mm ", true, false}));

TEST_F(Choices, AConfirmedStepEmptiesTheCountsAndMatchesTheWidths) {
  FenwixForm& f = openWithCounts();
  step(false, 5);
  EXPECT_TRUE(boxShown());
  EXPECT_EQ(f.ORDRE_T, "DIM_5_Click");
  EXPECT_EQ(f.ECRAN_I, 10);
  oui();
  EXPECT_EQ(f.ECRAN_I, 1);
  EXPECT_EQ(caption(f.EPAISSEUR), " Epaisseur  x = 1 mm ");
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
  EXPECT_EQ(f.ECRAN->width(), f.EPAISSEUR->width());
  EXPECT_FALSE(f.DIMINUE->isEnabled());
}

TEST_F(Choices, WhileTheBoxShowsTheTwoMillimetreRowDoesNothing) {
  FenwixForm& f = openWithCounts();
  energy(0);
  step(true, 1);
  step(false, 1);
  EXPECT_EQ(f.ORDRE_T, "E = 100 keV");
  step(false, 3);
  EXPECT_EQ(f.ORDRE_T, "DIM_1_Click");
  // The step lists stay open after a click.
  EXPECT_TRUE(f.EPAISPLUS->isVisible());
  EXPECT_TRUE(f.EPAISMOINS->isVisible());
}

TEST_F(Choices, TheScreenIsDrawnToScale) {
  FenwixForm& f = open();
  const QColor green = pal(10), grey = pal(8);
  const double above = f.YS_I - f.HE_I / 2.0;  // through the screen, clear of the collimators
  auto check = [&](int mm) {
    const QImage img = shown();
    const int w = runFrom(img, f.XE_I, above, green);
    EXPECT_GE(w, mm * f.ECHELLEX_I / 15) << mm;
    EXPECT_LE(w, mm * f.ECHELLEX_I / 15 + 2) << mm;
    // The second collimators start at the back face; the first end at the front.
    EXPECT_EQ(img.pixelColor(px(f.XE_I + f.LE_I) + 2, px(f.YS_I + 150)), grey) << mm;
    EXPECT_EQ(img.pixelColor(px(f.XE_I) - 2, px(f.YS_I + 150)), grey) << mm;
    EXPECT_EQ(img.pixelColor(px(f.XD_I) + 2, px(f.YS_I)), pal(14)) << mm;
  };
  check(10);
  reach(100);
  check(100);
  reach(1);
  check(1);
}

}  // namespace
}  // namespace attenuation::testing
