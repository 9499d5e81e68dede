// 100000 countings at 16 imp/s by the engine alone, as a series runs them.
#include <benchmark/benchmark.h>

#include "engine.h"
#include "memory_source.h"

namespace {

void HundredThousandCountingsAt16(benchmark::State& state) {
  counting::fixtures::VectorSource source(counting::fixtures::exponentialValues(1'000'000, 11));
  constexpr int kCountings = 100000;
  for (auto _ : state) {
    counting::Engine e;
    e.setLayout(1.0f, 1.0f, 5000);
    e.ACT_I = 16;
    e.REMISE_A_ZERO();
    e.MODE_T = counting::kModeSerie;
    e.MARCHE_I = 1;
    for (int i = 0; i < kCountings; ++i) {
      e.TEMPS_S = 0;
      e.N1C_L = 0;
      if (e.UN_COMPTAGE(source) != counting::Outcome::Entered) state.SkipWithError("file lost");
    }
    benchmark::DoNotOptimize(e.VAR1_L);
  }
  state.SetItemsProcessed(state.iterations() * kCountings);
}
BENCHMARK(HundredThousandCountingsAt16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
