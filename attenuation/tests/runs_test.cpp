// Photon runs through the window: counts, tracks, the stop label, the data file.
#include "window_fixture.h"

namespace attenuation::testing {
namespace {

struct ConstantRun {
  double value;  // every value of the file; 10 mm of lead at 662 keV
  const char *emission, *interaction, *detection;
};

class ConstantRuns : public WindowTest, public ::testing::WithParamInterface<ConstantRun> {};

TEST_P(ConstantRuns, TwoRunsOfTenPhotons) {
  const ConstantRun& c = GetParam();
  writeData(c.value);
  FenwixForm& f = open();
  run(3);
  run(3);
  EXPECT_EQ(caption(f.EMISSION), c.emission);
  EXPECT_EQ(caption(f.INTERACTION), c.interaction);
  EXPECT_EQ(caption(f.DETECTION), c.detection);
  EXPECT_EQ(f.photons.INT_L + f.photons.TRA_L, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConstantRuns,
    ::testing::Values(ConstantRun{322, " 20", " 20", ""},        // depth 9.988934
                      ConstantRun{323, " 20", "", " 20"},        // depth 10.01995
                      ConstantRun{322.35675, " 20", " 20", ""},  // exactly 10 mm: stopped
                      ConstantRun{322.3568, " 20", "", " 20"}));

TEST_F(WindowTest, ARunHidesTheMenusAndBringsThemBack) {
  writeData(322);
  FenwixForm& f = open();
  bool busy = false;
  duringRun(3, [&] {
    busy = f.Label36->isVisible() && !f.FIN->isVisible() && !f.LANCER->isVisible() && !f.EPAIS->isVisible() &&
           !f.INFORMATIONS->isVisible() && !f.LANCER_N->isVisible() && tk::busyPointer();
  });
  run(4);
  EXPECT_TRUE(busy);
  EXPECT_FALSE(f.Label36->isVisible());
  for (tk::Label* h : {f.LANCER, f.EFFACER, f.ENERGIES, f.NATURE, f.EPAIS, f.INFORMATIONS, f.FIN}) {
    EXPECT_TRUE(h->isVisible()) << h->objectName().toStdString();
  }
  EXPECT_TRUE(f.EFFACER->isEnabled());
  EXPECT_FALSE(tk::busyPointer());
  EXPECT_FALSE(f.Label31->isVisible());
  // One blank more than at load.
  EXPECT_EQ(caption(f.LANCER), " Emettre  ");
  EXPECT_EQ(f.LANCER->left(), 0);
  EXPECT_EQ(f.COMPTAGE_I, 0);
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(WindowTest, ACountedRunPaintsDuringItsWaitsNotOnceAPhoton) {
  writeData(322);
  FenwixForm& f = open();
  PaintCounter counter;
  f.EMISSION->installEventFilter(&counter);
  run(7);  // 200 photons, half a second
  f.EMISSION->removeEventFilter(&counter);
  EXPECT_EQ(caption(f.EMISSION), " 200");
  EXPECT_GE(counter.paints, 5);
  EXPECT_LE(counter.paints, 100);
}

TEST_F(WindowTest, OnePhotonDrawsItsTrackToWhereItStopped) {
  writeData(322);  // 9.99 mm: inside the 10 mm screen
  FenwixForm& f = open();
  run(0);
  EXPECT_EQ(caption(f.EMISSION), " 1");
  EXPECT_EQ(caption(f.INTERACTION), " 1");
  EXPECT_EQ(caption(f.DETECTION), "");
  const QImage img = shown();
  const QColor red = pal(12);
  // Red from the source through the screen's front part, the white gap beyond it.
  EXPECT_EQ(countInRow(img, f.YS_I, f.XS_I + 150, f.XE_I - 15, red), px(f.XE_I - 15) - px(f.XS_I + 150) + 1);
  EXPECT_EQ(img.pixelColor(px(f.XE_I + 9 * f.ECHELLEX_I), px(f.YS_I)), red);
  EXPECT_EQ(countInRow(img, f.YS_I, f.XE_I + f.LE_I + 15, f.XD_I - 15, red), 0);
  EXPECT_FALSE(f.Label36->isVisible());
}

TEST_F(WindowTest, OnePhotonThatCrossesReachesTheDetector) {
  writeData(400);  // 12.4 mm
  FenwixForm& f = open();
  run(0);
  EXPECT_EQ(caption(f.DETECTION), " 1");
  const QImage img = shown();
  EXPECT_EQ(countInRow(img, f.YS_I, f.XE_I + f.LE_I + 15, f.XD_I - 15, pal(12)),
            px(f.XD_I - 15) - px(f.XE_I + f.LE_I + 15) + 1);
  // The next run starts from a fresh drawing: the track is gone.
  run(1);
  EXPECT_EQ(countInRow(shown(), f.YS_I, f.XS_I + 150, f.XD_I - 15, pal(12)), 0);
}

TEST_F(WindowTest, NoDataFileShowsThePanelAndTheNextRunSearchesAgain) {
  FenwixForm& f = open();
  EXPECT_FALSE(f.DISK_0.box->isVisible());  // not at start
  run(0);
  EXPECT_TRUE(f.DISK_0.box->isVisible());
  EXPECT_EQ(f.EMI_L, 0);
  EXPECT_EQ(caption(f.EMISSION), "");
  EXPECT_TRUE(f.FICHIER_T.isEmpty());
  // No track: the beam axis between the source and the screen stays white.
  EXPECT_EQ(countInRow(shown(), f.YS_I, f.XS_I + 150, f.XE_I - 15, pal(12)), 0);
  EXPECT_TRUE(f.LANCER->isVisible());
  EXPECT_FALSE(f.Label36->isVisible());

  writeData(322);
  run(3);
  EXPECT_FALSE(f.DISK_0.box->isVisible());
  EXPECT_EQ(caption(f.EMISSION), " 10");
  EXPECT_FALSE(f.FICHIER_T.isEmpty());
}

// A negative value would count as a stopped photon: a file holding one is unusable.
TEST_F(WindowTest, ANegativeValueAmongTheFirstMakesNoDataFile) {
  std::vector<double> values(120, 300.0);
  values[50] = -5;
  writeValues(values);
  FenwixForm& f = open();
  run(3);
  EXPECT_TRUE(f.DISK_0.box->isVisible());
  EXPECT_EQ(f.EMI_L, 0);
}

TEST_F(WindowTest, ANegativeValueReachedLaterEndsTheRunAsALostFile) {
  std::vector<double> values(120, 300.0);
  values[110] = -5;
  writeValues(values);
  FenwixForm& f = open();
  run(8);  // 500 photons
  EXPECT_EQ(f.EMI_L, 110);
  EXPECT_TRUE(f.DISK_0.box->isVisible());
  EXPECT_TRUE(f.FICHIER_T.isEmpty());
  EXPECT_TRUE(f.LANCER->isVisible());
}

TEST_F(WindowTest, AFileLostAtItsRewindEndsTheRun) {
  writeData(322);
  FenwixForm& f = open();
  duringRun(5, [] { fs::remove("FENWIX_11.KVX"); });
  run(8);  // 500 photons: the file holds 120
  EXPECT_EQ(f.EMI_L, 120);
  EXPECT_EQ(caption(f.EMISSION), " 120");
  EXPECT_TRUE(f.DISK_0.box->isVisible());
  EXPECT_TRUE(f.FICHIER_T.isEmpty());
  EXPECT_TRUE(f.LANCER->isVisible());
}

TEST_F(WindowTest, ThePressOnTheStopLabelEndsACountedRunWithinAPhoton) {
  writeData(323);
  FenwixForm& f = open();
  std::int32_t atPress = 0;
  duringRun(30, [&] {
    atPress = f.EMI_L;
    QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, user::at(f.Label36));
  });
  run(15);  // 100000 photons
  EXPECT_GE(atPress, 30);
  EXPECT_LE(f.EMI_L - atPress, 1);
  EXPECT_FALSE(f.Label36->isVisible());
  EXPECT_TRUE(f.FIN->isVisible());
  EXPECT_FALSE(tk::busyPointer());
  QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, user::at(f.Label36));
}

TEST_F(WindowTest, TheContinuousRunStopsAfterItsPhotonAndKeepsTheTrack) {
  writeData(323);  // every photon crosses
  FenwixForm& f = open();
  duringRun(1, [&] { QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, user::at(f.Label36)); });
  run(16);
  EXPECT_GE(f.EMI_L, 1);
  EXPECT_LE(f.EMI_L, 2);
  EXPECT_FALSE(f.Label36->isVisible());
  for (tk::Label* h : {f.LANCER, f.EPAIS, f.FIN}) EXPECT_TRUE(h->isVisible());
  EXPECT_GT(countInRow(shown(), f.YS_I, f.XE_I + f.LE_I + 15, f.XD_I - 15, pal(12)), 0);
  QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, user::at(f.LANCER));
}

