// Material, energy and thickness choices, the erase and the confirmation box.
#include <charconv>

#include "engine.h"
#include "window_fixture.h"
#include "figures.h"

namespace attenuation::testing {
namespace {

using fw::testing::seven;

// Most of these tests turn on one question: have photons been counted? Without counts a choice
// acts at once. With counts it is kept as a tag in ORDRE_T, or in ORDRE2_T for a material, and the
// box waits for OUI or NON.
class Choices : public WindowTest {
 protected:
  // Photons emitted: 10 stopped in 10 mm of lead.
  FenwixForm& openWithCounts() {
    // At the start state the depth is 322 * 7.755383 / 250 = 9.99 mm, just inside the 10 mm
    // screen, so each photon of the run stops.
    writeData(322);
    FenwixForm& f = open();
    // The argument is a row of LANCER_N, not a number of photons: row 3 launches 10.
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
  // Taken before the first choice, to compare with the picture after the last one.
  const QImage before = setUp();
  material(1);  // lead
  energy(2);    // 662 keV
  // Choosing the lead already shown still leaves its name in ORDRE_T, and the 662 keV chosen after
  // it does not clear it. The path stays at its start value.
  EXPECT_EQ(f.ORDRE_T, "Ecran de Plomb");
  EXPECT_EQ(seven(f.photons.XMOYEN_SP), "7.755383");
  material(0);  // copper
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Cuivre ");
  EXPECT_EQ(f.ORDRE_T, "Ecran de Cuivre");
  // The table is keyed by the captions as they are shown, blanks included, while the tag in
  // ORDRE_T has none around it.
  EXPECT_EQ(seven(f.photons.XMOYEN_SP), seven(*CALCUL_XMOYEN(" Ecran de Cuivre ", "E = 662 keV")));
  EXPECT_EQ(caption(f.EPAISSEUR), " Epaisseur  x = 10 mm ");  // rewritten, with its blank after mm
  // The two captions differ in length, so equal widths mean that one label was fitted to the
  // other.
  EXPECT_EQ(f.EPAISSEUR->width(), f.ECRAN->width());
  // Only the thickness changes the drawing.
  EXPECT_EQ(setUp(), before);
  EXPECT_FALSE(f.ELEMENTS->isVisible());
  EXPECT_FALSE(f.Label33->isVisible());
}

// A row of the energy list and the three captions it must leave. source2 serves twice: as the
// caption and as the energy key of the path table.
struct EnergyRow {
  int row;
  const char *source1, *source2, *isotope;
};

class EnergyRows : public WindowTest, public ::testing::WithParamInterface<EnergyRow> {};

// The energies are chosen with no photon counted, so they act without the box. The material stays
// the lead of the start.
TEST_P(EnergyRows, SetTheSourceCaptionsAndThePath) {
  const EnergyRow& c = GetParam();
  FenwixForm& f = open();
  energy(c.row);
  EXPECT_EQ(caption(f.SOURCE1), QString::fromUtf8(c.source1));
  EXPECT_EQ(caption(f.SOURCE2), QString::fromUtf8(c.source2));
  EXPECT_EQ(caption(f.ISOTOPE), QString::fromUtf8(c.isotope));
  // Exact equality of floats is right here: both sides come from the same function with the same
  // keys.
  EXPECT_EQ(f.photons.XMOYEN_SP, *CALCUL_XMOYEN(" Ecran de Plomb ", c.source2));
  // An energy applied at once leaves no tag, whereas a material does, as the test above shows.
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
}

// The first and last rows of the list, and between them rows that cover the three SOURCE1
// captions: X, Photon and Gamma. Orders below goes through all twelve rows, behind the box.
INSTANTIATE_TEST_SUITE_P(Rows, EnergyRows,
                         ::testing::Values(EnergyRow{0, "X", "E = 100 keV", "Générateur d'X"},
                                           EnergyRow{1, "Photon", "E = 511 keV", "22Na"},
                                           EnergyRow{4, "Gamma", "E = 1173 keV", "60Co"},
                                           EnergyRow{8, "Gamma", "E = 2505 keV", "60Co"},
                                           EnergyRow{11, "Photon", "E = 20000 keV", "Accélérateur"}));

// Follows a waiting material through both stages: behind the box nothing on the window changes but
// the box itself, and OUI then applies the material and empties the counts together.
TEST_F(Choices, WithCountsAMaterialWaitsForTheAnswer) {
  FenwixForm& f = openWithCounts();
  const QImage before = setUp();
  material(3);  // water
  EXPECT_TRUE(boxShown());
  // A material waits in ORDRE2_T, apart from the other orders. The tag lacks the outer blanks of
  // the caption, so the two strings can't be compared directly.
  EXPECT_EQ(f.ORDRE2_T, "Ecran d'Eau");
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Plomb ");
  EXPECT_EQ(caption(f.EMISSION), " 10");
  EXPECT_EQ(setUp(), before);

  oui();
  EXPECT_FALSE(boxShown());
  // One sum checks the three counters, since counts don't go below zero.
  EXPECT_EQ(f.EMI_L + f.photons.INT_L + f.photons.TRA_L, 0);
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
  EXPECT_EQ(caption(f.ECRAN), " Ecran d'Eau ");
  EXPECT_EQ(seven(f.photons.XMOYEN_SP), "116.0256");
  EXPECT_TRUE(f.ORDRE2_T.isEmpty());
  // On OUI the material's tag passes from ORDRE2_T to ORDRE_T and stays there. The next order has
  // to overwrite it.
  EXPECT_EQ(f.ORDRE_T, "Ecran d'Eau");
  // With the counts gone there is nothing to erase. Launching a run enables the title again.
  EXPECT_FALSE(f.EFFACER->isEnabled());
}

// NON must drop the waiting material as well as close the box. The counts and EFFACER stay as the
// run left them, so the experiment can go on.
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

// The confirmed material leaves its tag in ORDRE_T, and the energy then uses the same field. The
// second OUI must carry out the energy alone and compute the path with the copper already in
// place, not with the lead of the start.
TEST_F(Choices, AConfirmedEnergyAfterAConfirmedMaterialKeepsTheMaterial) {
  FenwixForm& f = openWithCounts();
  material(0);
  oui();
  // OUI emptied the counts, so without this second run the energy would be applied at once and no
  // box would show.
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

// A waiting material is carried out before another order. Had NON left its tag in ORDRE2_T, the
// OUI for the step would apply aluminium instead of the 20 mm.
TEST_F(Choices, AMaterialAnsweredNonThenAStepConfirmedAppliesTheStepOnly) {
  FenwixForm& f = openWithCounts();
  material(2);
  non();
  step(true, 4);
  EXPECT_TRUE(boxShown());
  EXPECT_EQ(f.ORDRE_T, "AUG_2_Click");
  // The step is only noted so far. The thickness moves from 10 to 30 on OUI.
  EXPECT_EQ(f.ECRAN_I, 10);
  oui();
  EXPECT_EQ(f.ECRAN_I, 30);
  EXPECT_EQ(caption(f.ECRAN), " Ecran de Plomb ");
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
}

// Both tags can be set at once because they live in separate fields. A single OUI carries out the
// material and drops the energy, whichever was chosen first.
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

// There is one box and one ORDRE_T, so a later choice replaces the waiting one instead of queuing
// behind it. The 2505 keV row and EFFACER are exceptions: they leave the waiting order alone.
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
  // The energy carried out is the last one accepted, 1273 keV, and the 100 keV that opened the box
  // is lost.
  oui();
  EXPECT_EQ(caption(f.SOURCE2), "E = 1273 keV");
}

// A choice equal to what is shown changes nothing in the experiment, so the counts stay valid and
// there is no question to ask. The lead chosen at the end checks the same for materials.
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
  // ENERGIES is disabled by hand as a probe. A click that INFORMATIONS accepts enables it again,
  // so finding it still disabled shows that the click was ignored.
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
  // Row 0 draws one photon's track and adds it to the ten already counted, which is why the
  // caption below reads 11.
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
  // Looks for the track's red along the beam axis. Positions are in window units, 15 to a pixel,
  // so the scan starts 10 pixels after the source end and stops one pixel short of the screen's
  // front face.
  EXPECT_EQ(countInRow(shown(), f.YS_I, f.XS_I + 150, f.XE_I - 15, pal(12)), 0);
  // Disabled, it takes no click until the next run.
  user::click(f.EFFACER);
  EXPECT_FALSE(boxShown());
}

TEST_F(Choices, EffacerAfterARunThatEmittedNothingErasesAtOnce) {
  FenwixForm& f = open();  // no data file
  // The run enables EFFACER before its first photon, then stops for want of data. That gives the
  // rare state tested here: the title enabled with EMI_L still 0.
  run(3);
  ASSERT_TRUE(f.EFFACER->isEnabled());
  // A caption written by hand, because the run left none. Without it the test couldn't tell an
  // erase from a click that did nothing.
  f.EMISSION->setCaption(QStringLiteral(" 7"));
  user::click(f.EFFACER);
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(caption(f.EMISSION), "");
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
}

// ---- every order OUI carries out ---------------------------------------------------------

// The set-up an order leaves; the defaults are the start's.
struct Outcome {
  // The cases below use designated initialisers, which must follow the order of these fields. A
  // case names just what its order changes; the rest is checked against the start state.
  const char* ECRAN = " Ecran de Plomb ";
  const char* EPAISSEUR = " Epaisseur  x = 10 mm";  // as written at load, no blank after mm
  const char* SOURCE1 = "Gamma";
  const char* SOURCE2 = "E = 662 keV";
  const char* ISOTOPE = "137Cs";
  int mm = 10;
  // Compared as text, in the form that seven() gives, so the expected figures don't depend on how
  // a float literal is rounded.
  const char* xmoyen = "7.755383";
};

enum class Choice { Material, Energy, Increase, Decrease, Erase };

// One order, from the choice that raises the box to the state after OUI.
struct OrderCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Choice choice;
  // Not used when the choice is Erase, which is a click on a title and not on a list.
  int row;          // of the list the choice is made in
  const char* tag;  // what waits: in ORDRE2_T for a material, in ORDRE_T otherwise
  Outcome after;    // once OUI has carried it out
  // Applied at once before the photons, so that the choice is not the one shown.
  int firstMaterial = -1, firstEnergy = -1, firstMm = 10;
};

class Orders : public WindowTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  // Gathers the visible captions and the thickness in one list, so that a single comparison before
  // and after the choice shows whether the window was touched.
  QStringList shownSetUp() const {
    QStringList l;
    for (const tk::Label* c : {form->ECRAN, form->EPAISSEUR, form->SOURCE1, form->SOURCE2, form->ISOTOPE,
                               form->EMISSION, form->INTERACTION, form->DETECTION}) {
      l << c->caption();
    }
    return l << QString::number(form->ECRAN_I);
  }
};

