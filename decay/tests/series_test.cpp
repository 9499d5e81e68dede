// Series of countings: their rows in the three modes, the stop label, the
// pacing of real time, the confirmation of a new series, and the data file.
#include "window_fixture.h"

namespace decay::testing {
namespace {

// A file of intervals of exactly one mean interval: every tenth of a second
// then counts what fits in its window, the same in every series.
std::vector<double> all250() { return std::vector<double>(5000, 250); }

struct RowsCase {
  const char* name;
  int nuclide;      // row of the nuclide list
  bool long_;       // 60 s cycles of 55 s countings (10 countings), else 15 / 10 / 40
  char mode;
  std::vector<std::pair<int, Row>> rows;  // row number (from 1) and its content
  int allCount = -1;                      // every row's count, when given
};
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class SeriesRows : public WindowTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(SeriesRows, AsTheNuclideAndTheModeMakeThem) {
  const RowsCase& c = GetParam();
  data(all250());
  open();
  if (c.nuclide != 0) nuclide(c.nuclide);
  if (c.long_) {
    cycle(2);
    duration(2);
    ASSERT_EQ(f->conditions(), (Conditions{60, 55, 10}));
  }
  if (c.mode != 'R') mode(c.mode);
  ASSERT_EQ(f->TEMPS_T, QString(QChar(c.mode)));
  launch();
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  for (const auto& [n, row] : c.rows) EXPECT_EQ(f->RESULTAT_L[std::size_t(n - 1)], row) << "row " << n;
  if (c.allCount >= 0) {
    for (int i = 0; i < f->NOMBRE_I; ++i) {
      EXPECT_EQ(f->RESULTAT_L[std::size_t(i)].count, c.allCount) << "row " << i + 1;
      EXPECT_EQ(f->RESULTAT_L[std::size_t(i)].instant, instantOf(f->CYCLE_I, f->DUREE_I, i));
    }
  }
  // The end state.
  EXPECT_EQ(f->COMPTAGE_I, 0);
  EXPECT_EQ(caption(f->TEMPSRESTANT), "  Fin des comptages  ");
  EXPECT_TRUE(f->TEMPSRESTANT->isVisible());
  EXPECT_TRUE(f->MESURES->isVisible());
  EXPECT_TRUE(f->MESURES->isEnabled());
  EXPECT_TRUE(f->LANCER2->isVisible());
  EXPECT_FALSE(f->Label35->isVisible());
  EXPECT_TRUE(f->FIN->isVisible());
  EXPECT_EQ(f->ATTENTION_I, 1);
  EXPECT_FALSE(tk::busyPointer());
}

std::vector<RowsCase> rowsCases() {
  std::vector<RowsCase> cases = {
      {"TheoreticalRadon", 0, false, 'T', {{1, {10, 8305}}, {2, {25, 6888}}, {3, {40, 5714}}, {4, {55, 4739}}, {40, {595, 6}}}},
      {"TheoreticalRadonLong", 0, true, 'T', {{1, {55, 35161}}, {2, {115, 16642}}, {10, {595, 42}}}},
      {"TheoreticalCaesium", 1, false, 'T', {}, 8500},
      {"TheoreticalSilver", 4, false, 'T', {{1, {10, 7649}}, {2, {25, 5603}}, {3, {40, 4219}}}},
  };
  // Real time and accelerated read the same values: the same rows.
  for (char m : {'A', 'R'}) {
    const bool a = m == 'A';
    cases.push_back({a ? "AcceleratedCaesium" : "RealTimeCaesium", 1, false, m, {}, 8400});
    cases.push_back({a ? "AcceleratedCaesiumLong" : "RealTimeCaesiumLong", 1, true, m, {}, 46200});
    cases.push_back({a ? "AcceleratedRadon" : "RealTimeRadon", 0, false, m,
                     {{1, {10, 8250}}, {2, {25, 6840}}, {3, {40, 5660}}, {40, {595, 0}}}});
    cases.push_back({a ? "AcceleratedRadonLong" : "RealTimeRadonLong", 0, true, m, {{1, {55, 34880}}, {2, {115, 16390}}}});
    cases.push_back({a ? "AcceleratedSilver" : "RealTimeSilver", 4, false, m, {{1, {10, 7600}}, {2, {25, 5560}}}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Modes, SeriesRows, ::testing::ValuesIn(rowsCases()),
                         [](const ::testing::TestParamInfo<RowsCase>& i) { return std::string(i.param.name); });

// ---- where the series stands in the data file -----------------------------------------

// Seven distinct intervals in a fixed cycle: the rows tell where in the file
// each tenth of a second began. The clock draws the values skipped at the
// search (rounded, less 100 while above 100); a second series reads on with
// no new skip; a file's end rewinds it to its first value. Two accelerated
// countings of 10 s every 15 s; the rows are reckoned apart from the program.
struct FileCase {
  const char* name;
  int nuclide;  // row of the nuclide list
  int lines;
  double clock;
  bool rewinds;
  std::vector<std::vector<Row>> series;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class DataFilePosition : public WindowTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DataFilePosition, SetsTheRows) {
  const FileCase& c = GetParam();
  static constexpr double kCycle[] = {1210, 2870, 640, 3330, 1990, 450, 2560};
  std::vector<double> values;
  for (int i = 0; i < c.lines; ++i) values.push_back(kCycle[i % 7]);
  data(values);
  const double clock = c.clock;
  tk::setClockSource([clock] { return clock; });
  open();
  if (c.nuclide != 0) nuclide(c.nuclide);
  mode('A');
  number(0);
  for (std::size_t n = 0; n < c.series.size(); ++n) {
    SCOPED_TRACE(n + 1);
    launch();
    if (n > 0) {
      ASSERT_TRUE(f->ATTENTION.box->isVisible());
      user::click(f->OUI);
    }
    EXPECT_EQ(rows(2), c.series[n]);
  }
  EXPECT_EQ(f->dataStream().rewinds() > 0, c.rewinds);
  EXPECT_EQ(f->FICHIER_T, "LUDORE_11.KVX");
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, DataFilePosition,
    ::testing::Values(
        // 38 values skipped (37.5 rounds to the even 38); the file outlasts the series.
        FileCase{"LongFileFromClock37_5", 0, 7000, 37.5, false, {{{10, 1090}, {25, 896}}}},
        // Nothing skipped; 101 lines rewind about thirty times a series.
        FileCase{"ShortFileRewinds", 0, 101, 0.3, true, {{{10, 1095}, {25, 899}}}},
        FileCase{"ShortFileFromClock38_4", 0, 101, 38.4, true, {{{10, 1093}, {25, 898}}}},
        // 250.5 rounds to 250, less 100 twice: 50 skipped, once.
        FileCase{"SecondSeriesGoesOn", 0, 101, 250.5, true, {{{10, 1093}, {25, 895}}, {{10, 1093}, {25, 899}}}},
        FileCase{"SilverPairShortFile", 4, 101, 0.3, true, {{{10, 1004}, {25, 722}}}}),
    [](const ::testing::TestParamInfo<FileCase>& i) { return std::string(i.param.name); });

// ---- the scale ---------------------------------------------------------------------------

// A series start fixes the count axis to 1000 x the rates of the first
// counting's seconds, four times taller for the silver pair. Figures to 6
// digits for the count axis of each screen.
TEST_F(WindowTest, TheScaleFollowsTheNuclideAndTheDuration) {
  struct Case {
    int w, h, longaxey;
    int nuclide;   // row of the nuclide list
    int duration;  // s
    double scale;
  } cases[] = {
      {1024, 768, 7422, 0, 10, 0.804331},   {1024, 768, 7422, 1, 10, 0.7422},
      {1024, 768, 7422, 2, 10, 0.764281},   {1024, 768, 7422, 3, 10, 0.757182},
      {1024, 768, 7422, 4, 10, 0.853883},   {1024, 768, 7422, 0, 25, 0.352068},
      {1024, 768, 7422, 0, 55, 0.189976},   {1024, 768, 7422, 4, 25, 0.395620},
      {1024, 768, 7422, 4, 55, 0.231054},   {1920, 1080, 10474, 0, 10, 1.13508},
      {1920, 1080, 10474, 4, 10, 1.20501},
  };
  const int w = int(tk::Form::screenWidth() / 15), h = int(tk::Form::screenHeight() / 15);
  int run = 0;
  for (const Case& c : cases) {
    if (c.w != w || c.h != h) continue;
    SCOPED_TRACE(std::to_string(c.nuclide) + " " + std::to_string(c.duration) + " s");
    ++run;
    data(all250());
    open();
    ASSERT_EQ(f->graph.LONGAXEY_I, c.longaxey);
    if (c.nuclide != 0) nuclide(c.nuclide);
    // A cycle long enough for the duration, then the duration.
    if (c.duration == 25) {
      cycle(1);
      duration(1);
    }
    if (c.duration == 55) {
      cycle(2);
      duration(2);
    }
    ASSERT_EQ(f->DUREE_I, c.duration);
    mode('T');
    number(0);
    launch();
    ASSERT_TRUE(f->resultsExist());
    const double digit = std::pow(10.0, std::floor(std::log10(c.scale)) - 5);
    EXPECT_NEAR(f->graph.ECHELLE_S, c.scale, digit / 2);
    f.reset();
  }
  if (run == 0) GTEST_SKIP() << "no figures for " << w << "x" << h;
}

// ---- the live display ------------------------------------------------------------

TEST_F(WindowTest, TheLiveDisplayFollowsTheCountingAndTheBarsStay) {
  data(all250());
  open();
  mode('A');
  number(0);  // 2 countings
  QString numero, valeur;
  bool busy = false;
  during(inCounting(2), [&] {
    numero = caption(f->NUMERO);
    valeur = caption(f->VALEUR);
    busy = tk::busyPointer();
  });
  launch();
  EXPECT_EQ(numero, " N° du comptage = 2 ");
  EXPECT_TRUE(valeur.startsWith(" Valeur du comptage = ")) << valeur.toStdString();
  EXPECT_TRUE(busy);
  EXPECT_EQ(caption(f->VALEUR), " Valeur du comptage =" + fw::TEXTE_NOMBRE(f->RESULTAT_L[1].count) + " ");
  // Each counting's bar stands at its instant, from the axis to its count, kept.
  const QImage kept = f->surface().keptImage();
  for (int i = 0; i < 2; ++i) {
    const Row& r = f->RESULTAT_L[std::size_t(i)];
    const double x = f->graph.x(r.instant);
    const double mid = (f->graph.AXEY_I + f->graph.y(r.count)) / 2;
    EXPECT_EQ(kept.pixelColor(px(x, mid)), tk::paletteColor(9)) << i;
    EXPECT_EQ(kept.pixelColor(px(x, f->graph.y(r.count) - 30)), QColor(Qt::white)) << i;
  }
}

TEST_F(WindowTest, TheTheoreticalModeHidesTheCountingLineAndNeedsTheFile) {
  open();
  mode('T');
  launch();
  EXPECT_TRUE(f->DISK_0.box->isVisible());  // no file: no series
  EXPECT_EQ(f->RESULTAT_L[0].count, 0);
  EXPECT_TRUE(f->LANCER2->isVisible());
  data(all250());
  launch();
  EXPECT_FALSE(f->DISK_0.box->isVisible());
  EXPECT_FALSE(f->NUMERO->isVisible());
  EXPECT_FALSE(f->VALEUR->isVisible());
  EXPECT_EQ(caption(f->TEMPSRESTANT), "  Fin des comptages  ");
  EXPECT_EQ(f->RESULTAT_L[0], (Row{10, 8305}));
  EXPECT_TRUE(waits.empty());
}

// What the graph view left on the readout labels never covers the counting
// line of the next series, however it starts.
TEST_F(WindowTest, ASeriesStartTakesTheReadoutOffTheCountingLine) {
  struct Case {
    const char* name;
    char mode;
    bool results;  // a series before the graph view: the next one starts after OUI
  } cases[] = {
      {"real time, after OUI", 'R', true},
      {"accelerated, after OUI", 'A', true},
      {"theoretical, after OUI", 'T', true},
      {"accelerated, no results", 'A', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data(all250());
    open();
    mode(c.mode);
    number(0);
    if (c.results) {
      launch();
      ASSERT_TRUE(f->resultsExist());
    } else {
      user::hover(f->INFORMATIONS);
      user::click(f->INFORMATIONS);  // the table even without results
    }
    user::click(f->MESURES);
    user::click(f->GRAPHE);
    ASSERT_TRUE(f->COMPTAGE->isVisible());
    ASSERT_TRUE(f->TEMPS->isVisible());
    // The pointer stays where the start was clicked.
    struct Seen {
      bool comptage = true, temps = true, numero = false, valeur = false;
    } seen;
    if (c.mode != 'T') {
      during(inCounting(1), [&] {
        seen.comptage = f->COMPTAGE->isVisible();
        seen.temps = f->TEMPS->isVisible();
        seen.numero = user::topAt(f.get(), user::at(f->NUMERO)) == f->NUMERO;
        seen.valeur = user::topAt(f.get(), user::at(f->VALEUR)) == f->VALEUR;
      });
    }
    launch();
    if (c.results) {
      ASSERT_TRUE(f->ATTENTION.box->isVisible());
      user::click(f->OUI);
    }
    ASSERT_EQ(f->COMPTAGE_I, 0);
    if (c.mode != 'T') {
      EXPECT_FALSE(seen.comptage);
      EXPECT_FALSE(seen.temps);
      EXPECT_TRUE(seen.numero);
      EXPECT_TRUE(seen.valeur);
    }
    // After the series too, until the graph view or the readout brings them back.
    EXPECT_FALSE(f->COMPTAGE->isVisible());
    EXPECT_FALSE(f->TEMPS->isVisible());
    f.reset();
  }
}

// ---- the stop label ------------------------------------------------------------------

TEST_F(WindowTest, StopInTheFirstCountingLeavesNoResults) {
  data(all250());
  open();
  mode('A');
  during(inCounting(1), [&] { user::press(f->Label35); });
  launch();
  EXPECT_EQ(f->RESULTAT_L[0], (Row{10, 0}));
  for (int i = 1; i < 40; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)], Row{}) << i;
  EXPECT_EQ(caption(f->VALEUR), " Valeur du comptage = 0 ");
  EXPECT_FALSE(f->MESURES->isEnabled());
  EXPECT_EQ(f->ATTENTION_I, 0);
  EXPECT_FALSE(f->Label35->isVisible());
  // No results: the next series starts at once.
  launch();
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->RESULTAT_L[0], (Row{10, 8250}));
  EXPECT_EQ(f->RESULTAT_L[39].instant, 595);
}

TEST_F(WindowTest, StopInTheThirdCountingKeepsTheFirstTwo) {
  data(all250());
  open();
  mode('A');
  during(inCounting(3), [&] { user::press(f->Label35); });
  launch();
  EXPECT_EQ(f->RESULTAT_L[0], (Row{10, 8250}));
  EXPECT_EQ(f->RESULTAT_L[1], (Row{25, 6840}));
  EXPECT_EQ(f->RESULTAT_L[2], (Row{40, 0}));
  for (int i = 3; i < 40; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)], Row{}) << i;
  EXPECT_TRUE(f->MESURES->isEnabled());
  EXPECT_EQ(f->ATTENTION_I, 1);
  // Its graph: crosses for the first two counts only, the lines from the first.
  user::click(f->MESURES);
  user::click(f->GRAPHE);
  const QImage img = shown();
  EXPECT_TRUE(near(img, px(f->graph.x(25), f->graph.y(6840)), tk::paletteColor(9)));
  EXPECT_FALSE(near(img, px(f->graph.x(40), f->graph.y(5660)), tk::paletteColor(9)));
  EXPECT_TRUE(near(img, px(f->graph.x(300), f->graph.y(8250 / 4.0)), tk::paletteColor(13)));
}

TEST_F(WindowTest, StopInTheWarmUpOrInARealTimePause) {
  data(all250());
  open();
  during([&] { return f->COMPTAGE_I == 1 && caption(f->NUMERO) == " N° du comptage = 0 " && f->K_I >= 3; },
         [&] { user::press(f->Label35); });
  launch();
  for (int i = 0; i < 40; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)], Row{}) << i;
  EXPECT_EQ(f->ATTENTION_I, 0);
  EXPECT_FALSE(f->MESURES->isEnabled());
  EXPECT_EQ(caption(f->TEMPSRESTANT), "  Fin des comptages  ");

  // In the pause after the first counting (real time): no further counting.
  during([&] { return f->COMPTAGE_I == 1 && f->J_I >= 2; }, [&] { user::press(f->Label35); });
  launch();
  EXPECT_EQ(f->RESULTAT_L[0], (Row{10, 8250}));
  EXPECT_EQ(f->RESULTAT_L[1], Row{});
}

