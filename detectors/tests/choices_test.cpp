// Detector, energy and thickness choices, the erase, and the confirmation box.
#include <algorithm>

#include "number_text.h"
#include "window_fixture.h"

namespace holqua::testing {
namespace {

TEST_F(HolquaTest, WithoutCountsADetectorChoiceActsAtOnce) {
  data("150");
  open();
  detector(3);  // argon
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(caption("ECRAN"), utf8(kArgon));
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 30 mm ");
  EXPECT_DOUBLE_EQ(f->ECRAN->width(), f->EPAISSEUR->width());
  // The wider of the two captions.
  EXPECT_DOUBLE_EQ(f->ECRAN->width(), std::max(tk::textWidth(f->ECRAN->font(), utf8(kArgon)),
                                               tk::textWidth(f->EPAISSEUR->font(), " Epaisseur  x = 30 mm ")));
  EXPECT_EQ(fw::TEXTE_NOMBRE(f->model.XMOYEN_S), " 11888.46");
  EXPECT_EQ(f->ORDRE_T, "");
  EXPECT_FALSE(f->ELEMENTS->isVisible());
  EXPECT_FALSE(f->Label34->isVisible());
  EXPECT_EQ(f->ELEMENTS->listIndex(), -1);
}

TEST_F(HolquaTest, ChoosingWhatIsShownDoesNothing) {
  data("150");
  open();
  for (bool counts : {false, true}) {
    if (counts) run(0);
    const QString emission = caption("EMISSION");
    f->surface().line(10, 10, 500, 10, tk::paletteColor(12));  // a mark a redraw would wipe
    detector(0);  // NaI, shown
    energy(3);    // 1173 keV, shown
    EXPECT_FALSE(f->ATTENTION.box->isVisible()) << counts;
    EXPECT_FALSE(f->ELEMENTS->isVisible());
    EXPECT_FALSE(f->ENERG->isVisible());
    EXPECT_EQ(caption("EMISSION"), emission);
    EXPECT_EQ(drawn(100, 10), tk::paletteColor(12)) << counts;
  }
}

TEST_F(HolquaTest, WithCountsAnEnergyWaitsForTheAnswer) {
  data("150");
  open();
  run(0);
  const QColor track = drawn(f->XE_I + 30, f->YS_I);
  energy(2);  // 898 keV
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->ORDRE_T, "E = 898 keV");
  EXPECT_EQ(caption("SOURCE2"), " E = 1173 keV");
  EXPECT_EQ(caption("EMISSION"), " 1");
  EXPECT_EQ(drawn(f->XE_I + 30, f->YS_I), track);
  user::click(f->OUI);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->photons.EMI_L, 0);
  EXPECT_EQ(f->photons.INT_L, 0);
  EXPECT_EQ(caption("EMISSION"), "");
  EXPECT_EQ(caption("INTERACTION"), "");
  EXPECT_EQ(caption("SOURCE1"), "Gamma");
  EXPECT_EQ(caption("SOURCE2"), " E = 898 keV");
  EXPECT_EQ(caption("ISOTOPE"), "88Y");
  EXPECT_EQ(f->model.ENERGIE0_S, 898.0f);
  EXPECT_FALSE(f->EFFACER->isEnabled());
  EXPECT_EQ(f->ORDRE_T, "");
  EXPECT_NE(drawn(f->XE_I + 30, f->YS_I), tk::paletteColor(12));
}

TEST_F(HolquaTest, AConfirmedAcceleratorIsWrittenInLowerCase) {
  data("150");
  open();
  energy(9);  // 10000 keV, no counts
  EXPECT_EQ(caption("ISOTOPE"), utf8("Accélérateur"));
  EXPECT_EQ(caption("SOURCE1"), "Photons");
  for (int row : {8, 10, 9}) {
    run(0);
    energy(row);
    ASSERT_TRUE(f->ATTENTION.box->isVisible()) << row;
    user::click(f->OUI);
    EXPECT_EQ(caption("ISOTOPE"), utf8("accélérateur")) << row;
  }
}

TEST_F(HolquaTest, NonKeepsEverythingAndTheStaleOrderNeverRuns) {
  data("150");
  open();
  run(0);
  detector(1);  // germanium, deferred
  EXPECT_EQ(f->ORDRE_T, utf8("Détecteur au GERMANIUM"));
  user::click(f->NON);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(caption("ECRAN"), utf8(kNaI));
  EXPECT_EQ(caption("EMISSION"), " 1");
  EXPECT_EQ(f->photons.EMI_L, 1);
  EXPECT_EQ(f->ORDRE_T, utf8("Détecteur au GERMANIUM"));
  // The track is gone with the redraw.
  EXPECT_NE(drawn(f->XE_I + 30, f->YS_I), tk::paletteColor(12));
  // The next OUI follows a new choice and runs that one.
  energy(0);
  EXPECT_EQ(f->ORDRE_T, "E = 100 keV");
  user::click(f->OUI);
  EXPECT_EQ(caption("ECRAN"), utf8(kNaI));
  EXPECT_EQ(caption("SOURCE2"), " E = 100 keV");
  EXPECT_EQ(caption("ISOTOPE"), utf8("Générateur X"));
}