// Four steps for each order: reach a state where the choice would change something, count ten
// photons, make the choice and see that nothing has moved, then answer OUI and check the whole
// set-up.
TEST_P(Orders, WaitBehindTheBoxAndRunOnOui) {
  const OrderCase& c = GetParam();
  writeData(322);
  FenwixForm& f = open();
  // Must come before the run, while a choice still acts at once. A material applied this way also
  // rewrites the thickness caption, which is why the Lead case expects the blank after mm and the
  // Copper case does not.
  if (c.firstMaterial >= 0) material(c.firstMaterial);
  // E662 needs this: it is the energy at start, and choosing it then would raise no box. It begins
  // at 100 keV instead and returns to the default Outcome.
  if (c.firstEnergy >= 0) energy(c.firstEnergy);
  // For the default of 10 mm this must leave the thickness caption untouched, since those cases
  // expect it as written at load.
  reach(c.firstMm);
  run(3);
  // The box depends on photons having been emitted, not on where they ended. With the energy or
  // material changed first, the same value may cross the screen, yet the emissions are still 10.
  ASSERT_EQ(f.EMI_L, 10);
  const QStringList before = shownSetUp();

  switch (c.choice) {
    case Choice::Material: material(c.row); break;
    case Choice::Energy: energy(c.row); break;
    case Choice::Increase: step(true, c.row); break;
    case Choice::Decrease: step(false, c.row); break;
    case Choice::Erase: user::click(f.EFFACER); break;
  }
  ASSERT_TRUE(boxShown());
  // From here on this bool hides the fixture's material() function, so it has to stay below the
  // switch that calls it.
  const bool material = c.choice == Choice::Material;
  EXPECT_EQ(material ? f.ORDRE2_T : f.ORDRE_T, QString::fromUtf8(c.tag));
  // Captions, counts and thickness must be the same as before the choice: the order is only
  // waiting.
  EXPECT_EQ(shownSetUp(), before);

  oui();
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(f.EMI_L + f.photons.INT_L + f.photons.TRA_L, 0);
  for (tk::Label* l : {f.EMISSION, f.INTERACTION, f.DETECTION}) EXPECT_EQ(caption(l), "");
  EXPECT_FALSE(f.EFFACER->isEnabled());
  EXPECT_TRUE(f.ORDRE2_T.isEmpty());
  // The one difference in how the orders end: a material leaves its tag in ORDRE_T, while the
  // others clear it.
  EXPECT_EQ(f.ORDRE_T, material ? QString::fromUtf8(c.tag) : QString());
  const Outcome& a = c.after;
  EXPECT_EQ(caption(f.ECRAN), QString::fromUtf8(a.ECRAN));
  EXPECT_EQ(caption(f.EPAISSEUR), QString::fromUtf8(a.EPAISSEUR));
  EXPECT_EQ(caption(f.SOURCE1), QString::fromUtf8(a.SOURCE1));
  EXPECT_EQ(caption(f.SOURCE2), QString::fromUtf8(a.SOURCE2));
  EXPECT_EQ(caption(f.ISOTOPE), QString::fromUtf8(a.ISOTOPE));
  EXPECT_EQ(f.ECRAN_I, a.mm);
  EXPECT_EQ(f.LE_I, a.mm * f.ECHELLEX_I);  // the set-up drawn afresh
  EXPECT_EQ(seven(f.photons.XMOYEN_SP), a.xmoyen);
}