// The live bar is transient: a stopped counting, recorded with count 0, leaves
// none on the screen, and the bars of the countings made stay.
TEST_F(WindowTest, AStoppedCountingLeavesNoLiveBar) {
  struct Case {
    const char* name;
    char mode;
    int counting;  // stopped in it, from 1
  } cases[] = {{"real time, counting 1", 'R', 1}, {"accelerated, counting 3", 'A', 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data(all250());
    open();
    if (c.mode != 'R') mode(c.mode);
    const int instant = 15 * (c.counting - 1) + 10;
    const QPoint low = px(f->graph.x(instant), f->graph.AXEY_I - 100);
    bool barWhileCounting = false;
    during(inCounting(c.counting), [&] {
      barWhileCounting = near(shown(), low, tk::paletteColor(9));
      user::press(f->Label35);
    });
    launch();
    ASSERT_EQ(f->RESULTAT_L[std::size_t(c.counting - 1)], (Row{instant, 0}));
    EXPECT_TRUE(barWhileCounting);
    const QImage img = shown();
    EXPECT_FALSE(near(img, low, tk::paletteColor(9)));
    for (int i = 0; i + 1 < c.counting; ++i) {
      EXPECT_TRUE(near(img, px(f->graph.x(15 * i + 10), f->graph.AXEY_I - 100), tk::paletteColor(9))) << i;
    }
    f.reset();
  }
}

// ---- pacing -------------------------------------------------------------------------------

TEST_F(WindowTest, RealTimeKeepsToDeadlinesFromTheStartOfTheCountings) {
  data(all250());
  open();
  number(0);  // 2 countings of 10 s every 15 s
  for (const auto late : {std::chrono::milliseconds(30), std::chrono::milliseconds(150)}) {
    lateness = late;
    waits.clear();
    if (f->resultsExist()) {
      launch();
      ASSERT_TRUE(f->ATTENTION.box->isVisible());
      user::click(f->OUI);
    } else {
      launch();
    }
    ASSERT_FALSE(waits.empty());
    const Clock::time_point s0 = f->pacer.origin();
    using std::chrono::milliseconds;
    // Tenth l of second k of counting i ends at s0 + 15 i + k - 1 + l / 10.
    EXPECT_EQ(waits.front() - s0, milliseconds(100));
    EXPECT_EQ(waits.back() - s0, milliseconds(25000));
    EXPECT_NE(std::find(waits.begin(), waits.end(), s0 + milliseconds(15000 + 3000 + 700)), waits.end());
    // The pause: seconds 11 to 15 of the cycle.
    EXPECT_NE(std::find(waits.begin(), waits.end(), s0 + milliseconds(15000)), waits.end());
    // However late each wait ends, the series ends 25 s after its start:
    // lateness never adds up, and a step already late does not wait.
    EXPECT_GE(fakeNow - s0, milliseconds(25000));
    EXPECT_LE(fakeNow - s0, milliseconds(25000) + late);
    EXPECT_EQ(f->RESULTAT_L[1], (Row{25, 6840}));
  }
}

// ---- a new series while results exist ------------------------------------------------------

TEST_F(WindowTest, ANewSeriesAsksFirstAndNoKeepsTheResults) {
  data(all250());
  open();
  mode('T');
  launch();
  const Results before = f->RESULTAT_L;
  launch();
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  for (tk::Label* l : {f->MESURES, f->GRAPHE, f->CONDITIONS, f->MODE, f->CREATION, f->INFORMATIONS}) {
    EXPECT_FALSE(l->isEnabled()) << l->objectName().toStdString();
  }
  EXPECT_TRUE(f->LANCER2->isEnabled());
  EXPECT_EQ(f->LANCER_I, 1);
  EXPECT_EQ(f->RESULTAT_L, before);
  user::click(f->NON);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->RESULTAT_L, before);
  EXPECT_EQ(f->LANCER_I, 0);
  EXPECT_FALSE(f->GRAPHE->isEnabled());
  EXPECT_TRUE(f->MESURES->isEnabled());
  EXPECT_TRUE(f->LANCER2->isEnabled());
  // The results graph: a cross on each row's point and the line at the first count.
  const QImage img = shown();
  for (int i : {2, 5, 20}) {  // row 1 lies under the line at its count
    const Row& r = before[std::size_t(i)];
    EXPECT_TRUE(near(img, px(f->graph.x(r.instant), f->graph.y(r.count)), tk::paletteColor(9))) << i;
  }
  const double n1 = f->graph.y(before[0].count);
  EXPECT_EQ(img.pixelColor(px(f->graph.x(300), n1)), tk::paletteColor(13));
  EXPECT_EQ(img.pixelColor(px(f->graph.x(300), f->graph.AXEY_I - f->graph.ECHELLE_S * before[0].count / 2.7)),
            tk::paletteColor(2));

  // OUI starts the series waiting in the box.
  launch();
  user::click(f->OUI);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->RESULTAT_L, before);  // the same theoretical series again
  EXPECT_EQ(caption(f->LANCER2), "  Lancer  ");
  EXPECT_EQ(f->ATTENTION_I, 1);
}

