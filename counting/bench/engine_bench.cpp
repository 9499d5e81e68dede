// 100000 countings at 16 imp/s by the engine alone, as a series runs them.
#include <benchmark/benchmark.h>

#include "engine.h"
#include "fixtures.h"
#include "series.h"

namespace {

void HundredThousandCountingsAt16(benchmark::State& state) {
  counting::fixtures::VectorSource source(counting::fixtures::exponentialValues(1'000'000, 11));
  constexpr int kCountings = 100000;
  for (auto _ : state) {
    if (!counting::bench::engineSeriesAt16(source, kCountings, 1.0f, 1.0f)) state.SkipWithError("file lost");
  }
  state.SetItemsProcessed(state.iterations() * kCountings);
}
BENCHMARK(HundredThousandCountingsAt16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
