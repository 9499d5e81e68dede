// Detector, energy and thickness choices, the erase, and the confirmation box.
#include <algorithm>
#include <string>

#include "number_text.h"
#include "window_fixture.h"

namespace holqua::testing {
namespace {

// Drives the detector, energy, thickness and erase menus of a real window and checks captions,
// counts, model and drawn pixels. A choice takes one of two paths. Without counts it is applied at
// once; with counts it leaves a tag in ORDRE_T and shows the ATTENTION box, where OUI carries the
// tagged order out and empties the counts, and NON leaves everything as it was. Tests therefore
// call run() first when they want the second path, and must call it again after each OUI.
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
  // Argon at 1173 keV: the detector changed while the energy of the start state stayed. The
  // leading blank belongs to the number text of a positive value.
  EXPECT_EQ(fw::TEXTE_NOMBRE(f->model.XMOYEN_S), " 11888.46");
  EXPECT_EQ(f->ORDRE_T, "");
  EXPECT_FALSE(f->ELEMENTS->isVisible());
  EXPECT_FALSE(f->Label34->isVisible());
  EXPECT_EQ(f->ELEMENTS->listIndex(), -1);
}

// Both passes use the same window, first without counts, then with one. The second pass matters
// most: a choice that changes nothing must not ask to throw the counts away.
TEST_F(HolquaTest, ChoosingWhatIsShownDoesNothing) {
  data("150");
  open();
  for (bool counts : {false, true}) {
    // Row 0 emits a single traced photon. It redraws the set-up, so the mark has to be drawn after
    // it.
    if (counts) run(0);
    const QString emission = caption("EMISSION");
    f->surface().line(10, 10, 500, 10, tk::paletteColor(12));  // a mark a redraw would wipe
    detector(0);  // NaI, shown
    energy(3);    // 1173 keV, shown
    EXPECT_FALSE(f->ATTENTION.box->isVisible()) << counts;
    EXPECT_FALSE(f->ELEMENTS->isVisible());
    EXPECT_FALSE(f->ENERG->isVisible());
    EXPECT_EQ(caption("EMISSION"), emission);
    // The point lies on the mark, which runs from 10 to 500 at height 10; its colour survives only
    // if neither choice redrew the set-up.
    EXPECT_EQ(drawn(100, 10), tk::paletteColor(12)) << counts;
  }
}

TEST_F(HolquaTest, WithCountsAnEnergyWaitsForTheAnswer) {
  data("150");
  open();
  run(0);
  // With 150 in the data the photon stops at 150 / 250 x 49.83 = 29.9 mm, just inside the 30 mm
  // slab, so its track crosses this point. The colour is kept to show that opening the box leaves
  // the drawing alone.
  const QColor track = drawn(f->XE_I + 30, f->YS_I);
  energy(2);  // 898 keV
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  // The tag has no leading blank, unlike the caption of the same energy, " E = 898 keV".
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
  // With the counts gone there is nothing left to erase.
  EXPECT_FALSE(f->EFFACER->isEnabled());
  EXPECT_EQ(f->ORDRE_T, "");
  EXPECT_NE(drawn(f->XE_I + 30, f->YS_I), tk::paletteColor(12));
}

// The two paths write this caption differently: a capital when the energy is applied at once,
// lower case when OUI applies it. The capital in the first half is therefore expected.
TEST_F(HolquaTest, AConfirmedAcceleratorIsWrittenInLowerCase) {
  data("150");
  open();
  energy(9);  // 10000 keV, no counts
  EXPECT_EQ(caption("ISOTOPE"), utf8("Accélérateur"));
  EXPECT_EQ(caption("SOURCE1"), "Photons");
  // The window already shows row 9, and choosing the energy shown does nothing. This order makes
  // each row differ from the one before, so the box opens every time.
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
  // NON closes the box but does not clear the tag. That does no harm as long as each deferred
  // choice writes its own tag before OUI can be pressed again.
  EXPECT_EQ(f->ORDRE_T, utf8("Détecteur au GERMANIUM"));
  // The track is gone with the redraw.
  EXPECT_NE(drawn(f->XE_I + 30, f->YS_I), tk::paletteColor(12));
  // The next OUI follows a new choice and runs that one.
  energy(0);
  // The count survived NON, so this choice waits without another run. Its tag replaces the
  // germanium one, and the detector still being NaI after OUI shows that the old order did not
  // run.
  EXPECT_EQ(f->ORDRE_T, "E = 100 keV");
  user::click(f->OUI);
  EXPECT_EQ(caption("ECRAN"), utf8(kNaI));
  EXPECT_EQ(caption("SOURCE2"), " E = 100 keV");
  EXPECT_EQ(caption("ISOTOPE"), utf8("Générateur X"));
}

// Applied at once, a detector choice gives both captions the width of the wider one. Applied by
// OUI, it fits only the detector caption to its own text and leaves the thickness caption alone.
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
  // The expected value comes from a fresh model fed the same captions, germanium at the unchanged
  // 1173 keV, rather than from a number written here.
  EXPECT_EQ(fw::TEXTE_NOMBRE(f->model.XMOYEN_S), fw::TEXTE_NOMBRE([] {
              Model m;
              m.CALCUL_XMOYEN(kGermanium, " E = 1173 keV");
              return m.XMOYEN_S;
            }()));
  // The direct change matches the widths again.
  detector(4);
  // OUI emptied the counts, so this choice takes the direct path, which evens out the widths.
  EXPECT_DOUBLE_EQ(f->ECRAN->width(), f->EPAISSEUR->width());
}

