// The thickness stepping on a small fixture: the controls it is bound to, as
// either photon program lays them out, on a bare window.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "thickness_stepping.h"

namespace thickness {
namespace {

// Binds a Stepping to a few controls on a window that is never shown, and to variables and
// counters of its own, so that a test can call stepRow(), runOrder() or openLists() and read the
// effect. With EMI_L at zero a step is applied at once: thickness, caption, widths, emptied
// counts, one drawing. With photons counted it is only noted as a tag in ORDRE_T, and the defer
// callback raises the box. The test then plays the OUI answer itself, clearing EMI_L and box
// before it passes the tag to runOrder().
struct Fixture {
  // Parent of the controls created below, which it deletes with itself; the raw pointers are not
  // owners.
  QWidget window;
  // The thickness in millimetres, kept from 1 to 100 by the steps, and the step last applied.
  std::int16_t ECRAN_I = 10, A_I = 0;
  QString ORDRE_T;
  std::int32_t EMI_L = 0;
  bool box = false;
  int drawings = 0, deferrals = 0;
  std::int16_t drawnAt = 0;  // ECRAN_I as the drawing saw it
  tk::Label *EPAISSEUR, *ECRAN, *AUGMENTE, *DIMINUE;
  tk::ListBox *EPAISPLUS, *EPAISMOINS;
  std::vector<tk::Label*> counts;
  // Declared last, so it is destroyed before the variables and controls it points to.
  std::unique_ptr<Stepping> s;

  // FENWIX_11 tests the box on row 1 only, HOLQUA_11 on every row.
  explicit Fixture(bool everyRow = false) {
    auto label = [&](const char* name, const char* caption) {
      auto* l = new tk::Label(&window, QString::fromLatin1(name));
      l->setFontName(QStringLiteral("Microsoft Sans Serif"));
      l->setFontSize(16);
      l->setAutoSize(true);
      l->setCaption(QString::fromUtf8(caption));
      return l;
    };
    ECRAN = label("ECRAN", " Ecran de Plomb ");
    EPAISSEUR = label("EPAISSEUR", " Epaisseur  x = 100 mm ");
    // The order matters: the width is taken while EPAISSEUR still holds its longest thickness
    // text, and auto-size is switched off before the shorter start caption goes in. Otherwise the
    // label would shrink to that caption.
    ECRAN->setWidth(EPAISSEUR->width());
    ECRAN->setAutoSize(false);
    EPAISSEUR->setAutoSize(false);
    EPAISSEUR->setCaption(QStringLiteral(" Epaisseur  x = 10 mm"));
    AUGMENTE = label("AUGMENTE", " Augmenter de ");
    DIMINUE = label("DIMINUE", "  Diminuer de  ");
    EPAISPLUS = new tk::ListBox(&window, QStringLiteral("EPAISPLUS"));
    EPAISMOINS = new tk::ListBox(&window, QStringLiteral("EPAISMOINS"));
    // Filled with a number so that emptying them can be seen.
    for (const char* name : {"EMISSION", "INTERACTION", "DETECTION"}) counts.push_back(label(name, " 12"));

    // The binding keeps addresses of this object's members, and its callbacks capture this, so a
    // Fixture has to stay where it was built.
    Binding b;
    b.ECRAN_I = &ECRAN_I;
    b.A_I = &A_I;
    b.ORDRE_T = &ORDRE_T;
    b.EMI_L = &EMI_L;
    b.EPAISSEUR = EPAISSEUR;
    b.ECRAN = ECRAN;
    b.AUGMENTE = AUGMENTE;
    b.DIMINUE = DIMINUE;
    b.EPAISPLUS = EPAISPLUS;
    b.EPAISMOINS = EPAISMOINS;
    b.counts = counts;
    b.DESSIN_MONTAGE = [this] {
      ++drawings;
      // Recorded at the moment of the call: a drawing made before the thickness is stored would
      // leave the old value here.
      drawnAt = ECRAN_I;
    };
    b.boxShown = [this] { return box; };
    b.defer = [this] {
      box = true;
      ++deferrals;
    };
    // Tells which rows must do nothing while the box is up; the other rows put their own order in
    // place of the waiting one.
    b.rowLooksAtBox = [everyRow](int row) { return everyRow || row == 1; };
    s = std::make_unique<Stepping>(std::move(b));
  }

