// Counts, runs, the stop label, the erase, the export file and the data file,
// driven through the window.
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "window_fixture.h"

namespace mobrin::testing {
namespace {

constexpr int kMeanOne = 1;   // row of 1.0 in VALEUR_A_List
constexpr int kMeanNine = 3;  // row of 9.0

struct CountCase {
  const char* what;
  int origin;  // row of ASSOCIATIONS_List
  std::vector<double> values;
  int entered;
};

class CountThroughWindow : public WindowTest, public ::testing::WithParamInterface<CountCase> {};

// At mean 1 a window is 1 long (2 for the associations) and opens a tenth of
// its length after the start.
TEST_P(CountThroughWindow, OneCountEntersItsValue) {
  const CountCase& c = GetParam();
  writeData(c.values);
  MobrinForm& f = open();
  chooseSimulation(c.origin);
  setMean(kMeanOne);
  run(0);
  EXPECT_EQ(f.VAL_COMPT->caption(), QStringLiteral(" Valeur du comptage = %1 ").arg(c.entered));
  EXPECT_TRUE(f.VAL_COMPT->visible());
  EXPECT_DOUBLE_EQ(f.VAL_COMPT->left(), f.TEMPS->left() + f.TEMPS->width() + f.TEMPS->height());
  EXPECT_EQ(f.NOMB_COMPT->caption(), " Nombre de comptage = 1 ");
  EXPECT_EQ(f.engine.CLASSE_L[std::size_t(c.entered)], 1);
  EXPECT_EQ(f.engine.SN_L, 1);
  EXPECT_FALSE(f.ARRET_Label->visible());
  EXPECT_FALSE(f.DISK_0.box->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Origins, CountThroughWindow,
    ::testing::Values(
        CountCase{"first pulse beyond the window", 0, {1.2}, 0},
        CountCase{"first pulse exactly at W + W/10 is counted", 0, {1.1, 0.5}, 1},
        CountCase{"a pulse exactly at W ends the window", 0, {0.6, 0.5, 0.1}, 1},
        CountCase{"pulses inside the window", 0, {0.6, 0.4, 0.7}, 2},
        CountCase{"sum of two successive counts", 1, {0.3, 0.5, 0.5, 1.0}, 3},
        CountCase{"half-sum: 7 thrown away, 8 enters 4", 2, join({{0.3}, repeat(0.1, 6), {2.0}, repeat(0.2, 8), {1.0}}),
                  4},
        CountCase{"half-sum: first pulse beyond the window enters 0", 2, {3.0}, 0},
        CountCase{"sum minus next: a negative result is counted again over 2T", 3,
                  join({{0.3, 0.5, 0.5, 1.0}, repeat(0.1, 5), {1.0, 0.5, 0.5, 0.5, 0.45, 1.0, 0.3, 0.3, 0.5}}), 2},
        CountCase{"sum minus next: first pulse beyond the window enters 0", 3, {3.0}, 0}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return "case" + std::to_string(i.index); });

// Count values 1, 2 and zeros: the values and runs that the captions' rounding shows.
const std::vector<double> kOne = {0.6, 0.5};         // a count of 1
const std::vector<double> kTwo = {0.15, 0.3, 0.7};   // a count of 2
const std::vector<double> kZero = {1.2};             // a count of 0

TEST_F(WindowTest, MeanVarianceAndNumberCaptions) {
  writeData(join({kOne, kTwo}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  run(1);  // two counts
  EXPECT_EQ(f.NOMB_COMPT->caption(), " Nombre de comptages = 2 ");
  EXPECT_EQ(f.Nmoyen->caption(), " Nmoyen = 1.5 ");
  EXPECT_EQ(f.EQM2_N->caption(), " = .25 ");
  EXPECT_TRUE(f.Nmoyen->visible());
  EXPECT_TRUE(f.SIGMA2->visible());
  EXPECT_FALSE(f.VAL_COMPT->visible());
  EXPECT_FALSE(f.ANALYSES->isEnabled());  // fewer than 4 counts
}

struct EightCounts {
  std::vector<double> values;
  const char* mean;
  const char* variance;
};

class EightCountsTest : public WindowTest, public ::testing::WithParamInterface<EightCounts> {};

// Half-way hundredths go to the even neighbour: 12.5 gives 12, 37.5 gives 38.
TEST_P(EightCountsTest, MeanRoundsToEvenHundredths) {
  writeData(GetParam().values);
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  run(2);  // five counts
  run(1);  // two
  run(0);  // one
  EXPECT_EQ(f.engine.SN_L, 8);
  EXPECT_EQ(f.Nmoyen->caption(), QString::fromLatin1(GetParam().mean));
  EXPECT_EQ(f.EQM2_N->caption(), QString::fromLatin1(GetParam().variance));
  EXPECT_TRUE(f.ANALYSES->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Sums, EightCountsTest,
                         ::testing::Values(EightCounts{join({kOne, repeat(1.2, 7)}), " Nmoyen = .12 ", " = .11 "},
                                           EightCounts{join({kOne, kOne, kOne, repeat(1.2, 5)}), " Nmoyen = .38 ",
                                                       " = .23 "}));

TEST_F(WindowTest, AnalysisIsOfferedFromFourCountsWhoseMeanIsNotZero) {
  writeData(join({kOne, kOne, kOne, kOne, repeat(1.2, 20)}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  run(1);
  run(0);
  EXPECT_EQ(f.engine.SN_L, 3);
  EXPECT_FALSE(f.ANALYSES->isEnabled());
  run(0);
  EXPECT_TRUE(f.ANALYSES->isEnabled());
  // Every count 0: the mean reads as 0 and the analysis stays disabled.
  user::click(f.EFFACERS);
  run(2);
  EXPECT_EQ(f.engine.SN_L, 5);
  EXPECT_EQ(f.Nmoyen->caption(), " Nmoyen = 0 ");
  EXPECT_FALSE(f.ANALYSES->isEnabled());
}

// ---- the export file ---------------------------------------------------------

std::string exportLine(int c, long long n) {
  std::string s = " " + std::to_string(c) + " ";
  s.resize(14, ' ');
  return s + " " + std::to_string(n) + " \r\n";
}

TEST_F(WindowTest, ExportFileHoldsTheHistogramAndAnEraseLeavesIt) {
  writeData(join({kTwo, kOne, kOne, kZero, kTwo, kOne}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  EXPECT_FALSE(fs::exists(exportFile()));
  run(0);  // a single 2: every other class empty
  std::string expected;
  for (int c = 0; c <= 240; ++c) expected += exportLine(c, c == 2 ? 1 : 0);
  EXPECT_EQ(exportBytes(), expected);
  EXPECT_EQ(exportLine(240, 0).size(), 19u);

  run(2);  // five more: 1, 1, 0, 2, 1
  const std::string filled = exportBytes();
  std::string expectedFilled;
  for (int c = 0; c <= 240; ++c) expectedFilled += exportLine(c, c == 0 ? 1 : c == 1 ? 3 : c == 2 ? 2 : 0);
  EXPECT_EQ(filled, expectedFilled);

  user::click(f.EFFACERS);
  EXPECT_EQ(f.engine.SN_L, 0);
  EXPECT_EQ(exportBytes(), filled);
  setMean(kMeanOne);  // a mean choice erases too
  EXPECT_EQ(exportBytes(), filled);
}

TEST_F(WindowTest, AFailedExportSaysSoKeepsTheCountsAndIsTriedAgain) {
  const fs::path folder = scratch / "home" / "MOBRIN16W";
  struct Case {
    const char* name;
    std::function<void()> block, unblock;
  } cases[] = {
      {"a file where the folder should be", [&] { std::ofstream(folder) << "in the way"; },
       [&] { fs::remove(folder); }},
      {"a read-only file",
       [&] {
         fs::create_directories(folder);
         std::ofstream(folder / "MOBRIN16W.TXT") << "mine";
         fs::permissions(folder / "MOBRIN16W.TXT", fs::perms::owner_read);
       },
       [&] { fs::permissions(folder / "MOBRIN16W.TXT", fs::perms::owner_read | fs::perms::owner_write); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    writeData(join({kOne, kTwo}));
    MobrinForm& f = open();
    chooseSimulation(0);
    setMean(kMeanOne);
    c.block();
    run(0);
    EXPECT_TRUE(f.ECHEC_EXPORT->isVisible()) << c.name;
    EXPECT_EQ(f.engine.SN_L, 1);
    EXPECT_EQ(f.NOMB_COMPT->caption(), " Nombre de comptage = 1 ");
    if (fs::is_directory(folder)) {
      EXPECT_EQ(exportBytes(), "mine") << c.name;
    }
    c.unblock();
    run(0);
    EXPECT_FALSE(f.ECHEC_EXPORT->isVisible()) << c.name;
    std::string expected;
    for (int k = 0; k <= 240; ++k) expected += exportLine(k, k == 1 || k == 2 ? 1 : 0);
    EXPECT_EQ(exportBytes(), expected) << c.name;
    form.reset();
  }
}

// ---- a count above 240 -------------------------------------------------------

TEST_F(WindowTest, ACountAbove240ShowsDepasseAndEntersNothing) {
  // 251 pulses in the window, then a count of 1.
  writeData(join({{0.15}, repeat(0.001, 250), {1.0}, kOne}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  run(0);
  EXPECT_TRUE(f.DEPASSE->visible());
  EXPECT_EQ(f.DEPASSE->caption(), "  Des valeurs du comptage dépassent la limite  située à 240  ");
  EXPECT_DOUBLE_EQ(f.DEPASSE->top(), f.EQM2_N->top());
  EXPECT_DOUBLE_EQ(f.DEPASSE->left(), (tk::Form::screenWidth() - f.DEPASSE->width()) / 2);
  EXPECT_EQ(f.engine.SN_L, 0);
  EXPECT_FALSE(f.Nmoyen->visible());
  EXPECT_FALSE(fs::exists(exportFile()));

  // It stays through the next counts; the end of run hides the mean and variance.
  run(0);
  EXPECT_EQ(f.engine.SN_L, 1);
  EXPECT_TRUE(f.DEPASSE->visible());
  EXPECT_FALSE(f.Nmoyen->visible());
  EXPECT_FALSE(f.EQM2_N->visible());
  EXPECT_FALSE(f.SIGMA2->visible());
  EXPECT_FALSE(f.ANALYSES->isEnabled());
  // Hovering " Effacer " shows the variance again; its click hides DEPASSE.
  user::hover(f.EFFACERS);
  EXPECT_TRUE(f.EQM2_N->visible());
  EXPECT_FALSE(f.Nmoyen->visible());
  user::click(f.EFFACERS);
  EXPECT_FALSE(f.DEPASSE->visible());
}

TEST_F(WindowTest, TheChoicesThatHideDepasse) {
  writeData(join({{0.15}, repeat(0.001, 250), {1.0}}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  struct Choice {
    const char* what;
    std::function<void()> make;
  } choices[] = {
      {"a simulation origin", [&] { chooseSimulation(0); }},
      {"a mean", [&] { setMean(kMeanOne); }},
      {"a theoretical origin", [&] { chooseTheory(true); }},
  };
  for (const Choice& c : choices) {
    if (!isSimulation(f.engine.DONNEES_T)) chooseSimulation(0);
    setMean(kMeanOne);
    run(0);
    ASSERT_TRUE(f.DEPASSE->visible()) << c.what;
    c.make();
    EXPECT_FALSE(f.DEPASSE->visible()) << c.what;
  }
}

// ---- runs and the stop label ---------------------------------------------------

TEST_F(WindowTest, ASingleCountShowsNoStopLabel) {
  writeData(kOne);
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  // The count's short pause lets timers run: look at the window then.
  bool looked = false, stopShown = false, quitShown = true;
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (f.MARCHE_I != 1) return;
    looked = true;
    stopShown = stopShown || f.ARRET_Label->visible();
    quitShown = f.FIN->visible();
  });
  probe.start();
  run(0);
  probe.stop();
  EXPECT_TRUE(looked);
  EXPECT_FALSE(stopShown);
  EXPECT_FALSE(quitShown);  // the menus and the quit label are hidden during a count
  EXPECT_EQ(f.engine.SN_L, 1);
}

TEST_F(WindowTest, TheStopLabelEndsAnEndlessRunOnThePress) {
  writeData(join({kOne, kTwo, kZero, kOne, kOne}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  bool sawRun = false, arrowsIgnored = true;
  duringRun(20, [&] {
    sawRun = f.MARCHE_I == 1 && f.ARRET_Label->visible() && !f.LANCER1->visible() && !f.FIN->visible();
    // Arrow clicks and the readout do nothing while the stop label shows.
    const int origin = f.ORIGINE_I, horizon = f.HORIZON_I;
    user::click(f.F_H_D_Image);
    user::click(f.F_H_M_Image1);
    arrowsIgnored = f.ORIGINE_I == origin && f.HORIZON_I == horizon;
    // A press alone, no release, stops it.
    QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, user::at(f.ARRET_Label));
  });
  run(17);
  QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, user::at(f.ARRET_Label));
  EXPECT_TRUE(sawRun);
  EXPECT_TRUE(arrowsIgnored);
  EXPECT_GT(f.engine.SN_L, 10);
  EXPECT_EQ(f.MARCHE_I, 0);
  EXPECT_EQ(f.COMPTAGE_I, 0);
  EXPECT_FALSE(f.ARRET_Label->visible());
  for (tk::Label* l : {f.LANCER1, f.EFFACERS, f.DUREES1, f.ORIGINE, f.INFORMATIONS, f.FIN}) {
    EXPECT_TRUE(l->visible()) << l->objectName().toStdString();
    EXPECT_TRUE(l->isEnabled()) << l->objectName().toStdString();
  }
  // Stopped runs leave the export file as a rewrite after every count would.
  EXPECT_EQ(exportBytes(), exportText(f.engine.CLASSE_L));
  // " Effacer " works once, then waits for the next run.
  user::click(f.EFFACERS);
  EXPECT_FALSE(f.EFFACERS->isEnabled());
}

TEST_F(WindowTest, ASeriesRunsToItsEndAndDrawsEveryBar) {
  writeData(join({kOne, kTwo, kTwo, kZero, kOne, kTwo, kTwo, kTwo, kOne, kZero}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  run(3);  // ten counts: 0 twice, 1 three times, 2 five times
  EXPECT_EQ(f.engine.SN_L, 10);
  EXPECT_EQ(f.engine.CLASSE_L[0], 2);
  EXPECT_EQ(f.engine.CLASSE_L[1], 3);
  EXPECT_EQ(f.engine.CLASSE_L[2], 5);
  const QImage img = shown();
  const QColor blue = tk::paletteColor(9);
  const double scale = double(f.ECHELLEH_S) / 15;  // pixels per count
  for (int c : {0, 1, 2}) {
    EXPECT_NEAR(columnHeight(img, classX(c), blue), f.engine.CLASSE_L[std::size_t(c)] * scale, 1) << c;
  }
  EXPECT_EQ(columnHeight(img, classX(3), blue), 1);  // the axis alone
}

// Quit ends the program at once, from inside a run, and the export file then
// holds every count made, not only those the series throttle let through.
TEST_F(WindowTest, QuitDuringARunWritesTheWholeHistogram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process runs this test again with scratch folders of its own:
  // it keeps the home of the parent, which it inherits.
  ::setenv("STATISTICS_TEST_HOME", (scratch / "home").c_str(), 0);
  EXPECT_EXIT(
      {
        ::setenv("HOME", std::getenv("STATISTICS_TEST_HOME"), 1);
        writeData(join({kOne, kTwo, kZero}));
        MobrinForm& f = open();
        chooseSimulation(0);
        setMean(kMeanOne);
        duringRun(500, [&f] { f.close(); });  // as the window manager asks
        run(17);
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv("STATISTICS_TEST_HOME");
  const std::string bytes = exportBytes();
  ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 241);
  long long total = 0;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) total += std::stoll(line.substr(14));
  EXPECT_GE(total, 500);  // the throttle alone would have left the first count
}

// ---- the data file -------------------------------------------------------------

TEST_F(WindowTest, AMissingFileShowsThePanelUntilItIsFound) {
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  run(1);  // two counts, each searching in vain
  EXPECT_TRUE(f.DISK_0.box->visible());
  EXPECT_EQ(f.FICHIER_T, "");
  EXPECT_EQ(f.engine.SN_L, 0);
  EXPECT_TRUE(f.LANCER1->visible());  // the run went to its end
  // Hovering the count heading closes the panel.
  user::hover(f.LANCER1);
  EXPECT_FALSE(f.DISK_0.box->visible());
  run(0);
  EXPECT_TRUE(f.DISK_0.box->visible());
  writeData(kOne);
  run(0);
  EXPECT_FALSE(f.DISK_0.box->visible());
  EXPECT_EQ(f.engine.SN_L, 1);
  EXPECT_EQ(f.engine.CLASSE_L[1], 1);
  EXPECT_FALSE(f.FICHIER_T.isEmpty());
}

// Files that cannot give counts show the panel, whatever stops the count:
// the search, or the count's bound of a million values.
TEST_F(WindowTest, FilesThatCannotGiveCountsShowThePanel) {
  struct Case {
    const char* name;
    std::vector<double> units;
  } cases[] = {
      {"values that never end a count", repeat(1e-7 / 250, 100)},
      {"a negative value", join({kOne, {-1.0}, repeat(1.2, 100)})},
      {"values that sum to 0", repeat(0, 100)},
      {"fewer than 100 values", join({kOne, kTwo, kZero})},
  };
  for (const Case& c : cases) {
    // Written without the repeats of writeData.
    {
      std::ofstream out(dataFile(), std::ios::binary);
      out.imbue(std::locale::classic());
      for (double u : c.units) out << u * 250.0 << "\r\n";
    }
    MobrinForm& f = open();
    chooseSimulation(0);
    setMean(kMeanOne);
    run(3);  // ten: the first count ends the run
    EXPECT_TRUE(f.DISK_0.box->visible()) << c.name;
    EXPECT_EQ(f.FICHIER_T, "") << c.name;
    EXPECT_EQ(f.engine.SN_L, 0) << c.name;
    EXPECT_TRUE(f.LANCER1->visible()) << c.name;
    form.reset();
  }
}

TEST_F(WindowTest, AFileLostDuringARunStopsItAndKeepsTheResults) {
  writeData(join({kOne, kTwo, kOne, kZero}));
  MobrinForm& f = open();
  chooseSimulation(0);
  setMean(kMeanOne);
  duringRun(20, [] { removeData(); });
  run(17);  // endless: only the lost file can end it here
  EXPECT_TRUE(f.DISK_0.box->visible());
  EXPECT_EQ(f.FICHIER_T, "");
  EXPECT_GT(f.engine.SN_L, 0);
  EXPECT_FALSE(f.ARRET_Label->visible());
  EXPECT_TRUE(f.NOMB_COMPT->visible());
  EXPECT_EQ(f.NOMB_COMPT->caption(), " Nombre de comptages =" + fw::TEXTE_NOMBRE(f.engine.SN_L) + " ");
  EXPECT_EQ(exportBytes(), exportText(f.engine.CLASSE_L));
  // The next count searches again.
  const std::int64_t n = f.engine.SN_L;
  writeData(kTwo);
  run(0);
  EXPECT_EQ(f.engine.SN_L, n + 1);
  EXPECT_FALSE(f.DISK_0.box->visible());
}

// ---- theoretical histograms ------------------------------------------------------

TEST_F(WindowTest, ATheoreticalHistogramGrowsBy100000AtEachClick) {
  MobrinForm& f = open();  // the laws need no data file
  setMean(kMeanNine);
  chooseTheory(true);
  EXPECT_EQ(f.DISTR_COMPTAGES->caption(), " Histogramme théorique calculé avec POISSON ");
  EXPECT_EQ(f.NOMB_COMPT->caption(), " Nombre de comptages = 100002 ");
  EXPECT_EQ(f.Nmoyen->caption(), " Nmoyen = 9 ");
  EXPECT_EQ(f.EQM2_N->caption(), " = 9 ");
  EXPECT_TRUE(f.ANALYSES->isEnabled());
  EXPECT_TRUE(f.EFFACERS->isEnabled());
  const std::string first = exportBytes();
  EXPECT_NE(first.find(exportLine(0, 12)), std::string::npos);
  EXPECT_NE(first.find(exportLine(1, 111)), std::string::npos);
  EXPECT_NE(first.find(exportLine(2, 500)), std::string::npos);
  EXPECT_EQ(f.CONTENUS->caption(), fw::TEXTE_NOMBRE(highestClass(f.engine.CLASSE_L)));

  // Hovering the heading opens no list; its click adds 100000 countings.
  user::hover(f.LANCER1);
  EXPECT_FALSE(f.LANCER_N->visible());
  EXPECT_EQ(f.LANCER1->toolTip(), " Cliquez pour augmenter les effectifs ");
  user::click(f.LANCER1);
  Table poisson{}, cumul{};
  const std::int64_t total = poissonClasses(9.0f, 200002, poisson, cumul);
  EXPECT_EQ(f.engine.SN_L, total);
  EXPECT_EQ(f.NOMB_COMPT->caption(), " Nombre de comptages =" + fw::TEXTE_NOMBRE(total) + " ");
  EXPECT_EQ(exportBytes(), exportText(poisson));
}

TEST_F(WindowTest, TheoreticalHistogramsAtMeanPointOne) {
  MobrinForm& f = open();
  chooseTheory(true);  // an origin first: the mean heading opens only then
  setMean(0);          // 0.1
  EXPECT_EQ(f.engine.SN_L, 0);
  chooseTheory(true);
  EXPECT_EQ(f.engine.SN_L, 99999);
  user::click(f.LANCER1);
  Table poisson{}, cumul{};
  EXPECT_EQ(f.engine.SN_L, poissonClasses(0.1f, 199999, poisson, cumul));
  // Gauss at 0.1: class 0 alone holds more than N.
  chooseTheory(false);
  EXPECT_EQ(f.DISTR_COMPTAGES->caption(), " Histogramme théorique calculé avec GAUSS ");
  EXPECT_GT(f.engine.CLASSE_L[0], 100000);
  EXPECT_EQ(f.engine.CLASSE_L[1], 2198);
  EXPECT_GT(f.engine.SN_L, 100000);
  EXPECT_EQ(f.Nmoyen->caption(), " Nmoyen = .1 ");
}

}  // namespace
}  // namespace mobrin::testing