// While the box shows, every choice, step, erase and run changes nothing.
TEST_F(HolquaTest, WhileTheBoxShowsNothingElseActs) {
  data("150");
  open();
  run(0);
  detector(2);  // silicon waits
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  // Kept so that the checks below can tell whether a later choice replaced the waiting one.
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
  // Row 6 would be a counted run of 100 photons. The run list returns early while the box shows,
  // so the count stays at the 1 from before.
  run(6);
  EXPECT_EQ(f->ORDRE_T, order);
  EXPECT_EQ(f->ECRAN_I, 30);
  EXPECT_EQ(caption("ECRAN"), utf8(kNaI));
  EXPECT_EQ(caption("SOURCE2"), " E = 1173 keV");
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 30 mm ");
  EXPECT_EQ(f->photons.EMI_L, 1);
  EXPECT_EQ(caption("EMISSION"), " 1");
  EXPECT_TRUE(f->ATTENTION.box->isVisible());
  // The silicon order outlived every attempt above and is the one carried out.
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
  // Opens the detector list by hovering, so that the erase has an open menu to close.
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
  // Row 5 is the 50 mm step: 30 + 50 = 80, and the next one stops at 100 instead of reaching 130.
  thicker(5);
  EXPECT_EQ(f->ECRAN_I, 80);
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 80 mm ");
  // LE_I is the slab's width in the drawing, its thickness in mm times the horizontal scale.
  EXPECT_EQ(f->LE_I, 80 * f->ECHELLEX_I);
  thicker(5);
  EXPECT_EQ(f->ECRAN_I, 100);
  EXPECT_EQ(caption("EPAISSEUR"), " Epaisseur  x = 100 mm ");
  // At the upper limit the increase heading is disabled and its list is gone, while the decrease
  // list shows. One step down enables the heading again.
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
  // 50 - 50 would give 0; the thickness stops at 1 mm, so a slab always remains to be drawn.
  thinner(5);
  EXPECT_EQ(f->ECRAN_I, 1);
  EXPECT_FALSE(f->DIMINUE->isEnabled());
  EXPECT_EQ(f->LE_I, f->ECHELLEX_I);
  // No counts exist in this test, so each step acted directly and none left a tag.
  EXPECT_EQ(f->ORDRE_T, "");
}

