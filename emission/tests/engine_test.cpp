// The decay step's arithmetic: waiting times, pauses, the time limit, the
// track's end, the displayed time and the activity rule.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine.h"

namespace {

using emission::Engine;

// The expected wait is x / 250 divided by the activity: 625 at 2 Bq gives 2.5 / 2 = 1.25 s. The
// pause is the same value held between 0.01 and 5 s, so 2000 at 1 Bq waits 8 simulated seconds but
// pauses 5.
TEST(WaitingTime, ScaledByTheActivityAndCutForThePause) {
  struct Case {
    double x;
    std::int16_t code;
    double dt, pause;
  } cases[] = {
      {250, 1, 1, 1},                // one mean waiting time at 1 Bq
      {250, 5, 2, 2},                // code 5 is 0.5 Bq
      {250, 32, 0.03125, 0.03125},
      {1, 32, 0.000125, 0.01},       // the shortest pause
      {2000, 1, 8, 5},               // the longest pause
      {0, 4, 0, 0.01},               // a wait of 0 still pauses
      {625, 2, 1.25, 1.25},
  };
  for (const Case& c : cases) {
    // dt is checked without the bounds, since the simulated time must not inherit the cut of the
    // pause.
    const double dt = emission::waitingTime(c.x, c.code);
    EXPECT_DOUBLE_EQ(dt, c.dt) << c.x << " at " << c.code;
    EXPECT_DOUBLE_EQ(emission::pauseFor(dt), c.pause) << c.x << " at " << c.code;
  }
}

// Each call to deadline adds its wait to the total and returns the start plus that total, so the
// calls depend on their order.
TEST(Pacing, DeadlinesAreTheStartPlusTheWaitsSoFar) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  emission::Pacer p;
  // An arbitrary fixed instant: the test never reads the real clock and never sleeps.
  const emission::Pacer::Clock::time_point s0{std::chrono::hours(7)};
  p.start(s0);
  EXPECT_EQ(p.deadline(1) - s0, milliseconds(1000));
  EXPECT_EQ(p.deadline(0.1) - s0, milliseconds(1100));
  EXPECT_EQ(p.deadline(0.025) - s0, milliseconds(1125));
  EXPECT_EQ(p.deadline(0) - s0, milliseconds(1125));  // nothing asked, nothing added
  EXPECT_EQ(p.paced(), milliseconds(1125));

  // Long runs of short waits do not drift: 1000 floors of 0.01 s make 10 s,
  // 320 pauses of 1/32 s make 10 s.
  p.start(s0);
  // The returned deadlines are dropped; the calls are made for the time they add.
  for (int i = 0; i < 1000; ++i) p.deadline(0.01);
  EXPECT_EQ(p.deadline(0) - s0, seconds(10));
  // A new start must forget the 10 s already added: 3 s of shift plus 10 s of pauses give 13 s,
  // not 23.
  p.start(s0 + seconds(3));
  for (int i = 0; i < 320; ++i) p.deadline(0.03125);
  EXPECT_EQ(p.deadline(0) - s0, seconds(13));
  EXPECT_EQ(p.origin(), s0 + seconds(3));
}

// 0.9 s plus 0.2 s would pass the limit of 1 s, so the time is set to the limit and the count
// stays at 3: that step emits nothing.
TEST(Advance, TheTimeLimitEndsTheStepAtTheLimit) {
  Engine e;
  e.TEMPS_I = 1;
  e.TEMPS_S = 0.9f;
  e.COMPTAGE_L = 3;
  EXPECT_EQ(e.advance(50), Engine::Advance::AtLimit);  // 0.2 s at 1 Bq
  EXPECT_EQ(e.TEMPS_S, 1.0f);
  EXPECT_EQ(e.COMPTAGE_L, 3);

  // Reaching the limit exactly is reaching it.
  e.TEMPS_S = 0;
  // At 32 Bq a value of 250 waits 1/32 s, which a float holds exactly, so the sums carry no
  // rounding. After 31 steps the time is 0.96875 s, and the 32nd lands on 1 exactly.
  e.ACTIVITE_I = 32;
  for (int i = 0; i < 31; ++i) ASSERT_EQ(e.advance(250), Engine::Advance::Emits) << i;
  EXPECT_EQ(e.advance(250), Engine::Advance::AtLimit);
  EXPECT_EQ(e.TEMPS_S, 1.0f);
}