// Increases start from 10 mm and decreases from 60 mm, so that no two steps
// of a list end on the same thickness. A material run by OUI keeps the
// thickness caption as it was.
INSTANTIATE_TEST_SUITE_P(
    Every, Orders,
    ::testing::Values(
        OrderCase{"Copper", Choice::Material, 0, "Ecran de Cuivre",
                  {.ECRAN = " Ecran de Cuivre ", .xmoyen = "15.34017"}},
        OrderCase{"Lead", Choice::Material, 1, "Ecran de Plomb", {.EPAISSEUR = " Epaisseur  x = 10 mm "}, 0},
        OrderCase{"Aluminium", Choice::Material, 2, "Ecran d'Aluminium",
                  {.ECRAN = " Ecran d'Aluminium ", .xmoyen = "49.3583"}},
        OrderCase{"Water", Choice::Material, 3, "Ecran d'Eau", {.ECRAN = " Ecran d'Eau ", .xmoyen = "116.0256"}},
        OrderCase{"E100", Choice::Energy, 0, "E = 100 keV",
                  {.SOURCE1 = "X", .SOURCE2 = "E = 100 keV", .ISOTOPE = "Générateur d'X", .xmoyen = "0.1587491"}},
        OrderCase{"E511", Choice::Energy, 1, "E = 511 keV",
                  {.SOURCE1 = "Photon", .SOURCE2 = "E = 511 keV", .ISOTOPE = "22Na", .xmoyen = "5.740161"}},
        OrderCase{"E662", Choice::Energy, 2, "E = 662 keV", {}, -1, 0},
        OrderCase{"E898", Choice::Energy, 3, "E = 898 keV",
                  {.SOURCE2 = "E = 898 keV", .ISOTOPE = "88Y", .xmoyen = "11.00818"}},
        OrderCase{"E1173", Choice::Energy, 4, "E = 1173 keV",
                  {.SOURCE2 = "E = 1173 keV", .ISOTOPE = "60Co", .xmoyen = "13.6552"}},
        OrderCase{"E1273", Choice::Energy, 5, "E = 1273 keV",
                  {.SOURCE2 = "E = 1273 keV", .ISOTOPE = "22Na", .xmoyen = "14.50068"}},
        OrderCase{"E1332", Choice::Energy, 6, "E = 1332 keV",
                  {.SOURCE2 = "E = 1332 keV", .ISOTOPE = "60Co", .xmoyen = "15.05048"}},
        OrderCase{"E1836", Choice::Energy, 7, "E = 1836 keV",
                  {.SOURCE2 = "E = 1836 keV", .ISOTOPE = "88Y", .xmoyen = "18.32207"}},
        OrderCase{"E2505", Choice::Energy, 8, "E = 2505 keV",
                  {.SOURCE2 = "E = 2505 keV", .ISOTOPE = "60Co", .xmoyen = "19.93958"}},
        OrderCase{"E6000", Choice::Energy, 9, "E = 6000 keV",
                  {.SOURCE1 = "Photon", .SOURCE2 = "E = 6000 keV", .ISOTOPE = "Accélérateur", .xmoyen = "20.06507"}},
        OrderCase{"E10000", Choice::Energy, 10, "E = 10000 keV",
                  {.SOURCE1 = "Photon", .SOURCE2 = "E = 10000 keV", .ISOTOPE = "Accélérateur", .xmoyen = "17.72038"}},
        OrderCase{"E20000", Choice::Energy, 11, "E = 20000 keV",
                  {.SOURCE1 = "Photon", .SOURCE2 = "E = 20000 keV", .ISOTOPE = "Accélérateur", .xmoyen = "14.19686"}},
        OrderCase{"AUG_01", Choice::Increase, 0, "AUG_01_Click", {.EPAISSEUR = " Epaisseur  x = 11 mm ", .mm = 11}},
        OrderCase{"AUG_02", Choice::Increase, 1, "AUG_02_Click", {.EPAISSEUR = " Epaisseur  x = 12 mm ", .mm = 12}},
        OrderCase{"AUG_05", Choice::Increase, 2, "AUG_05_Click", {.EPAISSEUR = " Epaisseur  x = 15 mm ", .mm = 15}},
        OrderCase{"AUG_1", Choice::Increase, 3, "AUG_1_Click", {.EPAISSEUR = " Epaisseur  x = 20 mm ", .mm = 20}},
        OrderCase{"AUG_2", Choice::Increase, 4, "AUG_2_Click", {.EPAISSEUR = " Epaisseur  x = 30 mm ", .mm = 30}},
        OrderCase{"AUG_5", Choice::Increase, 5, "AUG_5_Click", {.EPAISSEUR = " Epaisseur  x = 60 mm ", .mm = 60}},
        OrderCase{"DIM_01", Choice::Decrease, 0, "DIM_01_Click", {.EPAISSEUR = " Epaisseur  x = 59 mm ", .mm = 59},
                  -1, -1, 60},
        OrderCase{"DIM_02", Choice::Decrease, 1, "DIM_02_Click", {.EPAISSEUR = " Epaisseur  x = 58 mm ", .mm = 58},
                  -1, -1, 60},
        OrderCase{"DIM_05", Choice::Decrease, 2, "DIM_05_Click", {.EPAISSEUR = " Epaisseur  x = 55 mm ", .mm = 55},
                  -1, -1, 60},
        OrderCase{"DIM_1", Choice::Decrease, 3, "DIM_1_Click", {.EPAISSEUR = " Epaisseur  x = 50 mm ", .mm = 50},
                  -1, -1, 60},
        OrderCase{"DIM_2", Choice::Decrease, 4, "DIM_2_Click", {.EPAISSEUR = " Epaisseur  x = 40 mm ", .mm = 40},
                  -1, -1, 60},
        OrderCase{"DIM_5", Choice::Decrease, 5, "DIM_5_Click", {.EPAISSEUR = " Epaisseur  x = 10 mm ", .mm = 10},
                  -1, -1, 60},
        OrderCase{"Effacer", Choice::Erase, 0, "EFFACER", {}}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

// ---- thickness ------------------------------------------------------------------------

struct ThicknessCase {
  // The thickness in mm before the step, reached without photons so that no box comes between.
  int start;
  bool increase;
  // Rows 0 to 5 stand for 1, 2, 5, 10, 20 and 50 mm, in both lists.
  int row;
  int thickness;
  const char* caption;
  bool augmente, diminue;  // the titles enabled
};

class Thickness : public WindowTest, public ::testing::WithParamInterface<ThicknessCase> {};

// Steps taken with no counts. Besides the thickness it checks what must move along with it: the
// caption, the widths, the drawn width, and which of the two directions is still open.
TEST_P(Thickness, FromTheLists) {
  const ThicknessCase& c = GetParam();
  FenwixForm& f = open();
  reach(c.start);
  ASSERT_EQ(f.ECRAN_I, c.start);
  const float path = f.photons.XMOYEN_SP;
  step(c.increase, c.row);
  EXPECT_EQ(f.ECRAN_I, c.thickness);
  EXPECT_EQ(caption(f.EPAISSEUR), c.caption);
  // At 100 mm the increase is closed and at 1 mm the decrease. The title and its list of steps
  // must agree, or a list would stay open with no step left to take.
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

// The result is held between 1 and 100 mm instead of the step being refused: 60 + 50 and 97 + 5
// both give 100, while 3 - 5 and 10 - 10 give 1. The case 2 - 1 lands on the limit exactly.
INSTANTIATE_TEST_SUITE_P(Cases, Thickness,
                         ::testing::Values(ThicknessCase{10, true, 5, 60, " Epaisseur  x = 60 mm ", true, true},
                                           ThicknessCase{60, true, 5, 100, " Epaisseur  x = 100 mm ", false, true},
                                           ThicknessCase{97, true, 2, 100, " Epaisseur  x = 100 mm ", false, true},
                                           ThicknessCase{3, false, 2, 1, " Epaisseur  x = 1 mm ", true, false},
                                           ThicknessCase{2, false, 0, 1, " Epaisseur  x = 1 mm ", true, false},
                                           ThicknessCase{10, false, 3, 1, " Epaisseur  x = 1 mm ", true, false}));

TEST_F(Choices, AConfirmedStepEmptiesTheCountsAndMatchesTheWidths) {
  FenwixForm& f = openWithCounts();
  // 10 - 50 would be negative. The limit of 1 mm is applied when OUI carries the step out, and
  // until then the thickness stays at 10.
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

// In both lists the 2 mm row leaves a waiting order alone, whereas the 10 mm row replaces it.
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
  // On the beam axis itself a track or another part could lie over the screen's green, and lower
  // or higher rows could meet the collimators.
  const double above = f.YS_I - f.HE_I / 2.0;  // through the screen, clear of the collimators
  // Measures the screen in the painted picture rather than trusting LE_I. Units become pixels at
  // 15 to one, and the painted width may exceed the scaled one by up to 2 pixels for the edges.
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
  // No photon has been emitted, so these steps act at once. 100 and 1 are the ends of the range,
  // where an error in the scale or a lost thin screen would show.
  reach(100);
  check(100);
  reach(1);
  check(1);
}

}  // namespace
}  // namespace attenuation::testing
