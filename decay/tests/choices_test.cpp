// The choices of conditions, nuclide and mode, and the confirmation box.
#include "window_fixture.h"

namespace decay::testing {
namespace {

class Choices : public WindowTest {
 protected:
  // A theoretical series of the current conditions: results exist after it.
  void results() {
    if (f->TEMPS_T != kTheoretical) mode('T');
    launch();
    ASSERT_TRUE(f->resultsExist());
  }
  void expectConditions(const char* cycle, const char* duree, const char* nombre) {
    EXPECT_EQ(caption(f->CYCLES2), cycle);
    EXPECT_EQ(caption(f->DUREE2), duree);
    EXPECT_EQ(caption(f->NOMBRE2), nombre);
  }
  void expectEnabled(const std::vector<tk::Label*>& labels, bool on) {
    for (tk::Label* l : labels) EXPECT_EQ(l->isEnabled(), on) << l->objectName().toStdString();
  }
  std::vector<tk::Label*> sixHeadings() {
    return {f->MESURES, f->GRAPHE, f->CONDITIONS, f->MODE, f->CREATION, f->INFORMATIONS};
  }
  // Only the axes: nothing at the first row's point.
  bool graphIsEmpty(const Row& first) {
    const QImage img = shown();
    return img.pixelColor(px(f->graph.x(first.instant), f->graph.y(first.count))) == QColor(Qt::white);
  }
};

TEST_F(Choices, ConditionsWithoutResultsApplyAtOnceWithTheirLimits) {
  data(repeat(250, 200));
  open();
  expectConditions(" 15 s  ", " 10 s  ", " 40");
  cycle(2);
  expectConditions(" 60 s  ", " 10 s  ", " 10");
  cycle(0);
  expectConditions(" 15 s  ", " 10 s  ", " 10");
  number(4);
  cycle(1);
  expectConditions(" 30 s  ", " 10 s  ", " 20");
  EXPECT_EQ(f->conditions(), (Conditions{30, 10, 20}));
  // From 60 / 55 / 10 a cycle of 30 s gives 30 / 25 / 10.
  cycle(2);
  duration(2);
  expectConditions(" 60 s  ", " 55 s  ", " 10");
  cycle(1);
  expectConditions(" 30 s  ", " 25 s  ", " 10");
  // Refused durations change nothing.
  duration(2);
  expectConditions(" 30 s  ", " 25 s  ", " 10");
  cycle(0);
  expectConditions(" 15 s  ", " 10 s  ", " 10");
  for (int row : {1, 2}) {
    duration(row);
    EXPECT_EQ(f->DUREE_I, 10) << row;
  }
  // At 60 s, 20 or 40 countings stay 10.
  cycle(2);
  for (int row : {3, 4}) {
    number(row);
    EXPECT_EQ(f->NOMBRE_I, 10) << row;
  }
  expectEnabled({f->MESURES, f->GRAPHE}, false);
  // The condition lists stay open after a choice.
  EXPECT_TRUE(f->NOMBRE_2->isVisible());
  EXPECT_EQ(f->NOMBRE_2->listIndex(), -1);
}

TEST_F(Choices, WithResultsAConditionWaitsInTheBoxAndOuiAppliesIt) {
  data(repeat(250, 200));
  open();
  cycle(2);  // 60 s, 10 countings
  results();
  const Row first = f->RESULTAT_L[0];
  number(4);  // 40 at 60 s: limited to 10, and still asked
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  expectEnabled({f->LANCER2, f->CONDITIONS, f->MODE, f->CREATION, f->INFORMATIONS}, true);
  EXPECT_EQ(f->NOMBRE_S_I, 10);
  EXPECT_EQ(f->RESULTAT_L[0], first);
  user::click(f->OUI);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->conditions(), (Conditions{60, 10, 10}));
  EXPECT_FALSE(f->resultsExist());
  EXPECT_EQ(f->ATTENTION_I, 0);
  expectEnabled({f->MESURES, f->GRAPHE}, false);
  expectEnabled({f->LANCER2, f->CONDITIONS, f->MODE, f->CREATION, f->INFORMATIONS}, true);
  EXPECT_TRUE(graphIsEmpty(first));

