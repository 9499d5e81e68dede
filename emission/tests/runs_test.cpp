// Runs by number and for a duration, the decay step seen in the labels and
// the drawing, the stop label, lost data files and the beep.
#include <chrono>

#include "window_fixture.h"

namespace emission::testing {
namespace {

using RunsTest = WindowTest;

TEST_F(RunsTest, DurationRunsCountTheAlphasBelowTheLimit) {
  struct Case {
    int activityRow, durationRow;
    int alphas;
    const char* time;
    const char* activity;
  } cases[] = {
      {1, 4, 4, "5", ".8"},      // 1 Bq, 5 s
      {6, 0, 31, "1", "31"},     // 32 Bq, 1 s
      {4, 9, 79, "10", "7.9"},   // 8 Bq, 10 s
      {0, 9, 4, "10", ".4"},     // 0.5 Bq, 10 s
      {2, 2, 5, "3", "1.67"},    // 2 Bq, 3 s
      {5, 9, 159, "10", "15.9"}, // 16 Bq, 10 s
  };
  data->standard();
  for (const Case& c : cases) {
    open();
    activity(c.activityRow);
    forDuration(c.durationRow);
    EXPECT_EQ(count(), countText(c.alphas)) << c.alphas;
    EXPECT_EQ(time(), timeText(c.time)) << c.alphas;
    EXPECT_EQ(measured(), activityText(c.activity)) << c.alphas;
    for (const char* l : {"NOMBRE", "TEMPS_ECOULE", "ACTIV_CALCULEE"}) EXPECT_TRUE(shown(l)) << l;
    EXPECT_EQ(form->engine.TEMPS_S, float(c.durationRow + 1));
    form.reset();
  }
}

TEST_F(RunsTest, RunsByNumberCarryTheCountAndTheTimeOver) {
  data->standard();
  open();
  activity(6);  // 32 Bq
  byNumber(3);  // 10
  EXPECT_EQ(count(), countText(10));
  EXPECT_EQ(time(), timeText(".31"));
  EXPECT_EQ(measured(), activityText("32.26"));
  byNumber(3);
  EXPECT_EQ(count(), countText(20));
  EXPECT_EQ(time(), timeText(".62"));
  EXPECT_EQ(measured(), activityText("32.26"));

  // A duration run starts again from nothing: count, time and tracks.
  forDuration(0);
  EXPECT_EQ(count(), countText(31));
  EXPECT_EQ(time(), timeText("1"));

  form.reset();
  open();  // 1 Bq
  byNumber(3);
  byNumber(3);
  EXPECT_EQ(count(), countText(20));
  EXPECT_EQ(time(), timeText("20"));
  EXPECT_EQ(measured(), activityText("1"));
}

TEST_F(RunsTest, PausesFollowTheWaitingTimesCutTo10msAnd5s) {
  struct Case {
    const char* waitingTime;
    int activityRow;
    std::vector<double> waits;  // those of one emitting step
  } cases[] = {
      {"250", 1, {1, 0.1}},      // 1 Bq: 0.1 s more after the track
      {"250", 0, {2}},           // 0.5 Bq
      {"250", 2, {0.5, 0.1}},    // 2 Bq
      {"250", 3, {0.25}},        // 4 Bq
      {"1", 6, {0.01}},          // 32 Bq: 0.000125 s, the shortest pause
      {"2000", 1, {5, 0.1}},     // 8 s at 1 Bq, the longest pause
  };
  for (const Case& c : cases) {
    data->write(data->waitingTimes(), repeat(std::string(c.waitingTime) + "\n", 200));
    data->write(data->directions(), repeat("0\n", 200));
    open();
    activity(c.activityRow);
    waits.clear();
    byNumber(0);
    EXPECT_EQ(waits, c.waits) << c.waitingTime << " at row " << c.activityRow;
    form.reset();
  }
}

TEST_F(RunsTest, LongWaitingTimes) {
  data->write(data->waitingTimes(), repeat("2000\n", 200));
  data->write(data->directions(), repeat("0\n", 200));
  open();
  byNumber(0);
  EXPECT_EQ(waits, (std::vector<double>{5, 0.1}));
  EXPECT_EQ(count(), countText(1));
  EXPECT_EQ(time(), timeText("8"));
  EXPECT_EQ(measured(), activityText(".13"));

  // A second of simulated time holds no emission.
  waits.clear();
  forDuration(0);
  EXPECT_TRUE(waits.empty());
  EXPECT_EQ(count(), countText(0));
  EXPECT_EQ(time(), timeText("1"));
  EXPECT_EQ(measured(), activityText("0"));
}

TEST_F(RunsTest, VeryShortTimes) {
  // 1.25 at 1 Bq is 0.005 s: the time shows 0 s on a hidden label and the
  // activity is taken from the time itself (200 Bq).
  data->write(data->waitingTimes(), "1.25\n" + repeat("250\n", 200));
  data->write(data->directions(), repeat("0\n", 200));
  open();
  byNumber(0);
  EXPECT_EQ(time(), timeText("0"));
  EXPECT_FALSE(shown("TEMPS_ECOULE"));
  EXPECT_EQ(measured(), QStringLiteral(" Activité mesurée  >= 100 Bq "));
  EXPECT_TRUE(shown("ACTIV_CALCULEE"));
  form.reset();

  // A first waiting time of 0: the alpha is drawn and counted, no activity shows.
  data->write(data->waitingTimes(), "0\n" + repeat("250\n", 200));
  open();
  byNumber(0);
  EXPECT_EQ(count(), countText(1));
  EXPECT_TRUE(shown("NOMBRE"));
  EXPECT_FALSE(shown("ACTIV_CALCULEE"));
  EXPECT_EQ(onTheRightTrack(), tk::paletteColor(13));
}

TEST_F(RunsTest, AWordAmongTheWaitingTimesIsAWaitOfZero) {
  data->write(data->waitingTimes(), "250\nabc\n" + repeat("250\n", 200));
  data->write(data->directions(), repeat("0\n", 200));
  open();
  byNumber(1);  // 2 decays
  EXPECT_EQ(waits, (std::vector<double>{1, 0.1, 0.01, 0.1}));
  EXPECT_EQ(count(), countText(2));
  EXPECT_EQ(time(), timeText("1"));
}

TEST_F(RunsTest, ByNumberPastTheLimitStepsOnWithoutPauses) {
  // 1000000 at 0.5 Bq is 8000 s: three alphas, then 32000 s and none.
  data->write(data->waitingTimes(), repeat("1000000\n", 200));
  data->write(data->directions(), repeat("0\n", 200));
  open();
  activity(0);
  byNumber(3);
  EXPECT_EQ(count(), countText(3));
  EXPECT_EQ(time(), timeText("32000"));
  EXPECT_EQ(waits, (std::vector<double>{5, 5, 5}));
  EXPECT_EQ(form->engine.TEMPS_S, 32000.0f);
}

TEST_F(RunsTest, TheBusyLookLastsTheRun) {
  openStandard();
  bool busyLook = false;
  duringWait = [&](double) {
    busyLook = shown("Label33") && !shown("FIN") && !shown("LANCER_N") && !shown("Label31");
    for (const char* h : {"ACTIVITE", "EFFACER", "VISU", "INFORMATION", "SON", "LANCER", "Label37", "Label38",
                          "TEMPS_List"}) {
      busyLook = busyLook && !shown(h);
    }
  };
  byNumber(0);
  EXPECT_TRUE(busyLook);
  EXPECT_EQ(form->engine.COMPTAGE_L, 1);
  EXPECT_FALSE(shown("Label33"));
  EXPECT_TRUE(shown("FIN"));
  for (const char* h : {"ACTIVITE", "EFFACER", "VISU", "INFORMATION", "SON", "LANCER"}) EXPECT_TRUE(shown(h)) << h;
  // The submenu stays closed until the next hover.
  for (const char* l : {"Label37", "Label38", "Label31", "TEMPS_List", "LANCER_N"}) EXPECT_FALSE(shown(l)) << l;
  EXPECT_TRUE(form->EFFACER->isEnabled());
  EXPECT_EQ(form->COMPTAGE_I, 0);

  busyLook = false;
  forDuration(2);
  EXPECT_TRUE(busyLook);
  EXPECT_FALSE(shown("Label33"));
  EXPECT_TRUE(shown("FIN"));
}

TEST_F(RunsTest, TheStopLabelEndsTheRunAfterTheStepInProgress) {
  openStandard();
  std::int32_t atClick = -1;
  duringWait = [&](double s) {
    if (s == 1 && form->engine.COMPTAGE_L == 3 && atClick < 0) {
      atClick = form->engine.COMPTAGE_L;
      user::click(form->Label33);
    }
  };
  byNumber(15);  // 100000
  // The click lands during the fourth step's pause: that step ends, no other.
  EXPECT_EQ(atClick, 3);
  EXPECT_EQ(form->engine.COMPTAGE_L, 4);
  EXPECT_EQ(count(), countText(4));
  EXPECT_FALSE(shown("Label33"));
  EXPECT_TRUE(shown("LANCER"));

  // The next run by number goes on from there.
  duringWait = nullptr;
  byNumber(2);
  EXPECT_EQ(count(), countText(9));
  EXPECT_EQ(time(), timeText("9"));
}

TEST_F(RunsTest, ADataFileLostDuringARunStopsItAndEveryLaterRun) {
  data->write(data->waitingTimes(), repeat("250\n", 100));
  data->write(data->directions(), repeat("0\n", 1000));
  open();
  // The file empties before it is read again from its start.
  duringWait = [&](double) {
    if (form->engine.COMPTAGE_L == 50) DataFolder::write(data->waitingTimes(), "");
  };
  byNumber(9);  // 1000
  EXPECT_EQ(form->engine.COMPTAGE_L, 100);
  EXPECT_EQ(form->ERREUR_I, 1);
  EXPECT_TRUE(form->FICHIER_T.isEmpty());
  EXPECT_TRUE(shown("DISK_0"));
  EXPECT_EQ(count(), countText(100));  // what was reached stays
  EXPECT_TRUE(shown("LANCER"));
  EXPECT_FALSE(shown("Label33"));

  // No new search: a file put back is not read again.
  data->standard();
  waits.clear();
  byNumber(2);
  EXPECT_EQ(form->engine.COMPTAGE_L, 100);
  EXPECT_TRUE(waits.empty());
  forDuration(0);
  EXPECT_EQ(form->engine.COMPTAGE_L, 0);
  EXPECT_TRUE(shown("DISK_0"));
}

TEST_F(RunsTest, ANegativeWaitingTimeMetInARunLosesTheFile) {
  data->write(data->waitingTimes(), repeat("250\n", 150) + "-250\n" + repeat("250\n", 100));
  data->write(data->directions(), repeat("0\n", 1000));
  open();
  byNumber(9);  // 1000
  EXPECT_EQ(form->engine.COMPTAGE_L, 150);
  EXPECT_EQ(form->engine.TEMPS_S, 150.0f);  // time never ran backwards
  EXPECT_EQ(form->ERREUR_I, 1);
  EXPECT_TRUE(shown("DISK_0"));
  EXPECT_TRUE(shown("LANCER"));
}

TEST_F(RunsTest, MissingOrUnreadableFilesLeaveOnlyTheQuitLabel) {
  struct Case {
    const char* name;
    std::string waitingTimes, directions;
    bool writeDirections;
  } cases[] = {
      {"no direction file", repeat("250\n", 200), "", false},
      {"no waiting-time file", "", repeat("0\n", 200), true},
      {"an empty direction file", repeat("250\n", 200), "", true},
      {"99 waiting times", repeat("250\n", 99), repeat("0\n", 200), true},
      {"negative waiting times", repeat("-250\n", 200), repeat("0\n", 200), true},
      {"a negative waiting time among the first 100", repeat("250\n", 60) + "-1 s\n" + repeat("250\n", 60),
       repeat("0\n", 200), true},
      {"100 words for waiting times", repeat("abc\n", 100) + repeat("250\n", 100), repeat("0\n", 200), true},
  };
  for (const Case& c : cases) {
    fs::remove(data->waitingTimes());
    fs::remove(data->directions());
    if (!c.waitingTimes.empty()) DataFolder::write(data->waitingTimes(), c.waitingTimes);
    if (c.writeDirections) DataFolder::write(data->directions(), c.directions);
    open();
    EXPECT_TRUE(shown("FIN")) << c.name;
    EXPECT_TRUE(shown("DISK_0")) << c.name;
    for (const char* h : {"ACTIVITE", "EFFACER", "VISU", "INFORMATION", "SON", "LANCER", "ACTIV_REELLE", "NOMBRE"}) {
      EXPECT_FALSE(shown(h)) << c.name << ": " << h;
    }
    EXPECT_EQ(form->ERREUR_I, 1) << c.name;
    EXPECT_TRUE(form->FICHIER_T.isEmpty()) << c.name;
    EXPECT_FALSE(form->files.stream1.isOpen()) << c.name;
    EXPECT_FALSE(form->files.stream2.isOpen()) << c.name;
    EXPECT_FALSE(tk::busyPointer()) << c.name;
    form.reset();
  }
}

TEST_F(RunsTest, TheWaitingTimesFileIsNamedByItsPath) {
  openStandard();
  EXPECT_EQ(form->FICHIER_T.toStdString(), fs::current_path().string() + "\\GASPUL\\BREXOT_11\\BREXOT_11.KVX");
  EXPECT_EQ(form->ERREUR_I, 0);
  EXPECT_FALSE(shown("DISK_0"));
  EXPECT_EQ(caption("ACTIV_REELLE"), QStringLiteral(" Activité réelle = 1.00 Bq "));
}

TEST_F(RunsTest, OneBeepPerEmissionWhenTheSoundIsOn) {
  openStandard();
  int before = tk::beepCount();
  byNumber(2);  // 5
  EXPECT_EQ(tk::beepCount() - before, 5);
  beepMode(1);
  EXPECT_EQ(form->SON_I, 0);
  before = tk::beepCount();
  byNumber(2);
  EXPECT_EQ(tk::beepCount() - before, 0);
  beepMode(0);
  before = tk::beepCount();
  forDuration(2);  // 3 s at 1 Bq: two alphas
  EXPECT_EQ(tk::beepCount() - before, 2);
}

TEST_F(RunsTest, TracksStayOrFade) {
  openStandard();
  const double cx = form->engine.CENTRE_X_I, cy = form->engine.CENTRE_Y_I;
  EXPECT_EQ(at(cx, cy), tk::paletteColor(13));  // the source
  EXPECT_EQ(onTheRightTrack(), QColor(Qt::white));
  byNumber(0);
  EXPECT_EQ(onTheRightTrack(), tk::paletteColor(13));

  // Fleeting tracks: the drawing clears at once, each track goes after 0.025 s.
  trackMode(1);
  EXPECT_EQ(onTheRightTrack(), QColor(Qt::white));
  QColor duringFade;
  duringWait = [&](double s) {
    if (s == 0.025) duringFade = onTheRightTrack();
  };
  waits.clear();
  byNumber(0);
  EXPECT_EQ(waits, (std::vector<double>{1, 0.1, 0.025}));
  EXPECT_EQ(duringFade, tk::paletteColor(13));
  EXPECT_EQ(onTheRightTrack(), QColor(Qt::white));
  EXPECT_EQ(at(cx, cy), tk::paletteColor(13));  // the source drawn again
}

TEST_F(RunsTest, WaitsKeepToDeadlinesFromTheRunsStart) {
  using std::chrono::milliseconds;
  openStandard();  // 1 Bq: each step asks for 1 s, then 0.1 s
  work = milliseconds(30);
  // The third wait comes 1.5 s late: it and the next are past their deadlines.
  lateness = [this] { return deadlines.size() == 2 ? milliseconds(1500) : milliseconds(0); };
  const Clock::time_point s0 = fakeNow;
  byNumber(2);  // 5
  ASSERT_EQ(deadlines.size(), 10u);
  milliseconds sum{0};
  for (std::size_t i = 0; i < deadlines.size(); ++i) {
    sum += i % 2 == 0 ? milliseconds(1000) : milliseconds(100);
    EXPECT_EQ(deadlines[i] - s0, sum) << "wait " << i;
  }
  // The late step waits for nothing, and the run still ends on time.
  EXPECT_EQ(waits[2], 0);
  EXPECT_EQ(waits[3], 0);
  EXPECT_GT(waits[4], 0);
  EXPECT_EQ(fakeNow - s0, milliseconds(5500));

  // The next run counts from its own start.
  lateness = nullptr;
  deadlines.clear();
  fakeNow += milliseconds(700);
  const Clock::time_point s1 = fakeNow;
  byNumber(0);
  EXPECT_EQ(deadlines, (std::vector<Clock::time_point>{s1 + milliseconds(1000), s1 + milliseconds(1100)}));
}

TEST_F(RunsTest, RealTimePacing) {
  openStandard();
  activity(6);  // 32 Bq: 31 pauses of 1/32 s in one simulated second
  form->clockNow = [] { return Clock::now(); };
  form->waitUntil = [](Clock::time_point t) { tk::waitUntil(t); };
  const auto start = std::chrono::steady_clock::now();
  forDuration(0);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(count(), countText(31));
  EXPECT_GE(elapsed, 31 / 32.0);
  EXPECT_LT(elapsed, 1.5);
}

}  // namespace
}  // namespace emission::testing
