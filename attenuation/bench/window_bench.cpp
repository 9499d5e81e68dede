// FENWIX_11's photons on a 1920x1080 window (offscreen unless QT_QPA_PLATFORM
// says otherwise) with the program's data file: 2000 photons started from the
// list as a user starts them, with their wall time and the share of a core
// they take; one photon without its wait (read, count, captions, events), as
// the run does it; and the parts of a photon's time: the wait, the flush, the
// first photon's search.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <ctime>
#include <memory>

#include "bench_main.h"
#include "fenwix_form.h"
#include "user.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::unique_ptr<attenuation::FenwixForm> openWindow(benchmark::State& state) {
  auto f = std::make_unique<attenuation::FenwixForm>();
  f->show();
  if (!QTest::qWaitForWindowExposed(f.get())) {
    state.SkipWithError("the window was not shown");
    return nullptr;
  }
  return f;
}

// Row 10 of LANCER_N: 2000 photons, each waiting 2.5 ms.
void BM_TwoThousandPhotonsFromTheList(benchmark::State& state) {
  constexpr int kRow = 10, kPhotons = 2000;
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = openWindow(state);
    if (!f) return;
    user::settle(20);
    user::hover(f->LANCER);
    f->LANCER_N->scrollToItem(f->LANCER_N->item(kRow));
    user::settle(20);
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    state.ResumeTiming();

    user::clickRow(f->LANCER_N, kRow);

    state.PauseTiming();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += cpuSeconds() - cpu0;
    if (f->EMI_L != kPhotons) state.SkipWithError("the run did not emit 2000 photons (no data file?)");
    f.reset();
    state.ResumeTiming();
  }
  state.counters["ms_per_photon"] = 1000 * wall / (double(state.iterations()) * kPhotons);
  state.counters["core_share"] = cpu / wall;
}
BENCHMARK(BM_TwoThousandPhotonsFromTheList)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The run's step without its wait, once the file is open.
void BM_PhotonWithoutItsWait(benchmark::State& state) {
  auto f = openWindow(state);
  if (!f) return;
  f->EMET_PHOTON();
  if (f->FICHIER_T.isEmpty()) {
    state.SkipWithError("FENWIX_11.KVX not found");
    return;
  }
  f->COMPTAGE_I = 1;
  for (auto _ : state) {
    f->EMET_PHOTON();
    tk::doEvents();
  }
  f->COMPTAGE_I = 0;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhotonWithoutItsWait)->Unit(benchmark::kMicrosecond);

// The first photon of a window: the data file searched, checked and opened.
void BM_FirstPhoton(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto f = openWindow(state);
    if (!f) return;
    state.ResumeTiming();
    f->EMET_PHOTON();
    state.PauseTiming();
    if (f->EMI_L != 1) state.SkipWithError("FENWIX_11.KVX not found");
    f.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstPhoton)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The step with the window flushed, as the drawn rows do before each wait.
void BM_PhotonAndFlush(benchmark::State& state) {
  auto f = openWindow(state);
  if (!f) return;
  f->COMPTAGE_I = 1;
  for (auto _ : state) {
    f->EMET_PHOTON();
    tk::doEvents();
    f->flush();
  }
  f->COMPTAGE_I = 0;
}
BENCHMARK(BM_PhotonAndFlush)->Unit(benchmark::kMicrosecond);

// A wait of 2.5 ms alone.
void BM_Wait(benchmark::State& state) {
  auto f = openWindow(state);
  if (!f) return;
  for (auto _ : state) tk::waitSeconds(0.0025);
}
BENCHMARK(BM_Wait)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From nothing to the window shown with its set-up drawn.
void BM_WindowStart(benchmark::State& state) {
  for (auto _ : state) {
    auto f = openWindow(state);
    if (!f) return;
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The model and the photon rule alone.
void BM_PhotonRule(benchmark::State& state) {
  struct Values : fw::ValueSource {
    float v = 0;
    bool VALEUR_SUIVANTE(float& value) override {
      v = v > 2000 ? 1 : v + 7.3f;
      value = v;
      return true;
    }
  } source;
  attenuation::Photons p;
  p.XMOYEN_SP = *attenuation::CALCUL_XMOYEN(" Ecran de Plomb ", "E = 662 keV");
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.EMET_PHOTON(source));
    if (p.EMI_L > 1'000'000'000) p.zero();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhotonRule);

}  // namespace

int main(int argc, char** argv) {
  bench::defaultScreen(FENWIX_BENCH_SCREEN);
  // The search tries the current folder first: the program's own, with its data file.
  QDir::setCurrent(QStringLiteral(FENWIX_DIR));
  return bench::run(argc, argv);
}