  // The thickness menu open, as the hover on its heading leaves it.
  void openMenu() { s->openLists(); }
  bool countsEmpty() const {
    for (tk::Label* l : counts) {
      if (!l->caption().isEmpty()) return false;
    }
    return true;
  }
};

// ---- applied steps ----------------------------------------------------------

struct StepCase {
  std::int16_t start;
  bool increase;
  // A list index, not a length: row 0 is 1 mm, row 1 is 2 mm, row 2 is 5 mm, row 4 is 20 mm and
  // row 5 is 50 mm.
  int row;
  std::int16_t thickness;
  const char* caption;
  bool plusShown, plusEnabled, minusShown, minusEnabled;
};

class AppliedStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(AppliedStep, ReachesItsThicknessAndLimits) {
  const StepCase& c = GetParam();
  Fixture f;
  f.ECRAN_I = c.start;
  f.openMenu();
  // Given a text first, so that finding it empty afterwards shows that the step cleared it.
  f.ORDRE_T = QStringLiteral("Ecran de Plomb");
  f.s->stepRow(c.increase, c.row);

  EXPECT_EQ(f.ECRAN_I, c.thickness);
  EXPECT_EQ(f.EPAISSEUR->caption(), QString::fromLatin1(c.caption));
  // isVisible() is false for any child of a window that is not shown; isHidden() reads the
  // control's own state.
  EXPECT_EQ(!f.EPAISPLUS->isHidden(), c.plusShown);
  EXPECT_EQ(f.AUGMENTE->isEnabled(), c.plusEnabled);
  EXPECT_EQ(!f.EPAISMOINS->isHidden(), c.minusShown);
  EXPECT_EQ(f.DIMINUE->isEnabled(), c.minusEnabled);
  // The caption, the widths and the counts follow; the drawing sees the new thickness once.
  EXPECT_EQ(f.EPAISSEUR->width(), f.ECRAN->width());
  EXPECT_TRUE(f.countsEmpty());
  EXPECT_EQ(f.drawings, 1);
  EXPECT_EQ(f.drawnAt, c.thickness);
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
  EXPECT_EQ(f.deferrals, 0);
}

// A limit closes its side whether the step is cut or lands on it exactly: 97 + 5 = 102 is cut to
// 100, while 2 - 1 = 1 needs no cut, and both hide the list and grey its title.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppliedStep,
    ::testing::Values(StepCase{10, true, 5, 60, " Epaisseur  x = 60 mm ", true, true, true, true},
                      // Stopped at 100, not 110.
                      StepCase{60, true, 5, 100, " Epaisseur  x = 100 mm ", false, false, true, true},
                      StepCase{97, true, 2, 100, " Epaisseur  x = 100 mm ", false, false, true, true},
                      // Stopped at 1, not -2.
                      StepCase{3, false, 2, 1, " Epaisseur  x = 1 mm ", true, true, false, false},
                      StepCase{2, false, 0, 1, " Epaisseur  x = 1 mm ", true, true, false, false},
                      StepCase{10, false, 3, 1, " Epaisseur  x = 1 mm ", true, true, false, false},
                      StepCase{50, false, 4, 30, " Epaisseur  x = 30 mm ", true, true, true, true}));

TEST(Stepping, AStepAwayFromALimitRestoresTheOtherSide) {
  Fixture f;
  f.ECRAN_I = 100;
  f.openMenu();
  ASSERT_FALSE(f.AUGMENTE->isEnabled());
  // Opening the menu at 100 greyed AUGMENTE, and opening it again would not undo that, so the step
  // itself has to enable the title and show its list.
  f.s->stepRow(false, 0);
  EXPECT_EQ(f.ECRAN_I, 99);
  EXPECT_TRUE(f.AUGMENTE->isEnabled());
  EXPECT_FALSE(f.EPAISPLUS->isHidden());

  f.ECRAN_I = 1;
  f.openMenu();
  ASSERT_FALSE(f.DIMINUE->isEnabled());
  f.s->stepRow(true, 0);
  EXPECT_EQ(f.ECRAN_I, 2);
  EXPECT_TRUE(f.DIMINUE->isEnabled());
  EXPECT_FALSE(f.EPAISMOINS->isHidden());
}

TEST(Stepping, TheClampLowersTheStepInA_I) {
  Fixture f;
  f.ECRAN_I = 97;
  f.s->stepRow(true, 2);
  // Only 3 of the 5 mm fit between 97 and 100, and the bound variable holds the reduced step.
  EXPECT_EQ(f.A_I, 3);
}

TEST(Stepping, TheWiderCaptionSetsBothWidths) {
  Fixture f;
  // A material caption wider than the thickness caption.
  f.ECRAN->setCaption(QStringLiteral(" Détecteur au GERMANIUM, un peu plus long "));
  f.s->stepRow(true, 0);
  // Declared after the fixture, so it is destroyed first and leaves the window's children before
  // the window deletes them.
  tk::Label probe(&f.window, QStringLiteral("probe"));
  probe.setFontName(f.ECRAN->fontName());
  probe.setFontSize(f.ECRAN->fontSize());
  probe.setAutoSize(true);
  probe.setCaption(f.ECRAN->caption());
  // The fixture had switched auto-size off, so this width shows that the step switched it on again
  // to measure the caption.
  EXPECT_EQ(f.ECRAN->width(), probe.width());
  EXPECT_EQ(f.EPAISSEUR->width(), probe.width());
  // Auto-size stays on: a shorter material caption fits itself again.
  f.ECRAN->setCaption(QStringLiteral(" Eau "));
  EXPECT_LT(f.ECRAN->width(), f.EPAISSEUR->width());
}

TEST(Stepping, RowsOutsideTheListDoNothing) {
  Fixture f;
  // -1 is a list box's value for no selection and 6 is one past the last row; neither may be used
  // as an index into the steps.
  for (int row : {-1, 6}) {
    f.s->stepRow(true, row);
    f.s->stepRow(false, row);
  }
  EXPECT_EQ(f.ECRAN_I, 10);
  EXPECT_EQ(f.drawings, 0);
  EXPECT_EQ(f.EPAISSEUR->caption(), QStringLiteral(" Epaisseur  x = 10 mm"));
}

// ---- waiting steps -------------------------------------------------------------

TEST(Stepping, WithPhotonsEmittedAStepWaitsForOui) {
  Fixture f;
  f.EMI_L = 3;
  f.s->stepRow(true, 4);
  // The tag names the row that was clicked, not the thickness to reach, so the step is worked out
  // only when it runs.
  EXPECT_EQ(f.ORDRE_T, QStringLiteral("AUG_2_Click"));
  EXPECT_EQ(f.deferrals, 1);
  EXPECT_EQ(f.ECRAN_I, 10);
  EXPECT_EQ(f.EPAISSEUR->caption(), QStringLiteral(" Epaisseur  x = 10 mm"));
  EXPECT_EQ(f.counts[0]->caption(), QStringLiteral(" 12"));
  EXPECT_EQ(f.drawings, 0);

  // OUI: the counts are zeroed, then the tag runs.
  f.EMI_L = 0;
  f.box = false;
  // The argument is ORDRE_T itself, which the step empties while it runs, so the tag has to be
  // recognised before that happens.
  EXPECT_TRUE(f.s->runOrder(f.ORDRE_T));
  EXPECT_EQ(f.ECRAN_I, 30);
  EXPECT_TRUE(f.ORDRE_T.isEmpty());
  EXPECT_TRUE(f.countsEmpty());
}

struct BoxCase {
  bool everyRow;  // the detector program's rule
  int row;
  bool replacesOrder;
};

class WhileTheBoxShows : public ::testing::TestWithParam<BoxCase> {};

TEST_P(WhileTheBoxShows, ARowReplacesTheOrderOrDoesNothing) {
  const BoxCase& c = GetParam();
  Fixture f(c.everyRow);
  f.EMI_L = 5;
  f.box = true;
  f.ORDRE_T = QStringLiteral("E = 511 keV");
  f.s->stepRow(false, c.row);
  // With the rule for row 1 only, row 0 swaps the waiting energy order for its own tag and defers
  // once more; row 1 leaves the order alone. With the rule for every row none of them gets
  // through.
  EXPECT_EQ(f.ORDRE_T, c.replacesOrder ? Stepping::tag(false, c.row) : QStringLiteral("E = 511 keV"));
  EXPECT_EQ(f.deferrals, c.replacesOrder ? 1 : 0);
  EXPECT_EQ(f.ECRAN_I, 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, WhileTheBoxShows,
                         ::testing::Values(BoxCase{false, 1, false}, BoxCase{false, 0, true}, BoxCase{false, 5, true},
                                           BoxCase{true, 1, false}, BoxCase{true, 0, false},
                                           BoxCase{true, 5, false}));

TEST(Stepping, WithoutTheBoxRowOneActsInEitherRule) {
  for (bool everyRow : {false, true}) {
    Fixture f(everyRow);
    f.s->stepRow(true, 1);
    // The rule matters only while the box is up, so here both kinds of binding add 2 mm.
    EXPECT_EQ(f.ECRAN_I, 12) << everyRow;
  }
}

TEST(Stepping, EveryTagRunsItsStep) {
  for (int row = 0; row < 6; ++row) {
    for (bool increase : {true, false}) {
      Fixture f;
      // From 60 the largest decrease still leaves 10, so only the upper limit needs min() below:
      // 60 + 50 is cut to 100.
      f.ECRAN_I = 60;
      f.ORDRE_T = Stepping::tag(increase, row);
      ASSERT_TRUE(f.s->runOrder(f.ORDRE_T));
      const int step = Stepping::kSteps[std::size_t(row)];
      EXPECT_EQ(f.ECRAN_I, increase ? std::min(100, 60 + step) : 60 - step) << f.ORDRE_T.toStdString();
      EXPECT_TRUE(f.ORDRE_T.isEmpty());
    }
  }
  EXPECT_EQ(Stepping::tag(true, 0), QStringLiteral("AUG_01_Click"));
  // The number in a tag is neither the row nor millimetres: 01 belongs to row 0 and 1 to row 3.
  EXPECT_EQ(Stepping::tag(true, 3), QStringLiteral("AUG_1_Click"));
  EXPECT_EQ(Stepping::tag(false, 5), QStringLiteral("DIM_5_Click"));
}

TEST(Stepping, OtherOrdersAreNotSteps) {
  Fixture f;
  // A tag must match exactly: AUG_3_Click has the right form but no such step exists, and lower
  // case is refused. A refused order stays in ORDRE_T unchanged.
  for (const char* t : {"EFFACER", "E = 662 keV", "Ecran de Plomb", "", "AUG_3_Click", "aug_01_click"}) {
    f.ORDRE_T = QString::fromLatin1(t);
    EXPECT_FALSE(f.s->runOrder(f.ORDRE_T)) << t;
    EXPECT_EQ(f.ORDRE_T, QString::fromLatin1(t));
  }
  EXPECT_EQ(f.ECRAN_I, 10);
  EXPECT_EQ(f.drawings, 0);
}

TEST(Stepping, TheNamedProceduresStep) {
  Fixture f;
  f.ECRAN_I = 50;
  // Each call starts from the thickness the one before left: 50 + 50 lands exactly on the limit,
  // then 100 - 20, 80 - 5 and 75 + 1.
  f.s->AUG_5();
  EXPECT_EQ(f.ECRAN_I, 100);
  f.s->DIM_2();
  EXPECT_EQ(f.ECRAN_I, 80);
  f.s->DIM_05();
  EXPECT_EQ(f.ECRAN_I, 75);
  f.s->AUG_01();
  EXPECT_EQ(f.ECRAN_I, 76);
}

// ---- the menu opening ----------------------------------------------------------

struct LimitCase {
  std::int16_t thickness;
  bool plusShown, plusEnabled, minusShown, minusEnabled;
};

class OpeningTheMenu : public ::testing::TestWithParam<LimitCase> {};

// At a limit the title stays on show but greyed, and only its list is missing: at 100 AUGMENTE is
// disabled and EPAISPLUS hidden.
TEST_P(OpeningTheMenu, ShowsTheListsLessTheOneAtALimit) {
  const LimitCase& c = GetParam();
  Fixture f;
  f.ECRAN_I = c.thickness;
  f.s->openLists();
  EXPECT_FALSE(f.AUGMENTE->isHidden());
  EXPECT_FALSE(f.DIMINUE->isHidden());
  EXPECT_EQ(!f.EPAISPLUS->isHidden(), c.plusShown);
  EXPECT_EQ(f.AUGMENTE->isEnabled(), c.plusEnabled);
  EXPECT_EQ(!f.EPAISMOINS->isHidden(), c.minusShown);
  EXPECT_EQ(f.DIMINUE->isEnabled(), c.minusEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningTheMenu,
                         ::testing::Values(LimitCase{100, false, false, true, true},
                                           LimitCase{1, true, true, false, false},
                                           LimitCase{30, true, true, true, true}));

TEST(Stepping, OpeningTheMenuNeverEnablesATitle) {
  Fixture f;
  // Greyed by hand at a thickness where both directions are open. Opening the menu only disables
  // titles, so code that moves the thickness off a limit without a step has to enable the title
  // itself.
  f.AUGMENTE->setEnabled(false);
  f.ECRAN_I = 50;
  f.s->openLists();
  EXPECT_FALSE(f.AUGMENTE->isEnabled());
}

}  // namespace
}  // namespace thickness