TEST_F(HolquaTest, WithCountsAStepWaitsAndEmptiesBothCountsWhenApplied) {
  data("150");
  open();
  // Row 1 is the counted run of 2 photons, so the step is also tried after a run without drawing.
  run(1);
  thicker(4);  // 20 mm
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  // In these tags a single digit counts tens of mm and a digit after 0 counts units: AUG_2 adds 20
  // mm, DIM_05 takes off 5.
  EXPECT_EQ(f->ORDRE_T, "AUG_2_Click");
  EXPECT_EQ(f->ECRAN_I, 30);
  user::click(f->OUI);
  EXPECT_EQ(f->ECRAN_I, 50);
  EXPECT_EQ(caption("EMISSION"), "");
  EXPECT_EQ(caption("INTERACTION"), "");
  EXPECT_EQ(f->ORDRE_T, "");
  // OUI emptied the counts; without a new run the next step would act at once and never reach the
  // box.
  run(1);
  thinner(2);  // 5 mm
  EXPECT_EQ(f->ORDRE_T, "DIM_05_Click");
  user::click(f->OUI);
  EXPECT_EQ(f->ECRAN_I, 45);
  EXPECT_EQ(caption("EMISSION"), "");
}

// Every order that OUI carries out, each in a window of its own: counts first,
// then the choice waits behind the box with its tag, and OUI applies it. The
// captions after OUI are the whole set-up, so an order that runs another
// procedure, or none, shows.
TEST_F(HolquaTest, EveryWaitingOrderIsCarriedOutByOui) {
  using Choose = void (HolquaTest::*)(int);
  // Pointers to the fixture's menu helpers let one table cover every menu. They are also compared
  // below to find the rows whose choice is already shown at the start.
  const Choose D = &HolquaTest::detector, E = &HolquaTest::energy, P = &HolquaTest::thicker,
               M = &HolquaTest::thinner;
  // One waiting order: the tag expected in ORDRE_T, how to choose it, and what the window must
  // show once OUI has applied it. Fields that the order does not touch hold the start state, so an
  // unwanted side effect fails too.
  struct Order {
    const char* tag;
    Choose choose;  // none: the erase heading
    int row;
    // The set-up after OUI.
    const char* ecran;
    const char* source1;
    const char* source2;
    const char* isotope;
    // In mm, counted from the 30 of the start state; the last decrease would give 30 - 50 = -20
    // and ends at 1.
    int thickness;
  } orders[] = {
      {"Détecteur NaI", D, 0, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 30},
      {"Détecteur au GERMANIUM", D, 1, " Détecteur au GERMANIUM ", "Gamma", " E = 1173 keV", "60Co", 30},
      {"Détecteur au SILICIUM", D, 2, " Détecteur au SILICIUM ", "Gamma", " E = 1173 keV", "60Co", 30},
      {"Détecteur à l'Argon", D, 3, " Détecteur à l'Argon ", "Gamma", " E = 1173 keV", "60Co", 30},
      {"EAU", D, 4, " EAU ", "Gamma", " E = 1173 keV", "60Co", 30},
      {"E = 100 keV", E, 0, " Détecteur NaI ", "X", " E = 100 keV", "Générateur X", 30},
      {"E = 511 keV", E, 1, " Détecteur NaI ", "Photons", " E = 511 keV", "22Na", 30},
      {"E = 898 keV", E, 2, " Détecteur NaI ", "Gamma", " E = 898 keV", "88Y", 30},
      {"E = 1173 keV", E, 3, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 30},
      {"E = 1273 keV", E, 4, " Détecteur NaI ", "Gamma", " E = 1273 keV", "22Na", 30},
      {"E = 1332 keV", E, 5, " Détecteur NaI ", "Gamma", " E = 1332 keV", "60Co", 30},
      {"E = 1836 keV", E, 6, " Détecteur NaI ", "Gamma", " E = 1836 keV", "88Y", 30},
      {"E = 2505 keV", E, 7, " Détecteur NaI ", "Gamma", " E = 2505 keV", "60Co", 30},
      {"E = 6000 keV", E, 8, " Détecteur NaI ", "Photons", " E = 6000 keV", "accélérateur", 30},
      {"E = 10000 keV", E, 9, " Détecteur NaI ", "Photons", " E = 10000 keV", "accélérateur", 30},
      {"E = 20000 keV", E, 10, " Détecteur NaI ", "Photons", " E = 20000 keV", "accélérateur", 30},
      {"AUG_01_Click", P, 0, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 31},
      {"AUG_02_Click", P, 1, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 32},
      {"AUG_05_Click", P, 2, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 35},
      {"AUG_1_Click", P, 3, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 40},
      {"AUG_2_Click", P, 4, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 50},
      {"AUG_5_Click", P, 5, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 80},
      {"DIM_01_Click", M, 0, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 29},
      {"DIM_02_Click", M, 1, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 28},
      {"DIM_05_Click", M, 2, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 25},
      {"DIM_1_Click", M, 3, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 20},
      {"DIM_2_Click", M, 4, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 10},
      {"DIM_5_Click", M, 5, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 1},
      {"EFFACER", nullptr, 0, " Détecteur NaI ", "Gamma", " E = 1173 keV", "60Co", 30},
  };
  // As UTF-8, so that a failure reads as text.
  const auto shown = [this](const char* label) { return caption(label).toStdString(); };
  data("150");
  for (const Order& o : orders) {
    SCOPED_TRACE(o.tag);
    open();
    // The start shows NaI at 1173 keV: another one first, so that choosing
    // them is a change.
    if (o.choose == D && o.row == 0) detector(4);
    if (o.choose == E && o.row == 3) energy(0);
    run(0);
    // An ASSERT, because without a count the choice would be applied at once and the checks that
    // follow would mean nothing.
    ASSERT_EQ(f->photons.EMI_L, 1);
    ASSERT_EQ(drawn(f->XE_I + 30, f->YS_I), tk::paletteColor(12));  // the photon's track
    if (o.choose) {
      (this->*o.choose)(o.row);
    } else {
      user::click(f->EFFACER);
    }
    ASSERT_TRUE(f->ATTENTION.box->isVisible());
    EXPECT_EQ(f->ORDRE_T.toStdString(), o.tag);
    user::click(f->OUI);
    EXPECT_FALSE(f->ATTENTION.box->isVisible());
    EXPECT_EQ(f->ORDRE_T.toStdString(), "");
    EXPECT_EQ(f->photons.EMI_L, 0);
    EXPECT_EQ(shown("EMISSION"), "");
    EXPECT_EQ(shown("INTERACTION"), "");
    EXPECT_FALSE(f->EFFACER->isEnabled());
    EXPECT_EQ(shown("ECRAN"), o.ecran);
    EXPECT_EQ(shown("SOURCE1"), o.source1);
    EXPECT_EQ(shown("SOURCE2"), o.source2);
    EXPECT_EQ(shown("ISOTOPE"), o.isotope);
    EXPECT_EQ(f->ECRAN_I, o.thickness);
    EXPECT_EQ(shown("EPAISSEUR"), " Epaisseur  x = " + std::to_string(o.thickness) + " mm ");
    // Works out the mean free path from the expected captions. Exact equality is right here: both
    // models do the same single-precision arithmetic, so a difference means the window did not
    // recalculate for the new set-up.
    Model m;
    m.CALCUL_XMOYEN(o.ecran, o.source2);
    EXPECT_EQ(f->model.XMOYEN_S, m.XMOYEN_S);
    EXPECT_EQ(drawn(f->XE_I + 30, f->YS_I), tk::paletteColor(14));  // the slab drawn again
    // Closes the window so that the next order opens a new one in the start state; the thicknesses
    // in the table count on beginning at 30 mm each time.
    f.reset();
  }
}

}  // namespace
}  // namespace holqua::testing
