// The histogram view with its arrows and scales, the comparison view and the
// pointer readout, driven through the window.
#include <QGuiApplication>
#include <QScreen>

#include "window_fixture.h"

namespace mobrin::testing {
namespace {

const QColor kBlue = tk::paletteColor(9);
const QColor kMagenta = tk::paletteColor(13);

const std::vector<double> kOne = {0.6, 0.5};
const std::vector<double> kTwo = {0.15, 0.3, 0.7};
const std::vector<double> kZero = {1.2};

// A Poisson histogram at mean 9 needs no data file and fills classes 0..25.
struct PoissonView : WindowTest {
  MobrinForm& openPoisson() {
    MobrinForm& f = open();
    chooseTheory(true);
    user::hover(f.TITRE);
    return f;
  }
  // A long tick hangs 200 design units under the axis, a short one 100.
  bool longTickAt(const QImage& img, double x) const {
    return img.pixelColor(int(x / 15), int((form->POSAXE_I + 150 * form->ECHVERTI_S) / 15)) == kBlue;
  }
};

TEST_F(PoissonView, ShiftArrowsMoveTheClassesShown) {
  MobrinForm& f = openPoisson();
  EXPECT_TRUE(f.F_H_D_Image->visible());
  EXPECT_TRUE(f.F_H_D_10->visible());
  EXPECT_FALSE(f.F_H_G_Image->visible());
  EXPECT_FALSE(f.F_H_G_10->visible());
  for (int i = 0; i < 3; ++i) user::click(f.F_H_D_Image);
  EXPECT_EQ(f.ORIGINE_I, 3);
  EXPECT_TRUE(f.F_H_G_Image->visible());
  EXPECT_TRUE(f.F_H_G_10->visible());
  // Long ticks count from the first class shown: 3, 8, 13 ...
  QImage img = shown();
  EXPECT_TRUE(longTickAt(img, classX(3)));
  EXPECT_TRUE(longTickAt(img, classX(8)));
  EXPECT_FALSE(longTickAt(img, classX(5)));
  // The bar of class 9 now stands six classes from the left end.
  const double pxPerCount = double(f.ECHELLEH_S) / 15;
  EXPECT_NEAR(columnHeight(img, f.D1_I + 6.0 * f.DECAL1_I, kBlue), f.engine.CLASSE_L[9] * pxPerCount, 1);

  user::click(f.F_H_G_Image);  // 2
  user::click(f.F_H_D_Image);  // 3
  user::click(f.F_H_D_Image);  // 4
  user::click(f.F_H_G_10);     // 4 - 10 stops at 0
  EXPECT_EQ(f.ORIGINE_I, 0);
  EXPECT_FALSE(f.F_H_G_Image->visible());
  EXPECT_FALSE(f.F_H_G_10->visible());
  EXPECT_TRUE(f.F_H_D_Image->visible());
  user::click(f.F_H_D_Image);
  user::click(f.F_H_G_Image);
  EXPECT_EQ(f.ORIGINE_I, 0);
  EXPECT_FALSE(f.F_H_G_Image->visible());
}

TEST_F(PoissonView, ZoomArrowsHalveAndDoubleTheClassesShown) {
  MobrinForm& f = openPoisson();
  const int width80 = f.DECAL1_I;
  user::click(f.F_H_M_Image1);
  EXPECT_EQ(f.HORIZON_I, 40);
  EXPECT_EQ(f.DECAL1_I, 2 * width80);
  user::click(f.F_H_M_Image1);
  EXPECT_EQ(f.HORIZON_I, 20);
  EXPECT_EQ(f.DECAL1_I, 4 * width80);
  EXPECT_FALSE(f.F_H_M_Image1->visible());
  // 20 classes from 215: ten more stop at 220 and hide the right arrows.
  for (int i = 0; i < 21; ++i) user::click(f.F_H_D_10);
  for (int i = 0; i < 5; ++i) user::click(f.F_H_D_Image);
  EXPECT_EQ(f.ORIGINE_I, 215);
  user::click(f.F_H_D_10);
  EXPECT_EQ(f.ORIGINE_I, 220);
  EXPECT_FALSE(f.F_H_D_10->visible());
  EXPECT_FALSE(f.F_H_D_Image->visible());
  // Doubling halves the width with the rounding to even: 2w, then w again.
  user::click(f.F_H_P_Image);
  user::click(f.F_H_P_Image);
  EXPECT_EQ(f.HORIZON_I, 80);
  EXPECT_EQ(f.ORIGINE_I, 160);
  EXPECT_EQ(f.DECAL1_I, width80);
  for (int i = 0; i < 6; ++i) user::click(f.F_H_G_10);
  EXPECT_EQ(f.ORIGINE_I, 100);
  user::click(f.F_H_P_Image);  // 160 classes from 100 would pass 240
  EXPECT_EQ(f.HORIZON_I, 160);
  EXPECT_EQ(f.ORIGINE_I, 80);
  EXPECT_EQ(f.DECAL1_I, int(tk::cint(width80 / 2.0)));
  EXPECT_FALSE(f.F_H_P_Image->visible());
  EXPECT_FALSE(f.F_H_D_Image->visible());
  EXPECT_FALSE(f.F_H_D_10->visible());
  // With 160 classes the numbers stand every tenth class: long ticks at 80, 90 ...
  const QImage img = shown();
  EXPECT_TRUE(longTickAt(img, classX(90)));
  EXPECT_TRUE(longTickAt(img, classX(85)));  // every fifth tick is long
  EXPECT_FALSE(longTickAt(img, classX(87)));
}

TEST_F(PoissonView, VerticalArrowsSwitchFixedAndFittedScales) {
  MobrinForm& f = openPoisson();
  const std::int64_t highest = highestClass(f.engine.CLASSE_L);
  EXPECT_TRUE(f.F_V_M_Image->visible());  // MAX_L is 40
  EXPECT_FALSE(f.F_V_P_Image->visible());
  EXPECT_EQ(f.CONTENUS->caption(), fw::TEXTE_NOMBRE(highest));
  user::click(f.F_V_M_Image);
  EXPECT_TRUE(f.F_V_P_Image->visible());
  EXPECT_FALSE(f.F_V_M_Image->visible());
  EXPECT_EQ(f.CONTENUS->caption(), " 30");
  // Bars above 30 counts stop at the bottom edge of CONTENUS.
  const QImage fixed = shown();
  const int ceiling = int(f.POSAXE_I / 15) - int(std::floor((f.CONTENUS->top() + f.CONTENUS->height()) / 15));
  EXPECT_NEAR(columnHeight(fixed, classX(9), kBlue), ceiling, 1);
  EXPECT_NEAR(columnHeight(fixed, classX(9), kBlue), columnHeight(fixed, classX(5), kBlue), 1);
  // A shift keeps the fixed scale.
  user::click(f.F_H_D_Image);
  EXPECT_EQ(f.CONTENUS->caption(), " 30");
  user::click(f.F_H_G_Image);
  EXPECT_EQ(f.CONTENUS->caption(), " 30");
  user::click(f.F_V_P_Image);
  EXPECT_FALSE(f.F_V_P_Image->visible());
  EXPECT_TRUE(f.F_V_M_Image->visible());
  EXPECT_EQ(f.CONTENUS->caption(), fw::TEXTE_NOMBRE(highest));
  // The highest class reaches the bottom edge of CONTENUS.
  EXPECT_NEAR(columnHeight(shown(), classX(8), kBlue), ceiling, 1);
}

struct HistogramView : WindowTest {
  MobrinForm& openWithZeros(int n) {
    writeData(kZero);
    MobrinForm& f = open();
    chooseSimulation(0);
    setMean(1);  // 1.0
    // The count list's rows: 2 five, 3 ten, 4 twenty, 5 fifty.
    for (const auto& [row, counts] : {std::pair{5, 50}, {4, 20}, {3, 10}, {2, 5}, {1, 2}, {0, 1}}) {
      while (n >= counts) {
        run(row);
        n -= counts;
      }
    }
    return f;
  }
};

TEST_F(HistogramView, VerticalArrowsAreOfferedAbove30) {
  MobrinForm& f = openWithZeros(30);
  EXPECT_EQ(f.MAX_L, 30);
  EXPECT_FALSE(f.F_V_M_Image->visible());
  EXPECT_FALSE(f.F_V_P_Image->visible());
  run(0);
  EXPECT_EQ(f.MAX_L, 31);
  EXPECT_TRUE(f.F_V_M_Image->visible());
  EXPECT_FALSE(f.F_V_P_Image->visible());
  // The end of run fitted the scale: the highest class at full height.
  EXPECT_EQ(f.CONTENUS->caption(), " 31");
}

TEST_F(HistogramView, TheFittedScaleFollowsTheHighestClassOutOfView) {
  MobrinForm& f = openWithZeros(57);
  EXPECT_EQ(f.CONTENUS->caption(), " 57");
  user::click(f.F_H_D_10);  // class 0 leaves the view
  user::click(f.F_V_M_Image);
  EXPECT_EQ(f.CONTENUS->caption(), " 30");
  user::click(f.F_V_P_Image);
  EXPECT_EQ(f.CONTENUS->caption(), " 57");
  // The erase hides both vertical arrows and puts the 30-count scale back.
  user::click(f.EFFACERS);
  EXPECT_FALSE(f.F_V_M_Image->visible());
  EXPECT_FALSE(f.F_V_P_Image->visible());
  EXPECT_EQ(f.CONTENUS->caption(), " 30");
  EXPECT_TRUE(f.F_H_G_Image->visible());  // the view still starts at 10
}

// ---- histogram readout -----------------------------------------------------------

struct Readout : WindowTest {
  // Ten counts: class 0 twice, class 1 three times, class 2 five times.
  MobrinForm& openTen() {
    writeData(join({kOne, kTwo, kTwo, kZero, kOne, kTwo, kTwo, kTwo, kOne, kZero}));
    MobrinForm& f = open();
    chooseSimulation(0);
    setMean(1);
    run(3);
    user::hover(f.TITRE);
    return f;
  }
  double inBand() const { return form->EQM2_N->top() + 3 * form->EQM2_N->height(); }
};

TEST_F(Readout, TheClassUnderThePointerIsReadAndHighlighted) {
  MobrinForm& f = openTen();
  user::moveTo(&f, px(classX(2), inBand()));
  EXPECT_TRUE(f.EFF_EXP->visible());
  EXPECT_EQ(f.EFF_EXP->caption(), " Effectif de [ 2 ] = 5 ");
  EXPECT_EQ(f.CURSEUR_I, 2);
  const double barTop = f.POSAXE_I - 15;  // a pixel row inside every bar
  EXPECT_EQ(shown().pixelColor(int(classX(2) / 15), int(barTop / 15)), kMagenta);
  // The label starts at the pointer, never left of the left arrow's margin.
  EXPECT_NEAR(f.EFF_EXP->left(),
              std::max(double(int(classX(2) / 15) * 15), f.F_H_G_Image->left() + 1.2 * f.F_H_G_Image->width()), 0.01);

  user::moveTo(&f, px(classX(1), inBand()));
  EXPECT_EQ(f.EFF_EXP->caption(), " Effectif de [ 1 ] = 3 ");
  QImage img = shown();
  EXPECT_EQ(img.pixelColor(int(classX(2) / 15), int(barTop / 15)), kBlue);
  EXPECT_EQ(img.pixelColor(int(classX(1) / 15), int(barTop / 15)), kMagenta);

  // An empty class is read; nothing is highlighted for it.
  user::moveTo(&f, px(classX(40), inBand()));
  EXPECT_EQ(f.EFF_EXP->caption(), " Effectif de [ 40 ] = 0 ");
  EXPECT_EQ(shown().pixelColor(int(classX(1) / 15), int(barTop / 15)), kBlue);

  // Near the right end the label stands left of the right arrow.
  user::moveTo(&f, px(classX(80), inBand()));
  EXPECT_NEAR(f.EFF_EXP->left(),
              f.F_H_D_Image->left() + f.F_H_G_Image->width() - 1.2 * f.F_H_G_Image->width() - f.EFF_EXP->width(), 0.01);

  // Leaving the band hides the readout and restores the bar.
  user::moveTo(&f, px(classX(2), inBand()));
  user::moveTo(&f, px(classX(2), f.EQM2_N->top()));
  EXPECT_FALSE(f.EFF_EXP->visible());
  EXPECT_EQ(shown().pixelColor(int(classX(2) / 15), int(barTop / 15)), kBlue);
}

// The highlight is screen-only drawing: a page that opens and closes over it
// leaves the kept bar, in colour 9, on the screen.
TEST_F(Readout, APageOverTheHighlightLeavesTheKeptBar) {
  MobrinForm& f = openTen();
  user::moveTo(&f, px(classX(2), inBand()));
  const QPoint bar(int(classX(2) / 15), int((f.POSAXE_I - 15) / 15));
  ASSERT_EQ(shown().pixelColor(bar), kMagenta);
  // Straight to the heading, as a quick pointer goes: the window hears no move.
  user::hover(f.INFORMATIONS);
  user::clickRow(f.INFOS, 0);
  ASSERT_TRUE(f.Picture2->isVisible());
  user::click(f.pageLabel(2));
  ASSERT_FALSE(f.Picture2->isVisible());
  EXPECT_EQ(shown().pixelColor(bar), kBlue);
  f.flush();
  user::settle(30);
  EXPECT_EQ(QGuiApplication::primaryScreen()->grabWindow(f.winId()).toImage().pixelColor(bar), kBlue);
}

TEST_F(Readout, HalfWayBetweenTwoClassesReadsTheEvenNeighbour) {
  MobrinForm& f = openTen();
  const float y = float(inBand());
  struct Case {
    double x;
    int reads;  // -1: no class
  } cases[] = {
      {f.D1_I + 7.5 * f.DECAL1_I, 8},  {f.D1_I + 6.5 * f.DECAL1_I, 6},
      {f.D1_I + 7.0 * f.DECAL1_I, 7},  {f.D1_I - f.DECAL1_I / 2.0, 0},
      {f.D1_I + 80.5 * f.DECAL1_I, 80}, {f.D1_I - f.DECAL1_I / 2.0 - 0.5, -1},
      {f.D1_I + 80.5 * f.DECAL1_I + 0.5, -1},
  };
  for (const Case& c : cases) {
    f.CURSEUR_I = 100;  // no class read yet
    f.Form_MouseMove(float(c.x), y);
    EXPECT_EQ(f.CURSEUR_I, c.reads < 0 ? 100 : c.reads) << c.x;
  }
}

TEST_F(Readout, NothingIsReadWhileAMenuIsOpenOrBeforeACount) {
  writeData(kOne);
  MobrinForm& f = open();
  chooseSimulation(0);
  user::hover(f.TITRE);
  user::moveTo(&f, px(classX(2), f.EQM2_N->top() + 3 * f.EQM2_N->height()));
  EXPECT_FALSE(f.EFF_EXP->visible());  // no count yet
  run(0);
  user::hover(f.LANCER1);  // the count list opens
  user::moveTo(&f, px(classX(1), f.EQM2_N->top() + 3 * f.EQM2_N->height()));
  EXPECT_FALSE(f.EFF_EXP->visible());
  user::hover(f.TITRE);
  user::moveTo(&f, px(classX(1), f.EQM2_N->top() + 3 * f.EQM2_N->height()));
  EXPECT_TRUE(f.EFF_EXP->visible());
}

// ---- comparison view ---------------------------------------------------------------

TEST_F(Readout, TheComparisonViewSetsTheHistogramBesideBothLaws) {
  MobrinForm& f = openTen();
  const Table classes = f.engine.CLASSE_L;
  LawTables expected;
  float mean = 0;
  LOI_POISSON(expected, f.engine.SN_L, f.engine.S1_L, mean);
  LOI_GAUSS(expected, f.engine.SN_L, f.engine.S1_L, mean);
  const QString measuredMean = f.Nmoyen->caption(), measuredVariance = f.EQM2_N->caption();

  user::hover(f.ANALYSES);
  user::click(f.ANALYSES);
  EXPECT_TRUE(f.Label36->visible());
  EXPECT_EQ(user::topAt(&f, user::at(f.EFFACERS)), f.Label36);  // the return label is the one seen
  EXPECT_TRUE(f.EFFACERS->visible());
  EXPECT_FALSE(f.EFFACERS->isEnabled());
  for (tk::Label* l : {f.LANCER1, f.DUREES1, f.ORIGINE, f.ANALYSES, f.CONTENUS, f.Nmoyen, f.EQM2_N, f.TEMPS,
                       f.NOMB_COMPT})
    EXPECT_FALSE(l->visible()) << l->objectName().toStdString();
  EXPECT_EQ(f.NMOYENEX->caption(), measuredMean);
  EXPECT_EQ(f.EQM2_EX->caption(), measuredVariance);
  EXPECT_EQ(f.NMOYENP->caption(), measuredMean);
  EXPECT_EQ(f.EQM2_P->caption(), " =" + f.NMOYEN_T);
  EXPECT_EQ(f.EQM2_G->caption(), " =" + f.NMOYEN_T);
  EXPECT_EQ(f.DISTR_COMPTAGES->caption(), " Histogramme ORIGINE ");
  EXPECT_TRUE(f.DISTR_POISSON->visible());
  EXPECT_TRUE(f.DISTR_GAUSS->visible());
  EXPECT_EQ(f.laws.POISSON_L, expected.POISSON_L);
  EXPECT_EQ(f.laws.GAUSS_L, expected.GAUSS_L);
  EXPECT_EQ(f.CURSEUR_I, f.HORIZON_I + 1);

  // Three panels of 81 classes on one window, the middle one centred.
  EXPECT_EQ(f.DECAL1A_I, int(tk::cint(tk::cint((f.width() - 4 * f.D1A_I) / 3) / 80.0)));
  EXPECT_NEAR(f.D2A_I + 40.5 * f.DECAL1A_I, f.width() / 2, f.DECAL1A_I);
  EXPECT_LT(f.D1A_I + 81 * f.DECAL1A_I, f.D2A_I);
  EXPECT_LT(f.D2A_I + 81 * f.DECAL1A_I, f.D3A_I);
  // MAX_L is 5: five counts fill the height, in every panel.
  const QImage img = shown();
  auto centre = [&](int X, int j) { return X + f.DECAL1A_I * j + f.DECAL1A_I / 2.0; };
  const double pxPerCount = double(f.ECHELLEG_S) / 15;
  EXPECT_DOUBLE_EQ(f.ECHELLEG_S, float(double(f.ECHELLEH0_L) / 5));
  EXPECT_NEAR(columnHeight(img, centre(f.D2A_I, 2), kBlue), classes[2] * pxPerCount, 1);
  EXPECT_NEAR(columnHeight(img, centre(f.D1A_I, 1), kBlue), std::min<std::int64_t>(expected.POISSON_L[1], 5) * pxPerCount, 1);
  EXPECT_NEAR(columnHeight(img, centre(f.D3A_I, 1), kBlue), std::min<std::int64_t>(expected.GAUSS_L[1], 5) * pxPerCount, 1);

  // The readout gives the same class of the three panels and the running sums.
  const double y = f.SOMME_POIS->top() + 3 * f.SOMME_POIS->height();
  const auto sums = runningSums(classes);
  for (int X : {f.D3A_I, f.D1A_I, f.D2A_I}) {
    user::moveTo(&f, px(centre(X, 1), y));
    user::moveTo(&f, px(centre(X, 2), y));
    EXPECT_EQ(f.CURSEUR_I, 2);
    EXPECT_EQ(f.EFF_POI->caption(), " Effectif de [ 2 ] =" + fw::TEXTE_NOMBRE(expected.POISSON_L[2]) + " ");
    EXPECT_EQ(f.SOMME_POIS->caption(), " Somme de 0 à 2 =" + fw::TEXTE_NOMBRE(expected.CUMUL_POISSON_L[2]) + " ");
    EXPECT_EQ(f.EFF_GAUSS->caption(), " Effectif de [ 2 ] =" + fw::TEXTE_NOMBRE(expected.GAUSS_L[2]) + " ");
    EXPECT_EQ(f.SOMME_GAUSS->caption(), " Somme de 0 à 2 =" + fw::TEXTE_NOMBRE(expected.CUMUL_GAUSS_L[2]) + " ");
    EXPECT_EQ(f.EFF_COMPT->caption(), " Effectif de [ 2 ] = 5 ");
    EXPECT_EQ(f.SOMME_COMPT->caption(), " Somme de 0 à 2 =" + fw::TEXTE_NOMBRE(sums[2]) + " ");
    EXPECT_TRUE(f.EFF_COMPT->visible());
    // The class is highlighted in the three panels, the one before restored.
    const QImage now = shown();
    for (int P : {f.D1A_I, f.D2A_I, f.D3A_I}) {
      EXPECT_EQ(now.pixelColor(int(centre(P, 2) / 15), int((f.POSAXE_I - 15) / 15)), kMagenta);
      EXPECT_EQ(now.pixelColor(int(centre(P, 1) / 15), int((f.POSAXE_I - 15) / 15)), kBlue);
    }
  }
  // Between two panels nothing new is read.
  user::moveTo(&f, px(centre(f.D1A_I, 1), y));
  user::moveTo(&f, px((f.D1A_I + 81 * f.DECAL1A_I + f.D2A_I) / 2.0, y));
  EXPECT_EQ(f.CURSEUR_I, 1);
  EXPECT_EQ(f.EFF_COMPT->caption(), " Effectif de [ 1 ] = 3 ");
  // Leaving the band hides the six labels and forgets the class.
  user::moveTo(&f, px(centre(f.D1A_I, 1), f.SOMME_POIS->top()));
  for (tk::Label* l : {f.EFF_POI, f.SOMME_POIS, f.EFF_GAUSS, f.SOMME_GAUSS, f.EFF_COMPT, f.SOMME_COMPT})
    EXPECT_FALSE(l->visible());
  EXPECT_EQ(f.CURSEUR_I, 0);

  // The arrows redraw the view.
  user::click(f.F_H_M_Image1);
  EXPECT_EQ(f.HORIZON_I, 40);
  EXPECT_EQ(f.CURSEUR_I, 41);
  EXPECT_EQ(f.DECAL1A_I, int(tk::cint(tk::cint((f.width() - 4 * f.D1A_I) / 3) / 40.0)));

  // The return puts the histogram view back as it was.
  user::click(f.Label36);
  EXPECT_EQ(f.DISTR_COMPTAGES->caption(), " Histogramme des comptages crées par simulation ");
  EXPECT_FALSE(f.Label36->visible());
  EXPECT_FALSE(f.DISTR_POISSON->visible());
  for (tk::Label* l : {f.LANCER1, f.DUREES1, f.ORIGINE, f.ANALYSES, f.EFFACERS, f.TEMPS, f.Nmoyen, f.NOMB_COMPT})
    EXPECT_TRUE(l->visible() && l->isEnabled()) << l->objectName().toStdString();
  EXPECT_EQ(f.CONTENUS->caption(), " 30");  // the highest class holds less than 30
  EXPECT_EQ(f.MODE_T, "");
}

TEST_F(PoissonView, AComparisonFromALawHasNoMiddlePanel) {
  MobrinForm& f = open();
  chooseTheory(false);  // Gauss at mean 9
  const Table gauss = f.engine.CLASSE_L;
  user::hover(f.ANALYSES);
  user::click(f.ANALYSES);
  EXPECT_FALSE(f.DISTR_COMPTAGES->visible());
  EXPECT_EQ(f.laws.GAUSS_L, gauss);
  const QImage img = shown();
  EXPECT_EQ(columnHeight(img, f.D2A_I + f.DECAL1A_I * 9.5, kBlue), 0);
  EXPECT_GT(columnHeight(img, f.D1A_I + f.DECAL1A_I * 9.5, kBlue), 1);
  const double y = f.SOMME_POIS->top() + 3 * f.SOMME_POIS->height();
  user::moveTo(&f, px(f.D2A_I + f.DECAL1A_I * 9.5, y));
  EXPECT_EQ(f.CURSEUR_I, f.HORIZON_I + 1);
  EXPECT_FALSE(f.EFF_COMPT->visible());
  user::moveTo(&f, px(f.D3A_I + f.DECAL1A_I * 9.5, y));
  EXPECT_EQ(f.EFF_GAUSS->caption(), " Effectif de [ 9 ] =" + fw::TEXTE_NOMBRE(gauss[9]) + " ");
  EXPECT_FALSE(f.EFF_COMPT->visible());
}

// The laws need no data file: the missing-file panel closes and the view opens.
TEST_F(Readout, AnalysisWithTheMissingFilePanelOpensTheView) {
  MobrinForm& f = openTen();
  removeData();
  run(6);  // 100 counts: the file is lost at its next rewind
  ASSERT_TRUE(f.DISK_0.box->visible());
  ASSERT_TRUE(f.ANALYSES->isEnabled());
  user::click(f.ANALYSES);
  EXPECT_FALSE(f.DISK_0.box->visible());
  EXPECT_TRUE(f.DISTR_POISSON->visible());
  EXPECT_EQ(f.MODE_T, "HISTOGRAMMES");
  EXPECT_GT(columnHeight(shown(), f.D1A_I + f.DECAL1A_I * 1.5, kBlue), 1);
}

}  // namespace
}  // namespace mobrin::testing
