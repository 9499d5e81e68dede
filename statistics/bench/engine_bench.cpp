// 1,000,000 counts at mean 9 by the engine alone, with the export file
// rewritten as the series throttle allows and flushed at the end of the run.
#include <benchmark/benchmark.h>

#include "engine.h"
#include "export.h"
#include "test_support.h"

namespace {

using mobrin::CountingEngine;
using mobrin::CountResult;
using mobrin::ExportStatus;

void BM_MillionCountsAtMeanNine(benchmark::State& state) {
  mobrin::testing::ExponentialSource source;
  mobrin::testing::TempDir dir;
  mobrin::ExportWriter writer(dir.path() / "MOBRIN16W" / "MOBRIN16W.TXT");
  std::int64_t writes = 0;
  for (auto _ : state) {
    CountingEngine e;
    e.setExport(&writer);
    e.TEMPS_S = 9.0f;
    e.MODE_T = "C_1000000";
    for (int i = 0; i < 1'000'000; ++i) {
      const CountResult r = e.COMPTER(source);
      if (r.exportStatus == ExportStatus::Written) ++writes;
    }
    if (e.flushExport() == ExportStatus::Written) ++writes;
    benchmark::DoNotOptimize(e.S1_L);
  }
  state.counters["writes/run"] =
      benchmark::Counter(static_cast<double>(writes) / static_cast<double>(state.iterations()));
  state.counters["counts/s"] = benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MillionCountsAtMeanNine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
