// What a beep costs the step that asks for it.
#include <benchmark/benchmark.h>

#include "sound.h"

static void BM_Beep(benchmark::State& state) {
  tk::beep();  // the first one starts the sound thread
  for (auto _ : state) tk::beep();
}
BENCHMARK(BM_Beep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
