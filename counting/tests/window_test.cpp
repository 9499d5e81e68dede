// TALVEK_11 driven as a user drives it, on fixture data files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <memory>

#include "number_text.h"
#include "talvek_form.h"
#include "user.h"

namespace {

namespace fs = std::filesystem;
using counting::TalvekForm;

// Repeats a text n times.
std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// At the default rate (1 imp/s) a value v lays an interval of 40 v units: 67
// lands at 2680, the start of the counting window; 250 more at 12680, its end;
// 384 alone fills the strip, so a counting that meets it ends.
const std::string kOne = "67\n384\n";    // a counting of 1
const std::string kZero = "384\n";       // a counting of 0
const std::string kTwo = "67\n250\n67\n"; // pulses at exactly 2680 and 12680, then 15360: 2

struct TalvekTest : ::testing::Test {
  fs::path dir, previous;
  std::unique_ptr<TalvekForm> f;

  void SetUp() override {
    previous = fs::current_path();
    dir = fs::temp_directory_path() /
          ("talvek_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    fs::current_path(dir);
    tk::setClockSource([] { return 0.3; });  // no value skipped
  }
  void TearDown() override {
    f.reset();
    tk::setClockSource({});
    fs::current_path(previous);
    fs::remove_all(dir);
  }
  // A data file holds at least 100 values: the content is repeated whole,
  // which reads as the short file rewound.
  void data(const std::string& content) {
    const auto lines = std::count(content.begin(), content.end(), '\n');
    std::ofstream("TALVEK_11.KVX", std::ios::binary) << times(content, lines == 0 ? 1 : int((99 + lines) / lines));
  }
  void open() {
    f = std::make_unique<TalvekForm>();
    f->show();
    user::settle();
  }
  // Hover the heading, click the row: as a user starts a run.
  void run(int row) {
    user::hover(f->LANCER);
    ASSERT_TRUE(f->LANCER_N->isVisible());
    f->LANCER_N->scrollToItem(f->LANCER_N->item(row));
    user::clickRow(f->LANCER_N, row);
  }
  void rate(int row) {
    user::hover(f->ACTIVITES);
    ASSERT_TRUE(f->ACTIV->isVisible());
    user::clickRow(f->ACTIV, row);
  }
  QString caption(const char* name) { return user::find<tk::Label>(f.get(), name)->caption(); }
  bool shown(const char* name) { return user::find<QWidget>(f.get(), name)->isVisible(); }
};

// ---- the counting -------------------------------------------------------------

TEST_F(TalvekTest, PulsesAtTheWindowEndsAreCounted) {
  data(kTwo);
  open();
  run(0);
  EXPECT_EQ(caption("N1COMPTE"), " Valeur du comptage = 2 ");
  EXPECT_EQ(f->engine.EFFECTIF_L[2], 1);
  // Both pulses drawn blue on the strip, at 2680 and 12680 units.
  const QImage img = f->grab().toImage();
  const int y = int((counting::Engine::POSAXE_I * f->ECHVERTI_S - 150) / 15);
  for (double units : {2680.0, 12680.0}) {
    const int x = int(units * f->ECHHORIZ_S / 15);
    EXPECT_EQ(img.pixelColor(x, y), tk::paletteColor(9)) << units;
  }
}

TEST_F(TalvekTest, EdgeCasesOfTheStrip) {
  struct Case {
    const char* name;
    std::string file;
    int count;
  } cases[] = {
      {"a zero is read as one", "0\n66\n384\n", 1},            // 40, then 2680: counted
      {"half a unit past the end", "67\n250.0125\n384\n", 1},  // 12680.5 is not counted
      {"the first interval fills the strip", kZero, 0},
      {"the lost interval past 15360", "67\n300\n", 1},  // 2680, then 14680 (not counted), then 26680: lost
  };
  for (const Case& c : cases) {
    data(c.file);
    open();
    run(0);
    EXPECT_EQ(f->engine.drawing.classe, c.count) << c.name;
    const QString expected = QStringLiteral(" Valeur du comptage =") + fw::TEXTE_NOMBRE(c.count) + " ";
    EXPECT_EQ(caption("N1COMPTE"), expected) << c.name;
    f.reset();
  }
}

// ---- results and their captions --------------------------------------------------

TEST_F(TalvekTest, MeanAndVarianceRoundHalfToEvenInTheWrittenOrder) {
  // Each file cycle gives 8 countings: ones first, then zeros.
  struct Case {
    int ones;
    const char* mean;
    const char* variance;
  } cases[] = {
      {1, " Nmoyen = .12 ", " = .11 "},  // 12.5 -> 12; 10.9375 -> 11
      {3, " Nmoyen = .38 ", " = .23 "},  // 37.5 -> 38; 23.4375 -> 23
      {4, " Nmoyen = .5 ", " = .25 "},
  };
  for (const Case& c : cases) {
    data(times(kOne, c.ones) + times(kZero, 8 - c.ones));
    open();
    run(0);  // 1
    run(1);  // 2 more
    run(2);  // 5 more
    EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptages = 8 ") << c.ones;
    EXPECT_EQ(caption("N1MOYEN"), c.mean) << c.ones;
    EXPECT_EQ(caption("VARI1"), c.variance) << c.ones;
    EXPECT_TRUE(shown("SIGMA2"));
    f.reset();
  }
}

TEST_F(TalvekTest, OneThenSeriesCaptions) {
  data(kTwo);
  open();
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptage = 0 ");
  EXPECT_FALSE(shown("N1MOYEN"));
  EXPECT_FALSE(shown("SIGMA2"));
  run(0);
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptage = 1 ");
  EXPECT_EQ(caption("N1MOYEN"), " Nmoyen = 2 ");
  EXPECT_EQ(caption("VARI1"), " = 0 ");
  run(0);
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptages = 2 ");
  run(6);  // 100 more
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptages = 102 ");
  EXPECT_EQ(f->engine.EFFECTIF_L[2], 102);
  EXPECT_TRUE(f->EFFACER->isEnabled());
  EXPECT_TRUE(f->LANCER->isVisible());
  EXPECT_TRUE(f->FIN->isVisible());
  EXPECT_FALSE(f->Label34->isVisible());
  EXPECT_EQ(f->COMPTAGE_I, 0);
}

TEST_F(TalvekTest, TheStopLabelEndsASeries) {
  data(kTwo);
  open();
  int countingsAtStop = -1;
  // Pressed in the third counting or later, however late the series starts
  // on a loaded machine.
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [&] {
    if (f->engine.SN_L < 2) return;
    press.stop();
    ASSERT_TRUE(f->Label34->isVisible());
    EXPECT_FALSE(f->LANCER->isVisible());
    countingsAtStop = int(f->engine.SN_L);
    user::click(f->Label34);
  });
  press.start(5);
  run(15);  // 100000
  press.stop();
  EXPECT_GT(countingsAtStop, 0);
  EXPECT_EQ(f->engine.SN_L, countingsAtStop);  // handled between countings: none after it
  EXPECT_LT(f->engine.SN_L, 100000);
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptages =" + fw::TEXTE_NOMBRE(f->engine.SN_L) + " ");
  EXPECT_FALSE(f->Label34->isVisible());
  EXPECT_TRUE(f->LANCER->isVisible());
}

TEST_F(TalvekTest, ContinuousCountingsStopAfterTheCountingThatFollowsAClick) {
  data(kTwo);
  open();
  // Pressed in the first pause of two seconds, however late the run starts:
  // a little after the first counting, not in the event run that follows it.
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [&] {
    if (f->engine.SN_L < 1) return;
    press.stop();
    QTimer::singleShot(200, [&] { user::click(f->Label34); });
  });
  press.start(5);
  run(16);
  press.stop();
  EXPECT_EQ(f->engine.SN_L, 2);
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptages = 2 ");
  EXPECT_EQ(caption("N1COMPTE"), " Valeur du comptage = 2 ");
  EXPECT_TRUE(f->LANCER->isVisible());
  EXPECT_EQ(f->LANCER->caption(), "  Lancer  ");
  // The strip keeps the last counting's pulses.
  const QImage img = f->grab().toImage();
  EXPECT_EQ(img.pixelColor(int(2680 * f->ECHHORIZ_S / 15), int((3000 * f->ECHVERTI_S - 150) / 15)), tk::paletteColor(9));
}