// ---- the data file ---------------------------------------------------------------------------

TEST_F(WindowTest, FilesThatCannotGiveIntervalsCountAsMissing) {
  struct Case {
    const char* name;
    std::vector<double> values;
  } cases[] = {
      {"a negative value", [] {
         auto v = all250();
         v[50] = -1;
         return v;
       }()},
      {"values that sum to 0", repeat(0, 200)},
  };
  for (const Case& c : cases) {
    data(c.values);
    open();
    launch();
    EXPECT_TRUE(f->DISK_0.box->isVisible()) << c.name;
    EXPECT_TRUE(f->FICHIER_T.isEmpty()) << c.name;
    EXPECT_TRUE(f->LANCER2->isVisible()) << c.name;
    EXPECT_FALSE(f->Label35->isVisible()) << c.name;
    // A click on the window takes the panel away.
    user::clickAt(f.get(), px(f->graph.x(10), f->graph.AXEY_I - 200));
    EXPECT_FALSE(f->DISK_0.box->isVisible()) << c.name;
    f.reset();
  }
}

// A file lost during a series stops it with the panel shown; the countings
// made stay, and the next series searches for the file again.
TEST_F(WindowTest, AFileLostDuringASeriesStopsItWithThePanel) {
  data(all250());
  open();
  mode('A');
  // Gone from its folder: the stream reads on to the file's end, then cannot reopen it.
  during(inCounting(2), [] { fs::remove("LUDORE_11.KVX"); });
  launch();
  EXPECT_EQ(f->COMPTAGE_I, 0);
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  EXPECT_TRUE(f->FICHIER_T.isEmpty());
  EXPECT_TRUE(f->LANCER2->isVisible());
  EXPECT_NE(f->RESULTAT_L[0].count, 0);
  EXPECT_EQ(f->RESULTAT_L[39], Row{});
}

