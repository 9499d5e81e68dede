#pragma once
// The counting engine of LUDORE_11: the five nuclides' rate tables, the
// sub-count of a tenth of a second drawn from the data file, the theoretical
// running value, the results table and the pacing of real time.
//
// Plain code: the window, the tests and the benchmarks call it directly. The
// members keep the window-variable names of the program (TAUX_S, TEMPS_S,
// PERIODE_S, COMPTAGE_L, RESULTAT_L), so the window's code reads like its
// description.
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "value_source.h"

namespace decay {

// ---- nuclides -----------------------------------------------------------------

struct Nuclide {
  const char* code;     // RADIO_S
  const char* caption;  // of RADIONUCL, UTF-8
  double halfLife;      // s; 0 for the silver pair, whose two are its own
  float TEMPS_S;        // the sub-count window
};

// In the row order of the nuclide list.
inline constexpr std::array<Nuclide, 5> kNuclides = {{
    {"RADON220", " Radon 220 ", 55.6, 90},
    {"CESIUM137", " C\xC3\xA9sium 137 ", 946080000, 85},
    {"BA137", " Baryum 137m ", 153.24, 90},
    {"VANADIUM52", " Vanadium 52 ", 225, 90},
    {"AG108AG110", " Argent 108 et Argent 110 ", 0, 22},
}};
inline constexpr std::string_view kSilverPair = "AG108AG110";

// The nuclide of a code, or nullptr.
const Nuclide* nuclide(std::string_view code);

// What choosing a nuclide loads: its half-life (the silver pair leaves the one
// before), its sub-count window and its relative rate r(t) for t = 1..600 s.
struct Rates {
  float PERIODE_S = 55.6f;
  float TEMPS_S = 90;
  std::array<float, 602> TAUX_S{};  // 0 and 601 are never written or read
};

// Fills the rates of a nuclide in the precision of the program: a single
// nuclide's exponent -(t+1) / T in single precision, times ln 2 and the
// exponential in double, stored single; the silver pair's first term stored
// single before the second is added.
void loadRates(const Nuclide& n, Rates& r);

// r(1) + ... + r(duree), summed in single precision in increasing t.
float sumRates(const Rates& r, int duree);

// The vertical scale at a series start (twips per count): the axis stands for
// 1000 x the first counting's rate sum; four times taller for the silver pair.
float ECHELLE(int LONGAXEY_I, float sum, bool silverPair);

// ---- the sub-count ---------------------------------------------------------------

// A sub-count that reads this many values without filling its window finds
// the file unusable: a file of tiny intervals would otherwise read on for ever.
inline constexpr long kMaxValuesPerSubCount = 1'000'000;

enum class SubCountEnd {
  Full,      // the window is full: the last value was consumed, not counted
  Stopped,   // the running flag was found cleared before a read
  Halted,    // an arithmetic error (the scaled sum is no finite number): the series stops
  Unfilled,  // the read bound, the window never full: the file cannot serve
  Lost,      // the data file is lost
};

struct SubCount {
  std::int32_t COMPTAGE_L = 0;
  SubCountEnd end = SubCountEnd::Full;
  long values = 0;  // values read
};

// One tenth of a second at rate r: the number of successive intervals
// (x / 250) / r that fit strictly inside TEMPS_S. Before every read it calls
// stillRunning(), which lets pending events run and tells whether the running
// flag is still set.
// The values come from the data file, rewound at its end; a false read means
// the file is lost.
template <class StillRunning>
SubCount SOUS_COMPTAGE(fw::StreamSource& values, float TEMPS_S, float r, StillRunning&& stillRunning) {
  SubCount s;
  double sum = 0;
  const double window = TEMPS_S;
  const double rate = r;
  for (;;) {
    if (!stillRunning()) {
      s.COMPTAGE_L = 0;
      s.end = SubCountEnd::Stopped;
      return s;
    }
    if (s.values == kMaxValuesPerSubCount) {
      s.end = SubCountEnd::Unfilled;
      return s;
    }
    double x = 0;
    if (!values.VALEUR_SUIVANTE(x)) {
      s.end = SubCountEnd::Lost;
      return s;
    }
    ++s.values;
    const double v = (x / 250) / rate;
    sum = sum + v;
    if (!std::isfinite(sum)) {
      s.end = SubCountEnd::Halted;
      return s;
    }
    if (sum >= window) return s;
    ++s.COMPTAGE_L;
  }
}

// ---- the theoretical mode ------------------------------------------------------------

// The theoretical counting's value lives as the text of a caption: a double
// as plain text, at most 15 significant digits, no leading blank ("0" at the
// start of a counting).
std::string valueText(double v);
// The number at the start of a text, 0 when there is none.
double textValue(std::string_view text);
// One second of the theoretical counting: the value read back from its text,
// increased by TEMPS_S x 10 x r (a product in single precision) and written
// back as text.
std::string theoreticalSecond(std::string_view text, float TEMPS_S, float r);

// ---- results -------------------------------------------------------------------------

struct Row {
  std::int32_t instant = 0;  // s
  std::int32_t count = 0;
};
// RESULTAT_L(1..40) at [0..39].
using Results = std::array<Row, 40>;

inline void clear(Results& rows) { rows.fill(Row{}); }

// The instant of counting i (from 0): the end of its span.
inline int instantOf(int CYCLE_I, int DUREE_I, int i) { return CYCLE_I * i + DUREE_I; }

// ---- real-time pacing ------------------------------------------------------------------

// Real time keeps to deadlines counted from the start s0 of the countings, so
// no step's lateness carries over to the next: tenth l of second k of counting
// i ends at s0 + CYCLE_I i + k - 1 + l / 10, pause second j at
// s0 + CYCLE_I i + DUREE_I + j.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;

  void start(Clock::time_point s0, int CYCLE_I, int DUREE_I) {
    s0_ = s0;
    cycle_ = CYCLE_I;
    duree_ = DUREE_I;
  }
  Clock::time_point tenthEnd(int i, int k, int l) const { return at(cycle_ * i + k - 1, l); }
  Clock::time_point secondEnd(int i, int k) const { return at(cycle_ * i + k, 0); }
  Clock::time_point pauseEnd(int i, int j) const { return at(cycle_ * i + duree_ + j, 0); }
  Clock::time_point origin() const { return s0_; }

 private:
  Clock::time_point at(int seconds, int tenths) const {
    // Whole tenths of a second: no rounding drifts over a long series.
    return s0_ + std::chrono::milliseconds(1000LL * seconds + 100LL * tenths);
  }
  Clock::time_point s0_{};
  int cycle_ = 15, duree_ = 10;
};

}  // namespace decay