// ---- rate and erase ---------------------------------------------------------------

TEST_F(TalvekTest, RateChoiceWithoutResultsAppliesAtOnce) {
  data(kTwo);
  open();
  rate(1);  // the rate in force: nothing happens
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  rate(0);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->engine.ACTIV_I, 50);
  EXPECT_EQ(caption("ACTIVIT"), " Taux de comptage = .5 imp/s ");
  rate(5);
  EXPECT_EQ(caption("ACTIVIT"), " Taux de comptage = 16 imp/s ");
}

TEST_F(TalvekTest, RateChangeWithResultsAsksFirst) {
  data(kTwo);
  open();
  run(1);
  rate(4);  // 8 imp/s
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  EXPECT_FALSE(f->LANCER->isEnabled());
  user::hover(f->LANCER);
  EXPECT_FALSE(f->LANCER_N->isVisible());
  user::click(f->NON);
  EXPECT_FALSE(f->ATTENTION.box->isVisible());
  EXPECT_EQ(f->engine.ACTIV_I, 1);
  EXPECT_EQ(f->engine.SN_L, 2);
  EXPECT_TRUE(f->EFFACER->isEnabled());
  // Erase confirmed afterwards keeps the rate in force, not 8.
  user::click(f->EFFACER);
  ASSERT_TRUE(f->ATTENTION.box->isVisible());
  user::click(f->OUI);
  EXPECT_EQ(f->engine.ACTIV_I, 1);
  EXPECT_EQ(f->engine.SN_L, 0);
  EXPECT_FALSE(f->EFFACER->isEnabled());
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptage = 0 ");
  EXPECT_FALSE(shown("SIGMA2"));
  EXPECT_FALSE(shown("N1MOYEN"));
  // A new rate confirmed with OUI applies it.
  run(0);
  rate(5);
  user::click(f->OUI);
  EXPECT_EQ(f->engine.ACTIV_I, 16);
  EXPECT_EQ(f->engine.SN_L, 0);
  EXPECT_TRUE(f->LANCER->isEnabled());
  EXPECT_TRUE(f->ACTIVITES->isEnabled());
}

