#pragma once
// The mean setting in tenths (steps, direct values, bounds 0.1 .. 170.0) and
// the origins offered by simulation. The window applies the visibilities and
// erases the histogram after every change.
#include <array>
#include <optional>

#include "engine.h"

namespace mobrin {

inline constexpr int kTempsMin = 1;
inline constexpr int kTempsMax = 1700;
inline constexpr int kTempsStart = 90;
// Rows of AUGMENT2 and DIMINUE2, in tenths.
inline constexpr std::array<int, 8> kSteps{1, 2, 5, 10, 20, 50, 100, 200};
// Rows of VALEUR_A_List, in tenths.
inline constexpr std::array<int, 8> kDirectValues{1, 10, 40, 90, 160, 250, 360, 490};

// TEMPS_S from TEMPS_I: the quotient by 10 kept in single precision.
float meanOf(int TEMPS_I);

enum class Visibility { Keep, Show, Hide };

struct MeanChange {
  int TEMPS_I = kTempsStart;
  float TEMPS_S = 9.0f;
  Visibility increase = Visibility::Keep;  // AUGMENT1 with AUGMENT2
  Visibility decrease = Visibility::Keep;  // DIMINUE1 with DIMINUE2
};

// A row outside 0..7 (no row chosen) changes nothing.
std::optional<MeanChange> stepUp(int TEMPS_I, int row);
std::optional<MeanChange> stepDown(int TEMPS_I, int row);
std::optional<MeanChange> setDirect(int row);

struct SimulationOrigin {
  Origin code;
  const char* item;   // the row of ASSOCIATIONS_List
  const char* title;  // the caption DISTR_COMPTAGES takes
};
std::optional<SimulationOrigin> simulationOrigin(int row);

// DISTR_COMPTAGES for a theoretical origin; empty for any other.
const char* theoreticalTitle(Origin o);

}  // namespace mobrin