// An interval too long for the scaling stops the series as the stop label
// does: no panel, and the file stays in use. Radon's rate falls below the
// ratio of 1.7e308 / 250 to the largest double from 447 s on, in counting 31.
TEST_F(WindowTest, AnOverflowInTheScalingStopsTheSeriesAndKeepsTheFile) {
  std::vector<double> values = repeat(250, 200);
  const std::vector<double> huge = repeat(1.7e308, 20000);
  values.insert(values.end(), huge.begin(), huge.end());
  data(values);
  open();
  mode('A');
  for (int series = 1; series <= 2; ++series) {
    SCOPED_TRACE(series);
    bool counted = false;
    during(inCounting(1), [&] { counted = true; });
    launch();
    EXPECT_TRUE(counted);
    EXPECT_FALSE(f->ATTENTION.box->isVisible());  // no count in counting 1: no results
    EXPECT_EQ(f->COMPTAGE_I, 0);
    EXPECT_FALSE(f->DISK_0.box->isVisible());
    EXPECT_EQ(f->FICHIER_T, "LUDORE_11.KVX");
    for (int i = 0; i < 30; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)].instant, 15 * i + 10) << i;
    EXPECT_EQ(f->RESULTAT_L[30], (Row{460, 0}));
    for (int i = 31; i < 40; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)], Row{}) << i;
    EXPECT_EQ(caption(f->VALEUR), " Valeur du comptage = 0 ");
    EXPECT_EQ(caption(f->TEMPSRESTANT), "  Fin des comptages  ");
    EXPECT_TRUE(f->LANCER2->isVisible());
  }
}

TEST_F(WindowTest, ASubCountThatNeverFillsEndsTheSeries) {
  data(repeat(1e-6, 200));  // a million values fill a tenth's window by a fraction
  open();
  mode('A');
  launch();
  EXPECT_EQ(f->COMPTAGE_I, 0);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(f->RESULTAT_L[std::size_t(i)], Row{}) << i;
  EXPECT_EQ(f->ATTENTION_I, 0);
  EXPECT_EQ(caption(f->TEMPSRESTANT), "  Fin des comptages  ");
  EXPECT_TRUE(f->LANCER2->isVisible());
  // The file is unusable: the panel shows and the next series does not take it again.
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  EXPECT_TRUE(f->FICHIER_T.isEmpty());
}

}  // namespace
}  // namespace decay::testing