TEST_F(HolquaTest, AConfirmedDetectorLeavesTheThicknessCaptionAndWidths) {
  data("150");
  open();
  run(0);
  const double ep = f->EPAISSEUR->width();
  detector(1);
  user::click(f->OUI);
  EXPECT_EQ(caption("ECRAN"), utf8(kGermanium));
  EXPECT_DOUBLE_EQ(f->EPAISSEUR->width(), ep);
  EXPECT_DOUBLE_EQ(f->ECRAN->width(), tk::textWidth(f->ECRAN->font(), utf8(kGermanium)));
  EXPECT_EQ(fw::TEXTE_NOMBRE(f->model.XMOYEN_S), fw::TEXTE_NOMBRE([] {
              Model m;
              m.CALCUL_XMOYEN(kGermanium, " E = 1173 keV");
              return m.XMOYEN_S;
            }()));
  // The direct change matches the widths again.
  detector(4);
  EXPECT_DOUBLE_EQ(f->ECRAN->width(), f->EPAISSEUR->width());
}

// While the box shows, every choice, step, erase and run changes nothing.
TEST_F(HolquaTest, WhileTheBoxShowsNothingElseActs) {
  data("150");
  open();
  run(0);
  detector(2);  // silicon waits
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  const QString order = f->ORDRE_T;
  detector(3);
  EXPECT_FALSE(f->ELEMENTS->isVisible());
  energy(5);
  EXPECT_FALSE(f->ENERG->isVisible());
  thicker(0);
  EXPECT_TRUE(f->EPAISPLUS->isVisible());  // a step row leaves its list open
  thinner(5);
  user::click(f->EFFACER);
  run(0);
  run(6);
  EXPECT_EQ(f->ORDRE_T, order);
  EXPECT_EQ(f->ECRAN_I, 30);
  EXPECT_EQ(caption("ECRAN"), utf8(kNaI));
  EXPECT_EQ(caption("SOURCE2"), " E = 1173 keV");
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 30 mm ");
  EXPECT_EQ(f->photons.EMI_L, 1);
  EXPECT_EQ(caption("EMISSION"), " 1");
  EXPECT_TRUE(f->ATTENTION.box->isVisible());
  user::click(f->OUI);
  EXPECT_EQ(caption("ECRAN"), utf8(kSilicium));
}

TEST_F(HolquaTest, EraseWithCountsAsksAndClosesTheMenus) {
  data("150");
  open();
  EXPECT_FALSE(f->EFFACER->isEnabled());
  user::click(f->EFFACER);  // disabled: nothing
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  run(0);
  ASSERT_TRUE(f->EFFACER->isEnabled());
  user::hover(f->NATURE);
  ASSERT_TRUE(f->ELEMENTS->isVisible());
  user::click(f->EFFACER);
  EXPECT_FALSE(f->ELEMENTS->isVisible());
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->ORDRE_T, "EFFACER");
  user::click(f->OUI);
  EXPECT_EQ(f->photons.EMI_L, 0);
  EXPECT_EQ(caption("EMISSION"), "");
  EXPECT_EQ(caption("INTERACTION"), "");
  EXPECT_FALSE(f->EFFACER->isEnabled());
  EXPECT_NE(drawn(f->XE_I + 30, f->YS_I), tk::paletteColor(12));
}

// The attenuation program's stepping, bound to this window.
TEST_F(HolquaTest, ThicknessStepsWithinOneToOneHundred) {
  data("150");
  open();
  thicker(5);
  EXPECT_EQ(f->ECRAN_I, 80);
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 80 mm ");
  EXPECT_EQ(f->LE_I, 80 * f->ECHELLEX_I);
  thicker(5);
  EXPECT_EQ(f->ECRAN_I, 100);
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 100 mm ");
  EXPECT_FALSE(f->AUGMENTE->isEnabled());
  EXPECT_FALSE(f->EPAISPLUS->isVisible());
  EXPECT_TRUE(f->EPAISMOINS->isVisible());
  EXPECT_DOUBLE_EQ(f->ECRAN->width(), f->EPAISSEUR->width());
  // The slab drawn to scale, the collimators behind it from its back face.
  EXPECT_EQ(drawn(f->XE_I + f->LE_I - 20, f->YS_I + f->HE_I / 2.0), tk::paletteColor(14));
  EXPECT_EQ(drawn(f->XE_I + f->LE_I + 40, f->YS_I - 200), tk::paletteColor(11));
  thinner(5);
  EXPECT_EQ(f->ECRAN_I, 50);
  EXPECT_TRUE(f->AUGMENTE->isEnabled());
  thinner(5);
  EXPECT_EQ(f->ECRAN_I, 1);
  EXPECT_FALSE(f->DIMINUE->isEnabled());
  EXPECT_EQ(f->LE_I, f->ECHELLEX_I);
  EXPECT_EQ(f->ORDRE_T, "");
}

TEST_F(HolquaTest, WithCountsAStepWaitsAndEmptiesBothCountsWhenApplied) {
  data("150");
  open();
  run(1);
  thicker(4);  // 20 mm
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->ORDRE_T, "AUG_2_Click");
  EXPECT_EQ(f->ECRAN_I, 30);
  user::click(f->OUI);
  EXPECT_EQ(f->ECRAN_I, 50);
  EXPECT_EQ(caption("EMISSION"), "");
  EXPECT_EQ(caption("INTERACTION"), "");
  EXPECT_EQ(f->ORDRE_T, "");
  run(1);
  thinner(2);  // 5 mm
  EXPECT_EQ(f->ORDRE_T, "DIM_05_Click");
  user::click(f->OUI);
  EXPECT_EQ(f->ECRAN_I, 45);
  EXPECT_EQ(caption("EMISSION"), "");
}

}  // namespace
}  // namespace holqua::testing