TEST_F(TalvekTest, EraseClearsEveryClassAndTheHighlight) {
  data("67\n" + times("1\n", 59) + "384\n");  // one counting of 60
  open();
  run(0);
  EXPECT_EQ(f->engine.EFFECTIF_L.at(60), 1);
  user::click(f->EFFACER);
  user::click(f->OUI);
  for (auto v : f->engine.EFFECTIF_L) EXPECT_EQ(v, 0);
  EXPECT_EQ(f->engine.CURSEUR_I, -1);
}

// ---- hover readout ----------------------------------------------------------------

TEST_F(TalvekTest, HoverReadoutFollowsTheClasses) {
  data(kTwo);
  open();
  run(1);
  const float xs = f->ECHHORIZ_S;
  const int y = int((f->engine.POSHIST_I - 300) / 15);
  // The first pixel at or right of a place in units.
  auto at = [&](double units) { user::moveTo(f.get(), QPoint(int(std::ceil(units * xs / 15)), y)); };
  struct Case {
    double units;
    int classe;  // -1: no readout
  } cases[] = {{1365, -1}, {1380, 0}, {1680, 0}, {1980, 2}, {13680, 40}, {13695, -1}};
  for (const Case& c : cases) {
    f->EFF1->hide();
    at(c.units);
    if (c.classe < 0) {
      EXPECT_FALSE(f->EFF1->isVisible()) << c.units;
      continue;
    }
    ASSERT_TRUE(f->EFF1->isVisible()) << c.units;
    EXPECT_EQ(f->engine.CURSEUR_I, c.classe) << c.units;
    EXPECT_EQ(f->EFF1->caption(), " Effectif de (" + fw::TEXTE_NOMBRE(c.classe) + " ) =" +
                                      fw::TEXTE_NOMBRE(c.classe == 2 ? 2 : 0) + " ")
        << c.units;
  }
  // Over class 0 the readout starts at the axis's left end; at the right it
  // ends one label height before the screen's edge.
  at(1980);
  at(1500);
  EXPECT_DOUBLE_EQ(f->EFF1->left(), 1380 * xs);
  at(13680);
  EXPECT_LE(f->EFF1->left() + f->EFF1->width(), tk::Form::screenWidth() - f->EFF1->height());
  // The highlighted bar is magenta, the others blue.
  at(1980);
  user::settle();
  const QImage img = f->grab().toImage();
  const int barY = int((f->engine.POSHIST_I - 100) / 15);
  EXPECT_EQ(img.pixelColor(int((1530 + 600) * xs / 15), barY), tk::paletteColor(13));
  // Above N1MOYEN's lower edge nothing reads out.
  f->EFF1->hide();
  user::moveTo(f.get(), QPoint(int(4000 * xs / 15), int(f->N1MOYEN->top() / 15) - 2));
  EXPECT_FALSE(f->EFF1->isVisible());
  // A run resets the highlight: the next hover over the same class highlights again.
  run(0);
  EXPECT_EQ(f->engine.CURSEUR_I, -1);
  at(1980);
  EXPECT_EQ(f->engine.CURSEUR_I, 2);
}

