#pragma once
// A series of countings at 16 imp/s by the engine alone, as the run handler
// makes them; false when the file was lost.
#include "engine.h"

namespace counting::bench {

inline bool engineSeriesAt16(fw::ValueSource& source, int countings, float xs, float ys) {
  Engine e;
  e.setLayout(xs, ys, 5000);
  e.ACT_I = 16;
  e.REMISE_A_ZERO();
  e.MODE_T = kModeSerie;
  e.MARCHE_I = 1;
  for (int i = 0; i < countings; ++i) {
    e.TEMPS_S = 0;
    e.N1C_L = 0;
    if (e.UN_COMPTAGE(source) != Outcome::Entered) return false;
  }
  return e.SN_L == countings;
}

}  // namespace counting::bench
