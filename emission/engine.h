#pragma once
// The decay step of BREXOT_11 without its window: the waiting time of a
// decay, the time limit, the real-time pause, the track's end, the count, the
// displayed time and the measured activity with their captions.
//
// The members keep the window-variable names of the program. The window reads
// the values, waits, draws, beeps and writes the labels; the tests and the
// benchmark call the same functions directly.
#include <QString>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace emission {

// ---- choices --------------------------------------------------------------

// Activity codes of the rows of ACTIV: 5 stands for 0.5 Bq.
inline constexpr std::array<std::int16_t, 7> kActivityCodes = {5, 1, 2, 4, 8, 16, 32};
// The value text of a code in the caption of ACTIV_REELLE ("1.00 Bq ").
QString activityValueText(std::int16_t code);

// Decays run by the rows of LANCER_N; the last row is "  En continu ".
inline constexpr std::array<std::int32_t, 17> kDecaysOfRow = {1,    2,    5,     10,    20,    50,
                                                              100,  200,  500,   1000,  2000,  5000,
                                                              10000, 20000, 50000, 100000, 1000000};
// The time limit of every run by number, in seconds.
inline constexpr std::int16_t kLimitByNumber = 32000;
// The safety bound of steps of a run for a duration.
inline constexpr std::int32_t kStepsOfDuration = 100000;

// ---- captions ---------------------------------------------------------------

inline constexpr const char* kNombre = " Nombre d'ALPHA émis =";
inline constexpr const char* kTemps = " Temps simulé écoulé =";
inline constexpr const char* kActivite = " Activité mesurée =";
inline constexpr const char* kActiviteMax = " Activité mesurée  >= 100 Bq ";
inline constexpr const char* kActiviteSource = " Activité de la source = ";
inline constexpr const char* kActiviteReelle = " Activité réelle = 1.00 Bq ";

QString nombreCaption(std::int32_t count);
QString tempsCaption(float t);
QString tempsCaption(std::int16_t limit);
// The activity rule: rounded to the nearest hundredth, halves upward, below
// 100 Bq; the caption of 100 Bq or more otherwise.
QString activityCaption(double a);

// ---- the step's arithmetic ------------------------------------------------------

// dt in seconds of a waiting-time value x at an activity code (250 is one
// mean waiting time at 1 Bq).
double waitingTime(double x, std::int16_t activity);
// The real-time pause of a waiting time: cut to 0.01 s .. 5 s.
double pauseFor(double dt);
// The displayed time: T cut to whole seconds from 100 s, to tenths from 10 s,
// to hundredths below.
float displayedTime(float T);
// The hundredths the activity rule rounds a to (a < 100).
double roundedActivity(double a);

class Engine {
 public:
  enum class Advance {
    AtLimit,  // the time limit ends the step: no pause, no track, no count
    Emits,    // the step pauses, then draws a track
  };

  // Steps 2 to 4 with the waiting-time value read: dt, the simulated time,
  // and the time limit (TEMPS_S then holds TEMPS_I).
  Advance advance(double x);
  // Steps 7 and 8 with the direction read: the track's end, the count.
  void emitAlpha(double theta);
  // The track's length.
  double R() const { return 1.5 * CENTRE_X_I; }

  std::int16_t ACTIVITE_I = 1;  // code in force
  std::int16_t TEMPS_I = 0;     // time limit of the run, s
  float TEMPS_S = 0;            // simulated time, s
  std::int32_t COMPTAGE_L = 0;  // alphas emitted
  int CENTRE_X_I = 0, CENTRE_Y_I = 0;  // the source, twips (a 4K screen is past 16 bits)
  float X1_S = 0, Y1_S = 0;                     // end of the last track, twips
  double dt = 0;                                // waiting time of the last step
};

// ---- real-time pacing ----------------------------------------------------------

// A run keeps to deadlines counted from its start on the monotonic clock: each
// wait ends at the start plus every wait asked for so far in the run, so the
// steps' own work adds nothing to the waits, and a late step neither waits nor
// pushes the later deadlines back.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;

  void start(Clock::time_point s0) {
    s0_ = s0;
    paced_ = {};
  }
  // The end of the next wait of the given length.
  Clock::time_point deadline(double seconds) {
    // Whole nanoseconds: no rounding drifts over a long run.
    if (seconds > 0) paced_ += std::chrono::nanoseconds(std::llround(seconds * 1e9));
    return s0_ + std::chrono::duration_cast<Clock::duration>(paced_);
  }
  Clock::time_point origin() const { return s0_; }
  // Every wait asked for since the start.
  std::chrono::nanoseconds paced() const { return paced_; }

 private:
  Clock::time_point s0_{};
  std::chrono::nanoseconds paced_{0};
};

}  // namespace emission