// ---- the data file ------------------------------------------------------------------

TEST_F(TalvekTest, MissingFileThenFound) {
  open();
  run(1);
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  EXPECT_EQ(f->engine.SN_L, 0);
  EXPECT_EQ(caption("NBCOMPTAGE"), " Nombre de comptage = 0 ");
  EXPECT_FALSE(shown("N1MOYEN"));
  EXPECT_FALSE(f->EFFACER->isEnabled());
  EXPECT_TRUE(f->LANCER->isVisible());
  data(kTwo);
  run(0);
  EXPECT_FALSE(f->DISK_0.box->isVisible());
  EXPECT_EQ(f->engine.SN_L, 1);
  EXPECT_EQ(f->FICHIER_T, "TALVEK_11.KVX");
}

TEST_F(TalvekTest, AFileLostDuringASeriesStopsItAndKeepsTheResults) {
  data(kTwo);
  open();
  run(1);
  fs::remove("TALVEK_11.KVX");
  run(6);  // 100: the file (34 countings) is lost at its next rewind
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  EXPECT_GE(f->engine.SN_L, 2);
  EXPECT_LT(f->engine.SN_L, 102);
  EXPECT_TRUE(shown("N1MOYEN"));
  EXPECT_TRUE(f->LANCER->isVisible());
  EXPECT_EQ(f->FICHIER_T, "");
}

TEST_F(TalvekTest, FilesThatCannotGiveIntervalsCountAsMissing) {
  // The last: a counting stops at its bound of a million values.
  for (const char* content : {"", "abc\n", "5\n-3\n", "0.0000001\n"}) {
    data(content);
    open();
    run(0);
    EXPECT_TRUE(f->DISK_0.box->isVisible()) << content;
    EXPECT_EQ(f->engine.SN_L, 0);
    f.reset();
  }
}

// ---- pages ----------------------------------------------------------------------------