  // At the start conditions, 20 countings then OUI keep 15 s and 10 s.
  cycle(0);
  results();
  number(3);
  user::click(f->OUI);
  EXPECT_EQ(f->conditions(), (Conditions{15, 10, 20}));
  expectConditions(" 15 s  ", " 10 s  ", " 20");
}

TEST_F(Choices, TheCurrentValueDoesNothingEvenWithResultsButTheCurrentModeAsks) {
  data(repeat(250, 200));
  open();
  results();
  cycle(0);
  duration(0);
  number(4);
  nuclide(0);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_TRUE(f->resultsExist());
  mode('T');
  EXPECT_TRUE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->TEMPS_TS, kTheoretical);
  expectEnabled(sixHeadings(), false);
  EXPECT_TRUE(f->LANCER2->isEnabled());
}

TEST_F(Choices, ANuclideWithResultsWaitsWithSevenHeadingsDisabled) {
  data(repeat(250, 200));
  open();
  results();
  const Results before = f->RESULTAT_L;
  nuclide(1);
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  EXPECT_FALSE(f->RADIOELEMENT->isVisible());
  EXPECT_FALSE(f->Label32->isVisible());
  expectEnabled(sixHeadings(), false);
  EXPECT_FALSE(f->LANCER2->isEnabled());
  EXPECT_EQ(f->RADIO_S, "RADON220");
  EXPECT_EQ(caption(f->RADIONUCL), " Radon 220 ");
  user::click(f->NON);
  EXPECT_EQ(f->RADIO_S_S, "");
  EXPECT_EQ(f->RESULTAT_L, before);
  EXPECT_TRUE(f->LANCER2->isEnabled());

  nuclide(1);
  user::click(f->OUI);
  EXPECT_EQ(f->RADIO_S, "CESIUM137");
  EXPECT_EQ(caption(f->RADIONUCL), " Césium 137 ");
  EXPECT_EQ(f->rates.TEMPS_S, 85.0f);
  EXPECT_EQ(f->rates.TAUX_S[39], 1.0f);
  EXPECT_TRUE(graphIsEmpty(before[0]));
  launch();
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->RESULTAT_L[0], (Row{10, 8500}));
}

TEST_F(Choices, AModeWithoutResultsAppliesAndClosesTheMenus) {
  data(repeat(250, 200));
  open();
  const std::pair<char, const char*> modes[] = {
      {'T', " Valeurs théoriques des comptages "},
      {'A', " Valeurs expérimentales des comptages en temps accéléré "},
      {'R', " Valeurs expérimentales des comptages en temps réel "},
  };
  for (const auto& [m, text] : modes) {
    mode(m);
    EXPECT_EQ(f->TEMPS_T, QString(QChar(m)));
    EXPECT_EQ(caption(f->MODES), text);
    EXPECT_TRUE(f->MODES->isVisible());
    for (tk::Label* l : {f->THEORIQUE, f->EXPERIM, f->TEMPSREEL, f->TEMPSACCEL, f->Label33}) {
      EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    }
    EXPECT_TRUE(f->CYCLES1->isVisible());
  }
}

TEST_F(Choices, AModeDroppedByNonLeavesALaterConditionAlone) {
  data(repeat(250, 200));
  open();
  cycle(2);  // 60 s
  results();
  mode('A');
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  user::click(f->NON);
  duration(1);  // 25 s
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  user::click(f->OUI);
  EXPECT_EQ(f->DUREE_I, 25);
  EXPECT_EQ(f->TEMPS_T, kTheoretical);
}

// A start confirmed while a mode waits: the mode does not outlive that answer.
TEST_F(Choices, OuiCarriesOutOneOrderAndDropsTheOthers) {
  data(repeat(250, 200));
  open();
  number(0);
  results();
  mode('A');  // waits
  launch();   // a start waits too
  ASSERT_EQ(f->LANCER_I, 1);
  user::click(f->OUI);  // the series runs, theoretical still
  EXPECT_EQ(f->TEMPS_T, kTheoretical);
  EXPECT_TRUE(f->resultsExist());
  EXPECT_EQ(f->TEMPS_TS, "");
  nuclide(1);
  user::click(f->OUI);
  EXPECT_EQ(f->RADIO_S, "CESIUM137");
  EXPECT_EQ(f->TEMPS_T, kTheoretical);
}