TEST_F(WindowTest, NoRunStartsWhileTheBoxShows) {
  writeData(322);
  FenwixForm& f = open();
  run(3);
  material(3);
  ASSERT_TRUE(boxShown());
  user::hover(f.LANCER);
  ASSERT_TRUE(f.Label31->isVisible());
  run(3);
  EXPECT_EQ(f.EMI_L, 10);
  EXPECT_FALSE(f.Label36->isVisible());
  // The refused run closes its menu as a run would: no caption left alone.
  EXPECT_FALSE(f.LANCER_N->isVisible());
  EXPECT_FALSE(f.Label31->isVisible());
  EXPECT_TRUE(f.LANCER->isVisible());
  EXPECT_TRUE(boxShown());
}

TEST_F(WindowTest, FullCountsEndTheRun) {
  writeData(322);
  FenwixForm& f = open();
  f.photons.EMI_L = Photons::kFull - 2;
  run(3);
  EXPECT_EQ(f.EMI_L, Photons::kFull);
  EXPECT_EQ(f.photons.INT_L, 2);
  EXPECT_TRUE(f.LANCER->isVisible());
  EXPECT_FALSE(f.DISK_0.box->isVisible());
}

TEST_F(WindowTest, AClickOnTheHeadingLancerChangesNothing) {
  writeData(322);
  FenwixForm& f = open();
  user::click(f.LANCER);
  EXPECT_EQ(f.EMI_L, 0);
  EXPECT_EQ(f.COMPTAGE_I, 0);
  EXPECT_TRUE(f.LANCER_N->isVisible());  // the hover opened it
}

TEST_F(WindowTest, TheWindowGoneEndsTheProgram) {
  // The child runs this test again, in a scratch folder of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        writeData(322);
        FenwixForm& f = open();
        duringRun(3, [&f] { f.hide(); });
        run(15);
        std::exit(3);  // not reached
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace attenuation::testing
