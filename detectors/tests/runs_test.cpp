// Photons: single traced, counted, continuous; the stop label; the data file.
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>

#include "number_text.h"
#include "window_fixture.h"

namespace holqua::testing {
namespace {

const QColor kRed = tk::paletteColor(12);

// ---- counting -------------------------------------------------------------------

// NaI, 1173 keV, 30 mm at the start: 150 gives a depth of 29.89648 mm, 151 of 30.09579.
TEST_F(HolquaTest, CountedRunsCountEmissionsAndInteractions) {
  struct Case {
    const char* value;
    const char* emission;
    const char* interaction;
  } cases[] = {{"150", " 2", " 2"}, {"151", " 2", ""}};
  for (const Case& c : cases) {
    data(c.value);
    open();
    run(1);  // 2 photons
    EXPECT_EQ(caption("EMISSION"), c.emission) << c.value;
    EXPECT_EQ(caption("INTERACTION"), c.interaction) << c.value;
    EXPECT_EQ(f->MODE_T, kModeSerie);
    f.reset();
  }
}

TEST_F(HolquaTest, ADepthExactlyTheThicknessInteracts) {
  struct Case {
    const char* value;
    const char* interaction;
  } cases[] = {{"128.025", " 5"}, {"128.0251", ""}};
  for (const Case& c : cases) {
    data(c.value);
    open();
    detector(4);  // water
    energy(0);    // 100 keV
    run(2);       // 5 photons
    EXPECT_EQ(caption("EMISSION"), " 5") << c.value;
    EXPECT_EQ(caption("INTERACTION"), c.interaction) << c.value;
    f.reset();
  }
}

TEST_F(HolquaTest, CountsAccumulateOverRuns) {
  data("150");
  open();
  run(6);  // 100
  run(0);
  EXPECT_EQ(caption("EMISSION"), " 101");
  EXPECT_EQ(caption("INTERACTION"), " 101");
  EXPECT_EQ(f->photons.EMI_L, 101);
}

// ---- the single photon --------------------------------------------------------------

TEST_F(HolquaTest, ASinglePhotonIsTracedAndBeepsWhenItInteracts) {
  data("150");
  open();
  const int before = beeps();
  run(0);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(f->MODE_T, kModeUn);
  EXPECT_EQ(caption("EMISSION"), " 1");
  EXPECT_EQ(caption("INTERACTION"), " 1");
  const double y = f->YS_I;
  const double end = f->XE_I + f->ECHELLEX_I * f->photons.A_S;
  // Red from the source to the interaction; the slab yellow beyond it and
  // the channel behind the slab white.
  EXPECT_EQ(drawn((f->XS_I + f->XE_I) / 2.0, y), kRed);
  EXPECT_EQ(drawn(f->XE_I + 30, y), kRed);
  // The line's last point is not drawn: the pixel of the interaction is the slab's.
  EXPECT_EQ(drawn(end - 15, y), kRed);
  EXPECT_EQ(drawn(end, y), tk::paletteColor(14));
  EXPECT_EQ(drawn(f->XE_I + f->LE_I + 100, y), QColor(Qt::white));
  // The track is kept: a repaint shows it.
  EXPECT_EQ(shownAt(end - 15, y), kRed);
}

TEST_F(HolquaTest, APhotonThatCrossesTheSlabLeavesTheDrawingSilently) {
  data("151");
  open();
  const int before = beeps();
  run(0);
  EXPECT_EQ(beeps(), before);
  EXPECT_EQ(caption("INTERACTION"), "");
  EXPECT_EQ(drawn(f->XE_I + f->LE_I + 100, f->YS_I), kRed);
  EXPECT_EQ(drawn(f->width() - 30, f->YS_I), kRed);
}

TEST_F(HolquaTest, TheSinglePhotonShowsNoStopLabelAndHidesTheMenus) {
  data("150");
  open();
  struct Watch : QObject {
    int stopShown = 0, finHidden = 0;
    QObject *stop = nullptr, *fin = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (o == stop && e->type() == QEvent::Show) ++stopShown;
      if (o == fin && e->type() == QEvent::Hide) ++finHidden;
      return false;
    }
  } watch;
  watch.stop = f->Label37;
  watch.fin = f->FIN;
  f->Label37->installEventFilter(&watch);
  f->FIN->installEventFilter(&watch);
  run(0);
  EXPECT_EQ(watch.stopShown, 0);
  EXPECT_EQ(watch.finHidden, 1);
  EXPECT_TRUE(f->FIN->isVisible());
  EXPECT_TRUE(f->LANCER->isVisible());
  EXPECT_EQ(f->COMPTAGE_I, 0);
  EXPECT_TRUE(f->EFFACER->isEnabled());
  EXPECT_EQ(f->LANCER->toolTip(), "");
}

// ---- the stop label -------------------------------------------------------------------

TEST_F(HolquaTest, APressOnTheStopLabelEndsACountedRunAfterThePhotonInProgress) {
  data("150");
  open();
  int atStop = -1;
  bool menusHidden = false;
  QTimer::singleShot(30, [&] {
    ASSERT_TRUE(f->Label37->isVisible());
    menusHidden = !f->LANCER->isVisible() && !f->FIN->isVisible() && !f->EFFACER->isVisible();
    atStop = f->photons.EMI_L;
    user::press(f->Label37);
  });
  run(15);  // 100000
  EXPECT_TRUE(menusHidden);
  EXPECT_GT(atStop, 0);
  EXPECT_LE(f->photons.EMI_L, atStop + 1);
  EXPECT_LT(f->photons.EMI_L, 100000);
  EXPECT_EQ(caption("EMISSION"), fw::TEXTE_NOMBRE(f->photons.EMI_L));
  EXPECT_FALSE(f->Label37->isVisible());
  EXPECT_TRUE(f->LANCER->isVisible());
  EXPECT_TRUE(f->FIN->isVisible());
  EXPECT_EQ(f->COMPTAGE_I, 0);
}

// ---- the continuous stream -------------------------------------------------------------

TEST_F(HolquaTest, TheContinuousStreamShowsAPhotonASecondUntilStopped) {
  data("150");
  open();
  const int before = beeps();
  bool clearedFirst = false, trackShown = false;
  double pressedAt = 0;
  QElapsedTimer t;
  // Half a second into the first pass the set-up is clear; a second in, the
  // photon's track shows; pressed during the second pass, the stream ends
  // after that pass.
  QTimer::singleShot(250, [&] { clearedFirst = shownAt(f->XE_I + 30, f->YS_I) != kRed; });
  QTimer::singleShot(800, [&] { trackShown = shownAt(f->XE_I + 30, f->YS_I) == kRed; });
  QTimer::singleShot(1250, [&] {
    pressedAt = t.elapsed();
    user::press(f->Label37);
  });
  t.start();
  run(16);
  const double took = t.elapsed();
  EXPECT_TRUE(clearedFirst);
  EXPECT_TRUE(trackShown);
  EXPECT_EQ(f->photons.EMI_L, 2);
  EXPECT_EQ(caption("EMISSION"), " 2");
  EXPECT_GE(took, 1950);  // two passes of a second each
  EXPECT_LT(took, 2400);
  EXPECT_GT(pressedAt, 1000);
  EXPECT_EQ(f->MODE_T, kModeContinu);
  EXPECT_TRUE(f->LANCER->isVisible());
  EXPECT_FALSE(f->Label37->isVisible());
  // The last track is on the screen-only layer: a new drawing removes it.
  EXPECT_NE(drawn(f->XE_I + 30, f->YS_I), kRed);
  EXPECT_EQ(shownAt(f->XE_I + 30, f->YS_I), kRed);
  EXPECT_EQ(beeps(), before);
}

// ---- the data file ---------------------------------------------------------------------

TEST_F(HolquaTest, WithNoDataFileNothingIsCountedDrawnOrHeard) {
  open();
  const int before = beeps();
  run(0);
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  EXPECT_EQ(f->ERREUR_I, 1);
  EXPECT_EQ(f->FICHIER_T, "");
  EXPECT_EQ(caption("EMISSION"), "");
  EXPECT_EQ(f->photons.EMI_L, 0);
  EXPECT_EQ(beeps(), before);
  EXPECT_NE(drawn((f->XS_I + f->XE_I) / 2.0, f->YS_I), kRed);
  EXPECT_NE(drawn(f->XE_I + 2, f->YS_I), kRed);
  EXPECT_TRUE(f->LANCER->isVisible());

  QElapsedTimer t;
  t.start();
  run(16);
  EXPECT_LT(t.elapsed(), 300);
  EXPECT_EQ(f->photons.EMI_L, 0);
  EXPECT_FALSE(onScreenLayer((f->XS_I + f->XE_I) / 2.0, f->YS_I));
  EXPECT_NE(drawn((f->XS_I + f->XE_I) / 2.0, f->YS_I), kRed);
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  EXPECT_TRUE(f->LANCER->isVisible());

  run(15);
  EXPECT_EQ(f->photons.EMI_L, 0);
  // Found at last: the panel goes.
  data("150");
  run(1);
  EXPECT_FALSE(f->DISK_0.box->isVisible());
  EXPECT_EQ(f->ERREUR_I, 0);
  EXPECT_EQ(f->FICHIER_T, "HOLQUA_11.KVX");
  EXPECT_EQ(caption("EMISSION"), " 2");
}

// Depths come from finite values of at least 0, and a file must hold 100 of them.
TEST_F(HolquaTest, FilesThatCannotGiveDepthsCountAsMissing) {
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"words", "abc\n"},
      {"99 values", [] {
         std::string s;
         for (int i = 0; i < 99; ++i) s += "150\n";
         return s;
       }()},
      {"a negative value", [] {
         std::string s = "150\n-3\n";
         for (int i = 0; i < 118; ++i) s += "150\n";
         return s;
       }()},
  };
  for (const Case& c : cases) {
    std::ofstream("HOLQUA_11.KVX", std::ios::binary) << c.content;
    open();
    run(1);
    EXPECT_TRUE(f->DISK_0.box->isVisible()) << c.name;
    EXPECT_EQ(f->photons.EMI_L, 0) << c.name;
    EXPECT_EQ(caption("EMISSION"), "") << c.name;
    f.reset();
  }
}

TEST_F(HolquaTest, AFileLostDuringARunEndsItWithThePanel) {
  data("150");
  open();
  run(0);
  fs::remove("HOLQUA_11.KVX");
  run(15);  // the file is lost at its next rewind
  EXPECT_TRUE(f->DISK_0.box->isVisible());
  EXPECT_EQ(f->FICHIER_T, "");
  EXPECT_EQ(f->ERREUR_I, 1);
  EXPECT_LE(f->photons.EMI_L, 120);
  EXPECT_EQ(caption("EMISSION"), fw::TEXTE_NOMBRE(f->photons.EMI_L));
  EXPECT_TRUE(f->LANCER->isVisible());
}

}  // namespace
}  // namespace holqua::testing
