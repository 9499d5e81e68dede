// A series of 100000 countings at 16 imp/s on the window, started from the
// list as a user would, against the same countings by the engine alone from
// the same data file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>

#include "bench_main.h"
#include "data_stream.h"
#include "series.h"
#include "talvek_form.h"
#include "startup_bench.h"
#include "user.h"

namespace {

constexpr int kCountings = 100000;

void WindowSeriesOf100000At16(benchmark::State& state) {
  counting::TalvekForm f;
  f.show();
  user::settle();
  user::hover(f.ACTIVITES);
  user::clickRow(f.ACTIV, 5);  // 16 imp/s
  for (auto _ : state) {
    state.PauseTiming();
    if (f.engine.SN_L > 0) {
      user::click(f.EFFACER);
      user::click(f.OUI);
    }
    user::hover(f.LANCER);
    f.LANCER_N->scrollToItem(f.LANCER_N->item(15));
    user::settle();
    state.ResumeTiming();
    user::clickRow(f.LANCER_N, 15);  // returns when the series has ended
    state.PauseTiming();
    if (f.engine.SN_L != kCountings) state.SkipWithError("the series did not run whole");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCountings);
}
BENCHMARK(WindowSeriesOf100000At16)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void EngineAloneSeriesOf100000At16(benchmark::State& state) {
  fw::DataFileRule rule;
  rule.storedName = "TALVEK_11.KVX";
  fw::DataStream stream(rule);
  if (stream.search(0.3).empty()) state.SkipWithError("no data file");
  for (auto _ : state) {
    if (!counting::bench::engineSeriesAt16(stream, kCountings, 1.875f, 1.40625f)) state.SkipWithError("file lost");
  }
  state.SetItemsProcessed(state.iterations() * kCountings);
}
BENCHMARK(EngineAloneSeriesOf100000At16)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

STARTUP_BENCHMARK();

}  // namespace

int main(int argc, char** argv) {
  bench::defaultScreen(TEST_SCREENS_DIR "/1920x1080.json");
  if (startup::isChild(argc, argv)) {
    if (::chdir(TALVEK_DIR) != 0) return 1;
    return startup::child<counting::TalvekForm>(argc, argv);
  }
  // The program's own folder, with its generated data file.
  if (::chdir(TALVEK_DIR) != 0) return 1;
  return bench::run(argc, argv);
}