// OUI leaves the graph with its axes only: no readout of the old graph stays over it.
TEST_F(Choices, OuiTakesTheReadoutOffTheClearedGraph) {
  enum Order { Conditions, Mode, Nuclide };
  for (const Order order : {Conditions, Mode, Nuclide}) {
    SCOPED_TRACE(order);
    data(repeat(250, 200));
    open();
    number(0);
    results();
    user::click(f->MESURES);
    user::click(f->GRAPHE);
    user::moveTo(f.get(), px(f->graph.x(300), f->graph.AXEY_I - 1000));
    ASSERT_TRUE(f->COMPTAGE->isVisible());
    ASSERT_TRUE(caption(f->COMPTAGE).startsWith(" Coordonnées de la souris :"));
    if (order == Conditions) number(1);
    if (order == Mode) mode('A');
    if (order == Nuclide) nuclide(2);
    ASSERT_TRUE(f->ATTENTION.box->isVisible());
    user::click(f->OUI);
    EXPECT_FALSE(f->COMPTAGE->isVisible());
    EXPECT_FALSE(f->TEMPS->isVisible());
    f.reset();
  }
}

// While the box waits, the menus it leaves usable open over it: every part
// of their labels and lists is seen and takes the pointer.
TEST_F(Choices, TheMenusLeftUsableOpenOverTheBox) {
  auto onTop = [&](const QWidget* w) {
    const QRect r(QPoint(0, 0), w->size());
    for (const QPoint p : {r.center(), r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2),
                           r.bottomLeft() + QPoint(2, -2), r.bottomRight() + QPoint(-2, -2)}) {
      const QWidget* top = user::topAt(f.get(), w->mapTo(f.get(), p));
      while (top && top != w) top = top->parentWidget();
      if (top != w) return false;
    }
    return true;
  };
  auto expectOnTop = [&](std::initializer_list<const QWidget*> ws) {
    for (const QWidget* w : ws) {
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
      EXPECT_TRUE(onTop(w)) << w->objectName().toStdString();
    }
  };
  data(repeat(250, 200));
  open();
  number(3);  // 20 countings
  results();

  // A mode waits: the mode labels stay open, and another mode replaces it.
  mode('T');
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  user::hover(f->EXPERIM);
  expectOnTop({f->Label33, f->THEORIQUE, f->EXPERIM, f->TEMPSREEL, f->TEMPSACCEL});
  user::hover(f->TEMPSACCEL);
  user::click(f->TEMPSACCEL);
  EXPECT_EQ(f->TEMPS_TS, kAccelerated);
  user::click(f->NON);

  // A set of conditions waits: the three lists stay open, and every heading usable.
  number(0);
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  expectOnTop({f->Label34, f->CYCLES_1, f->DUREE_1, f->NOMBRE_1, f->CYCLES_2, f->DUREE_2, f->NOMBRE_2});
  user::clickRow(f->NOMBRE_2, 4);
  EXPECT_EQ(f->NOMBRE_S_I, 40);
  user::hover(f->CREATION);
  expectOnTop({f->Label32, f->RADIOELEMENT});
  user::hover(f->INFORMATIONS);
  expectOnTop({f->Label31, f->INFOS});
  user::hover(f->CREATION);
  user::clickRow(f->RADIOELEMENT, 4);
  EXPECT_EQ(f->RADIO_S_S, "AG108AG110");
  EXPECT_TRUE(f->ATTENTION.box->isVisible());
}

// After OUI no row of the old series remains for the table to print.
TEST_F(Choices, OuiErasesEveryRow) {
  data(repeat(250, 200));
  open();
  results();
  nuclide(3);
  user::click(f->OUI);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)], Row{}) << i;
  // INFORMATIONS enables the table even so: it lists zeros under the new name.
  user::hover(f->INFORMATIONS);
  user::click(f->INFORMATIONS);
  ASSERT_TRUE(f->MESURES->isEnabled());
  user::hover(f->MESURES);
  user::click(f->MESURES);
  EXPECT_TRUE(f->GRAPHE->isEnabled());
  EXPECT_FALSE(f->RADIONUCL->isVisible());
  for (int i = 0; i < 40; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)], Row{}) << i;
}

}  // namespace
}  // namespace decay::testing