// Screen y grows downwards, so the end lies at the centre plus R cos theta in x and minus R sin
// theta in y.
TEST(Emit, TheAngleRunsAnticlockwiseFromIncreasingX) {
  Engine e;
  e.CENTRE_X_I = 7680;
  e.CENTRE_Y_I = 5900;
  struct Case {
    double theta;
    float x, y;
  } cases[] = {
      {0, 7680 + 11520, 5900},
      {std::numbers::pi / 2, 7680, 5900 - 11520},  // upwards on the screen
      {std::numbers::pi, 7680 - 11520, 5900},
      {3 * std::numbers::pi / 2, 7680, 5900 + 11520},
  };
  for (const Case& c : cases) {
    e.emitAlpha(c.theta);
    // A tolerance is needed because the multiples of pi are rounded, so their sines and cosines
    // are not exactly 0.
    EXPECT_NEAR(e.X1_S, c.x, 1e-3) << c.theta;
    EXPECT_NEAR(e.Y1_S, c.y, 1e-3) << c.theta;
  }
  // One count for each of the four emissions above.
  EXPECT_EQ(e.COMPTAGE_L, 4);
  EXPECT_EQ(e.R(), 11520.0);
}

// Digits are cut, never rounded: 99.99 shows 99.9 and 0.625 shows .62. Hundredths are kept below
// 10, tenths below 100 and whole seconds from there; 0.005 is cut to 0.
TEST(DisplayedTime, CutToSecondsTenthsOrHundredths) {
  struct Case {
    float T;
    const char* caption;
  } cases[] = {
      {123.456f, " Temps simulé écoulé = 123 s "},
      {12.345f, " Temps simulé écoulé = 12.3 s "},
      {1.2345f, " Temps simulé écoulé = 1.23 s "},
      {0.005f, " Temps simulé écoulé = 0 s "},
      {0.3125f, " Temps simulé écoulé = .31 s "},
      {0.625f, " Temps simulé écoulé = .62 s "},
      {99.99f, " Temps simulé écoulé = 99.9 s "},
      {9.999f, " Temps simulé écoulé = 9.99 s "},
      {100.0f, " Temps simulé écoulé = 100 s "},
      {20.0f, " Temps simulé écoulé = 20 s "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(emission::tempsCaption(emission::displayedTime(c.T)), QString::fromUtf8(c.caption)) << c.T;
  }
  // RAYONNEMENT passes the whole limit TEMPS_I in this way when a timed run ends.
  EXPECT_EQ(emission::tempsCaption(std::int16_t(5)), QStringLiteral(" Temps simulé écoulé = 5 s "));
}

// The choice of caption rests on the value before rounding: 99.996 rounds to 100 yet keeps the
// plain form, while 100 itself takes the one with >=. 1/8 is exact in binary, so it is a true half
// and must give .13.
TEST(ActivityRule, RoundedToHundredthsHalvesUpBelow100) {
  struct Case {
    double a;
    const char* caption;
  } cases[] = {
      {3 / 2.5, " Activité mesurée = 1.2 Bq "},
      {1 / 3.0, " Activité mesurée = .33 Bq "},
      {2 / 3.0, " Activité mesurée = .67 Bq "},
      {1 / 8.0, " Activité mesurée = .13 Bq "},  // a half goes up
      {4 / 5.0, " Activité mesurée = .8 Bq "},
      {10 / double(0.31f), " Activité mesurée = 32.26 Bq "},
      {99.996, " Activité mesurée = 100 Bq "},
      {99.994, " Activité mesurée = 99.99 Bq "},
      {0, " Activité mesurée = 0 Bq "},
      {100, " Activité mesurée  >= 100 Bq "},
      {4000, " Activité mesurée  >= 100 Bq "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(emission::activityCaption(c.a), QString::fromUtf8(c.caption)) << c.a;
  }
}

// The chosen activity keeps two decimals, as in 0.50, whereas the measured one drops the leading 0
// and trailing zeros.
TEST(Captions, CountAndActivityValueTexts) {
  EXPECT_EQ(emission::nombreCaption(0), QStringLiteral(" Nombre d'ALPHA émis = 0 "));
  EXPECT_EQ(emission::nombreCaption(1000000), QStringLiteral(" Nombre d'ALPHA émis = 1000000 "));
  const char* texts[] = {"0.50 Bq ", "1.00 Bq ", "2.00 Bq ", "4.00 Bq ", "8.00 Bq ", "16.00 Bq ", "32.00 Bq "};
  // The texts follow the order of kActivityCodes; an added code needs its text here, or the loop
  // reads past the array.
  for (std::size_t i = 0; i < emission::kActivityCodes.size(); ++i) {
    EXPECT_EQ(emission::activityValueText(emission::kActivityCodes[i]), QString::fromUtf8(texts[i]));
  }
}

}  // namespace