TEST_F(TalvekTest, PagesOpenAndCloseOnAClick) {
  data(kTwo);
  open();
  const char* headings[] = {"UTILISATION", "RADIOACTIVITÉ", nullptr, nullptr};
  for (int row = 0; row < 4; ++row) {
    user::hover(f->INFORMATION);
    user::clickRow(f->INFOS, row);
    ASSERT_TRUE(f->Picture2->isVisible()) << row;
    EXPECT_FALSE(f->FIN->isVisible());
    EXPECT_FALSE(f->LANCER->isEnabled());
    if (headings[row]) {
      EXPECT_EQ(f->pageLabel(1)->caption(), QString::fromUtf8(headings[row]));
    }
    if (row == 2) {
      EXPECT_TRUE(f->STAT_Image3->isVisible());
    }
    if (row == 3) {
      EXPECT_EQ(f->pageLabel(2)->caption(), "Logiciel : TALVEK_11");
    }
    user::click(f->BLANCS, QPoint(3, 3));
    EXPECT_FALSE(f->Picture2->isVisible()) << row;
    EXPECT_TRUE(f->FIN->isVisible());
    EXPECT_TRUE(f->LANCER->isEnabled());
    EXPECT_FALSE(f->EFFACER->isEnabled());  // no counting yet
  }
  run(0);
  user::hover(f->INFORMATION);
  user::clickRow(f->INFOS, 0);
  user::click(f->pageLabel(4));
  EXPECT_TRUE(f->EFFACER->isEnabled());  // one counting to erase
}

TEST_F(TalvekTest, UsagePageIsAsWideAsItsMeasuringText) {
  data(kTwo);
  open();
  f->UTILIS();
  const QString measuring = QStringLiteral(
      "  Les impulsions de la détection des rayonnements issus de la radioactivité sont visualisées en temps réel.  ");
  EXPECT_DOUBLE_EQ(f->BLANCS->width(), tk::textWidth(f->pageLabel(17)->font(), measuring));
  EXPECT_DOUBLE_EQ(f->pageLabel(3)->left(), f->pageLabel(2)->left() + f->pageLabel(2)->width());
  EXPECT_DOUBLE_EQ(f->pageLabel(16)->left(), f->pageLabel(3)->left());
  EXPECT_DOUBLE_EQ(f->pageLabel(11)->left(), f->pageLabel(2)->height());
  EXPECT_DOUBLE_EQ(f->BLANCS->height(), f->pageLabel(19)->top() + 2 * f->pageLabel(19)->height());
}

// ---- layout --------------------------------------------------------------------------

TEST_F(TalvekTest, LayoutOfTheMenuRowAndResults) {
  open();
  const double B = f->Picture1->height();
  EXPECT_EQ(f->LANCER->top(), B);
  EXPECT_EQ(f->LANCER->left(), 0);
  EXPECT_DOUBLE_EQ(f->EFFACER->left(), f->LANCER->width());
  EXPECT_DOUBLE_EQ(f->EFFACER->width(), tk::textWidth(f->EFFACER->font(), "  Effacer  ") + 30);
  EXPECT_EQ(f->EFFACER->caption(), "Effacer");
  EXPECT_DOUBLE_EQ(f->ACTIVITES->left(), f->EFFACER->left() + f->EFFACER->width());
  EXPECT_DOUBLE_EQ(f->INFORMATION->left(), f->ACTIVITES->left() + f->ACTIVITES->width());
  EXPECT_DOUBLE_EQ(f->Label34->left(), f->LANCER->width());
  EXPECT_DOUBLE_EQ(f->Label31->top(), B + 3 * f->Label31->height());
  EXPECT_EQ(f->LANCER_N->listCount(), 17);
  // Nine and six whole rows, nothing more.
  EXPECT_DOUBLE_EQ(user::rowsSeen(f->LANCER_N), 9);
  EXPECT_DOUBLE_EQ(user::rowsSeen(f->ACTIV), 6);
  // The equals signs of the rate and of the mean stand one above the other.
  const QFont& font = f->N1MOYEN->font();
  EXPECT_NEAR(f->N1MOYEN->left() + tk::textWidth(font, " Nmoyen ="),
              f->ACTIVIT->left() + tk::textWidth(font, " Taux de comptage ="), 1e-6);
  EXPECT_EQ(f->engine.POSHIST_I, tk::cint(9500 * double(f->ECHVERTI_S)));
  EXPECT_EQ(f->windowTitle(), "TALVEK");
}

}  // namespace

