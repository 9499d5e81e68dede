#pragma once
// The one-second counting engine of TALVEK_11 and its statistics.
//
// Plain code: the window, the tests and the benchmark call it directly. The
// engine draws nothing and owns no label; after each counting it records what
// the window must draw (the pulses, whether the scale changed, the bar to grow)
// and the window draws it with the geometry helpers below.
//
// The members keep the window-variable names of the program, so the window's
// code reads like its description: it sets MODE_T, MARCHE_I and ACT_I, zeroes
// TEMPS_S and N1C_L before every counting, and reads the statistics.
#include <cstdint>
#include <string>
#include <vector>

#include "value_source.h"

namespace counting {

// Run modes, as the run handler writes them into MODE_T.
inline constexpr const char* kModeUn = "C_1";          // one counting, pulses drawn
inline constexpr const char* kModeSerie = "C000010";   // a series, nothing on the strip
inline constexpr const char* kModeContinu = "CONTINU";  // continuous, pulses drawn

// Caption texts of the labels the engine's results go to; the window joins
// the number texts (TEXTE_NOMBRE) and the trailing blanks.
inline constexpr const char* kCaptionN1COMPTE = " Valeur du comptage =";
inline constexpr const char* kCaptionNBCOMPTAGE = " Nombre de comptages =";
inline constexpr const char* kCaptionNBCOMPTAGE1 = " Nombre de comptage =";  // SN_L 0 or 1
inline constexpr const char* kCaptionN1MOYEN = " Nmoyen =";
inline constexpr const char* kCaptionVARI1 = " =";  // right of the picture SIGMA2
// EFF1: kCaptionEFF1 + c + kCaptionEFF1Middle + count + " ".
inline constexpr const char* kCaptionEFF1 = " Effectif de (";
inline constexpr const char* kCaptionEFF1Middle = " ) =";

// Past this many values a counting is taken as a lost file: a stream of
// tiny, negative or not-a-number intervals would never fill the strip.
inline constexpr long kMaxValuesPerCounting = 1'000'000;

enum class Outcome {
  Entered,  // the counting is in the histogram and the statistics
  Lost,     // the file was lost (or the read bound was hit): nothing entered
};

// A pulse laid on the strip. The window draws a vertical line at
// x = B_S * ECHELLEX_S from the base line (POSAXE_I * ECHVERTI_S) up to the
// lower edge of NBCOMPTAGE: palette colour 9 when counted, 12 otherwise.
struct Pulse {
  float B_S = 0;
  bool counted = false;
};

// What the counting just made asks of the window.
struct CountingDrawing {
  std::vector<Pulse> pulses;  // in strip order; only in "C_1" and "CONTINU"
  bool entered = false;       // results exist: the window enables EFFACER
  std::int64_t classe = -1;   // c, the class entered
  // The bars would reach the result labels: clear from (0, POSHIST_I - 10) to
  // (screen width, lower edge of N1MOYEN) to white, redraw the axis, then every
  // bar 0..40 at the new ECHELLE_S in palette colour 9 (TRACER_BARRES).
  bool rescaled = false;
  // Then the bar of c at ECHELLE_S in palette colour 9 (classes 0..40 only).
  bool drawBar = false;
};

// What the hover readout takes from the histogram.
struct Hover {
  bool active = false;   // x over the axis and countings exist: show EFF1
  bool changed = false;  // a new class: caption, place, restore, highlight
  int classe = 0;        // c
  int previous = -1;     // the class to redraw in colour 9 first (-1: none)
  std::int64_t effectif = 0;
};

class Engine {
 public:
  // The strip, in x design units: 10000 are one second.
  static constexpr int kStripLength = 15360;
  static constexpr int D1_I = (15360 - 10000) / 2;  // 2680
  static constexpr int T1_I = 10000;
  static constexpr int I1_I = D1_I;  // copies for the window's marks
  static constexpr int TV_I = T1_I;
  static constexpr int POSAXE_I = 3000;  // y units

  // The histogram, in x design units.
  static constexpr int UNITE_I = 300;
  static constexpr int H1_I = (15360 - 41 * UNITE_I) / 2;  // 1530
  static constexpr int TRAIT_I = 60;
  static constexpr int kAxisClasses = 41;  // classes 0..40 lie on the axis

  Engine();

  // At load, after the result labels are laid out: the design units and the
  // lower edge of N1MOYEN (its top plus its height, twips).
  void setLayout(float echhoriz, float echverti, double n1moyenBottom);

  // One counting from the open data file (the window has already checked that
  // it is visible and that the file is found). The caller zeroes TEMPS_S and
  // N1C_L first.
  Outcome UN_COMPTAGE(fw::ValueSource& source);

  // The erase: applies ACT_I and empties the histogram and the sums. The window
  // then hides N1MOYEN, N1COMPTE, NBCOMPTAGE, EFF1 and VARI1 and runs AFFICHAGE0.
  void REMISE_A_ZERO();

  // Every run starts with no class highlighted, so the first hover after it
  // highlights again. Gives the class whose highlight the window must remove
  // (its bar redrawn in palette colour 9), or -1.
  int startRun();

  // The readout for a pointer at x twips. The window tests the rest first (no
  // list caption open, y at or below N1MOYEN, COMPTAGE_I not 1).
  Hover hover(double x);

  // Countings in class c; 0 for a class never reached.
  std::int64_t effectif(std::int64_t c) const;
  // y of the top of the bar of class c, twips: its line runs from POSHIST_I up here.
  double barTop(std::int64_t c) const;
  // x of line k (-TRAIT_I..TRAIT_I) of the bar of class c, twips.
  double barLineX(std::int64_t c, int k) const;
  // The quotients the captions show.
  double mean() const { return static_cast<double>(MOY1_L) / 100; }
  double variance() const { return static_cast<double>(VAR1_L) / 100; }
  // The rate in pulses per second (code 50 is 0.5).
  double rate() const { return ACTIV_I == 50 ? 0.5 : ACTIV_I; }

  // Screen geometry (setLayout).
  float ECHHORIZ_S = 1;
  float ECHVERTI_S = 1;
  float ECHELLEX_S = 1;
  int POSHIST_I = 9500;  // twips
  double n1moyenBottom = 0;

  // The rate and the mode.
  int ACTIV_I = 1;
  int ACT_I = 1;
  std::string MODE_T;
  int MARCHE_I = 0;

  // The counting in progress.
  float TEMPS_S = 0;
  float A_S = 0;
  float B_S = 0;
  std::int32_t N1C_L = 0;
  long valuesRead = 0;  // values read by the last counting

  // The statistics.
  std::int64_t SN_L = 0;
  std::int64_t S1_L = 0;
  double S2N1_D = 0;
  std::int64_t MOY1_L = 0;
  std::int64_t VAR1_L = 0;
  std::vector<std::int64_t> EFFECTIF_L;  // grows to hold any count
  float ECHELLE_S = 1.0f;

  // The class the readout highlights (-1: none).
  int CURSEUR_I = -1;

  CountingDrawing drawing;  // of the last counting

 private:
  void enter(std::int32_t c);
};

}  // namespace counting
