// HOLQUA_11's runs started from the list as a user starts them, on the
// program's own data file: a counted run of 100000 photons, against the same
// photons by the photon rule alone; a single traced photon from the click to
// its track on the screen; and the start of the program to its window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>

#include "bench_main.h"
#include "data_stream.h"
#include "holqua_form.h"
#include "startup_bench.h"
#include "user.h"

namespace {

constexpr int kPhotons = 100000;

void openRunList(holqua::HolquaForm& f, int row) {
  user::hover(f.LANCER);
  f.LANCER_N->scrollToItem(f.LANCER_N->item(row));
  user::settle();
}

void eraseCounts(holqua::HolquaForm& f) {
  if (f.photons.EMI_L == 0) return;
  user::click(f.EFFACER);
  user::click(f.OUI);
}

void WindowRunOf100000Photons(benchmark::State& state) {
  holqua::HolquaForm f;
  f.show();
  user::settle();
  for (auto _ : state) {
    state.PauseTiming();
    eraseCounts(f);
    openRunList(f, 15);
    state.ResumeTiming();
    user::clickRow(f.LANCER_N, 15);  // returns when the run has ended
    state.PauseTiming();
    if (f.photons.EMI_L != kPhotons) state.SkipWithError("the run did not go whole");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPhotons);
}
BENCHMARK(WindowRunOf100000Photons)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void PhotonRuleAlone100000Photons(benchmark::State& state) {
  fw::DataFileRule rule;
  rule.storedName = "HOLQUA_11.KVX";
  fw::DataStream stream(rule);
  if (stream.search(0.3).empty()) state.SkipWithError("no data file");
  holqua::Model m;
  m.CALCUL_XMOYEN(holqua::kNaI, holqua::kEnergyCaptions[3]);
  for (auto _ : state) {
    holqua::Photons p;
    for (int i = 0; i < kPhotons; ++i) {
      if (p.EMET_PHOTON(stream, m.XMOYEN_S, 30) == holqua::Photon::Lost) state.SkipWithError("file lost");
    }
    benchmark::DoNotOptimize(p.INT_L);
  }
  state.SetItemsProcessed(state.iterations() * kPhotons);
}
BENCHMARK(PhotonRuleAlone100000Photons)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// From the click on row 0 to the track drawn, the beep asked and the window
// painted.
void SinglePhotonClickToTrack(benchmark::State& state) {
  holqua::HolquaForm f;
  f.show();
  user::settle();
  for (auto _ : state) {
    state.PauseTiming();
    openRunList(f, 0);
    state.ResumeTiming();
    user::clickRow(f.LANCER_N, 0);
  }
}
BENCHMARK(SinglePhotonClickToTrack)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

STARTUP_BENCHMARK();

}  // namespace

int main(int argc, char** argv) {
  bench::defaultScreen(TEST_SCREENS_DIR "/1920x1080.json");
  // The program's own folder, with its generated data file.
  if (::chdir(HOLQUA_DIR) != 0) return 1;
  if (startup::isChild(argc, argv)) return startup::child<holqua::HolquaForm>(argc, argv);
  return bench::run(argc, argv);
}