namespace {

// The statistics page shows the picture made for the screen's height.
TEST_F(TalvekTest, StatisticsPictureFollowsTheScreenHeight) {
  open();
  const double h = tk::Form::screenHeight();
  tk::Image* expected = h <= 8640 ? f->STAT_Image1 : h <= 10368 ? f->STAT_Image2 : f->STAT_Image3;
  user::hover(f->INFORMATION);
  user::clickRow(f->INFOS, 2);
  for (tk::Image* i : {f->STAT_Image1, f->STAT_Image2, f->STAT_Image3}) EXPECT_EQ(i->isVisible(), i == expected);
  EXPECT_DOUBLE_EQ(f->BLANCS->width(), expected->width());
  EXPECT_DOUBLE_EQ(f->BLANCS->left(), (tk::Form::screenWidth() - expected->width()) / 2);
  for (int n = 1; n <= 30; ++n) EXPECT_FALSE(f->pageLabel(n)->isVisible());
}

}  // namespace

namespace {

// Lists as wide as their measuring text show their rows whole.
TEST_F(TalvekTest, ListRowsShowWhole) {
  open();
  for (tk::ListBox* list : {f->ACTIV, f->INFOS}) {
    user::hover(list == f->ACTIV ? f->ACTIVITES : f->INFORMATION);
    ASSERT_TRUE(list->isVisible());
    const int room = list->viewport()->width();
    for (int row = 0; row < list->listCount(); ++row) {
      const double textPx = tk::textWidth(list->font(), list->itemText(row)) / 15;
      EXPECT_LE(textPx + 1, room) << list->objectName().toStdString() << " " << row;
    }
  }
}

}  // namespace

namespace {

// What reaches the screen, not a fresh rendering: every column of a bar grown
// over a series shows, at every height it reached.
TEST_F(TalvekTest, BarsReachTheScreenWhole) {
  data(times(kOne, 3) + kZero + kTwo);  // countings of 1, 1, 1, 0, 2
  open();
  run(3);  // 10
  f->flush();
  user::settle(60);
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(f->winId()).toImage();
  const QImage kept = f->surface().keptImage();
  ASSERT_FALSE(screen.isNull());
  for (int c : {0, 1, 2}) {
    const int top = tk::Surface::pixelOf(f->engine.barTop(c)) + 1;
    const int axis = tk::Surface::pixelOf(f->engine.POSHIST_I);
    const int x0 = tk::Surface::pixelOf(f->engine.barLineX(c, -60));
    const int x1 = tk::Surface::pixelOf(f->engine.barLineX(c, 60));
    for (int x = x0; x <= x1; ++x) {
      for (int y : {top, (top + axis) / 2, axis - 1}) {
        ASSERT_EQ(kept.pixelColor(x, y), tk::paletteColor(9)) << c << " " << x << " " << y;
        ASSERT_EQ(screen.pixelColor(x, y), tk::paletteColor(9)) << "screen " << c << " " << x << " " << y;
      }
    }
  }
}

}  // namespace

namespace {

// The lists are their rows and nothing more: a click on the last line of
// pixels above the frame of the information list is a click on its last row,
// which opens the notice page. In a strip under the rows it would close the
// list and leave its caption, and with it the readout off.
TEST_F(TalvekTest, TheLastPixelsOfAListAreItsLastRow) {
  open();
  user::hover(f->INFORMATION);
  ASSERT_TRUE(f->INFOS->isVisible());
  const QPoint bottom = f->INFOS->viewport()->mapTo(f->INFOS, QPoint(5, f->INFOS->viewport()->height() - 1));
  user::click(f->INFOS, bottom);
  EXPECT_TRUE(f->Picture2->isVisible());
  EXPECT_EQ(f->pageLabel(2)->caption(), "Logiciel : TALVEK_11");
}

}  // namespace
