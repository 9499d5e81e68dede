// The activity, the erase, the track mode and the confirmation box.
#include "window_fixture.h"

namespace emission::testing {
namespace {

using OptionsTest = WindowTest;

TEST_F(OptionsTest, AnActivityWithNoAlphaEmittedAppliesAtOnce) {
  openStandard();
  // Rows of the activity list double from 0.5 Bq: row 2 is 2 Bq, row 5 is 16 Bq and row 6 is 32
  // Bq.
  activity(2);
  EXPECT_EQ(caption("ACTIV_REELLE"), QStringLiteral(" Activité de la source = 2.00 Bq "));
  EXPECT_EQ(form->engine.ACTIVITE_I, 2);
  EXPECT_FALSE(shown("ATTENTION"));
  EXPECT_FALSE(shown("ACTIV"));
  EXPECT_FALSE(shown("Label32"));
}

TEST_F(OptionsTest, TheStartCaptionStaysUntilAnActivityComesIntoForce) {
  openStandard();
  byNumber(2);
  EXPECT_EQ(caption("ACTIV_REELLE"), QStringLiteral(" Activité réelle = 1.00 Bq "));
  // A duration run starts from nothing and so brings the activity into force, which changes the
  // caption. The run by number before it does not.
  forDuration(0);
  EXPECT_EQ(caption("ACTIV_REELLE"), QStringLiteral(" Activité de la source = 1.00 Bq "));
}

TEST_F(OptionsTest, AfterAlphasAnActivityWaitsForTheAnswer) {
  openStandard();
  byNumber(3);  // 10 at 1 Bq
  activity(5);  // 16 Bq
  ASSERT_TRUE(shown("ATTENTION"));
  user::click(form->NON);
  EXPECT_FALSE(shown("ATTENTION"));
  EXPECT_EQ(count(), countText(10));
  EXPECT_EQ(time(), timeText("10"));
  EXPECT_EQ(onTheRightTrack(), tk::paletteColor(13));
  EXPECT_EQ(caption("ACTIV_REELLE"), QStringLiteral(" Activité réelle = 1.00 Bq "));
  // Runs by number go on at the activity in force.
  waits.clear();
  byNumber(0);
  // A waiting time of 250 lasts 1 s at 1 Bq. Had the refused 16 Bq been used, the first pause
  // would have been 0.0625 s.
  EXPECT_EQ(waits, (std::vector<double>{1, 0.1}));
  // ACTIV_I keeps the last choice and ACTIVITE_I the activity in force. They differ from the
  // refusal until the next erase.
  EXPECT_EQ(form->ACTIV_I, 16);
  EXPECT_EQ(form->engine.ACTIVITE_I, 1);

  // The refused activity comes into force with the next erase.
  user::click(form->EFFACER);
  ASSERT_TRUE(shown("ATTENTION"));
  user::click(form->OUI);
  EXPECT_EQ(form->engine.ACTIVITE_I, 16);
  EXPECT_EQ(caption("ACTIV_REELLE"), QStringLiteral(" Activité de la source = 16.00 Bq "));
}

TEST_F(OptionsTest, AConfirmedActivityStartsTheTimeAgain) {
  openStandard();
  byNumber(3);  // 10 at 1 Bq: 10 s
  activity(6);  // 32 Bq
  user::click(form->OUI);
  EXPECT_EQ(form->engine.ACTIVITE_I, 32);
  for (const char* l : {"NOMBRE", "TEMPS_ECOULE", "ACTIV_CALCULEE"}) EXPECT_FALSE(shown(l)) << l;
  EXPECT_EQ(onTheRightTrack(), QColor(Qt::white));
  EXPECT_FALSE(form->EFFACER->isEnabled());
  byNumber(3);
  EXPECT_EQ(count(), countText(10));
  // Ten waits of 1/32 s make 0.3125 s, shown as .31. The activity is worked out from that rounded
  // time, 10 / 0.31 = 32.26, and not from the exact one, which would give 32.
  EXPECT_EQ(time(), timeText(".31"));
  EXPECT_EQ(measured(), activityText("32.26"));
}

TEST_F(OptionsTest, AConfirmedEraseClearsEverything) {
  openStandard();
  byNumber(3);
  user::click(form->EFFACER);
  // The pending order is held in ORDRE_T while the box waits, and the confirmed erase empties it.
  EXPECT_EQ(form->ORDRE_T, QStringLiteral("EFFACER"));
  user::click(form->OUI);
  EXPECT_EQ(form->engine.COMPTAGE_L, 0);
  EXPECT_EQ(form->engine.TEMPS_S, 0.0f);
  EXPECT_TRUE(form->ORDRE_T.isEmpty());
  EXPECT_FALSE(form->EFFACER->isEnabled());
  for (const char* l : {"NOMBRE", "TEMPS_ECOULE", "ACTIV_CALCULEE"}) EXPECT_FALSE(shown(l)) << l;
  EXPECT_EQ(onTheRightTrack(), QColor(Qt::white));
  byNumber(0);
  EXPECT_EQ(count(), countText(1));
  EXPECT_TRUE(form->EFFACER->isEnabled());
}

TEST_F(OptionsTest, WithNoAlphaTheEraseActsAtOnceAndZeroesTheTime) {
  // 2000 lasts 8 s at 1 Bq, so a run of 1 s ends before the first emission while its time still
  // advances.
  data->write(data->waitingTimes(), repeat("2000\n", 200));
  data->write(data->directions(), repeat("0\n", 200));
  open();
  forDuration(0);  // no alpha in 1 s, the time at 1 s
  EXPECT_EQ(form->engine.TEMPS_S, 1.0f);
  user::click(form->EFFACER);
  EXPECT_FALSE(shown("ATTENTION"));
  // The time must go back to 0 even with no alpha counted, since a later run by number adds to it.
  EXPECT_EQ(form->engine.TEMPS_S, 0.0f);
}

TEST_F(OptionsTest, WhileTheBoxShows) {
  openStandard();
  byNumber(3);
  activity(4);
  ASSERT_TRUE(shown("ATTENTION"));
  // The activity list changes nothing and stays open.
  activity(2);
  // Still the 8 Bq that opened the box: the second choice is ignored until the question is
  // answered.
  EXPECT_EQ(form->ACTIV_I, 8);
  EXPECT_TRUE(shown("ACTIV"));
  // A click on the drawing or on a result label leaves the open list open.
  user::clickAt(form.get(), QPoint(form->size().width() / 2, form->size().height() - 20));
  user::click(form->NOMBRE);
  EXPECT_TRUE(shown("ACTIV"));
  // A refused erase leaves its order: a confirmed activity then erases.
  user::click(form->EFFACER);
  // The order outlives the refusal below. NON hides the box without emptying ORDRE_T, so the later
  // OUI finds it still set, and both the erase and the new activity take effect.
  EXPECT_EQ(form->ORDRE_T, QStringLiteral("EFFACER"));
  user::click(form->NON);
  // With the box gone, the same click that did nothing above closes the list again.
  user::click(form->NOMBRE);
  EXPECT_FALSE(shown("ACTIV"));
  activity(2);
  user::click(form->OUI);
  EXPECT_TRUE(form->ORDRE_T.isEmpty());
  EXPECT_EQ(form->engine.ACTIVITE_I, 2);
  EXPECT_EQ(form->engine.TEMPS_S, 0.0f);
}

TEST_F(OptionsTest, FleetingTracksClearTheDrawingAndKeepTheResults) {
  openStandard();
  byNumber(3);
  trackMode(0);  // permanent: nothing changes
  EXPECT_EQ(onTheRightTrack(), tk::paletteColor(13));
  // Only the drawing is cleared: the ten alphas and their time stay counted, so the results remain
  // on show.
  trackMode(1);
  EXPECT_EQ(form->MEM_I, 0);
  EXPECT_EQ(onTheRightTrack(), QColor(Qt::white));
  for (const char* l : {"NOMBRE", "TEMPS_ECOULE", "ACTIV_CALCULEE"}) EXPECT_TRUE(shown(l)) << l;
  EXPECT_EQ(count(), countText(10));
  EXPECT_FALSE(shown("VISU1"));
  EXPECT_FALSE(shown("Label34"));
}

TEST_F(OptionsTest, AfterOneAlphaOnlyItsCountShows) {
  openStandard();
  byNumber(0);
  // The switch to fleeting tracks decides again which results show: after ten alphas the three
  // labels stay, after one only the count does.
  trackMode(1);
  EXPECT_TRUE(shown("NOMBRE"));
  EXPECT_FALSE(shown("TEMPS_ECOULE"));
  EXPECT_FALSE(shown("ACTIV_CALCULEE"));
}

}  // namespace
}  // namespace emission::testing
