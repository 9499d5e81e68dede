// LUDORE_11's series started as a user starts them, on a 1920x1080 offscreen
// window with the program's data file: the heaviest accelerated series, the
// heaviest theoretical one, the stop label's reaction, and a real-time series
// of two countings on the real clock (its length, its lateness and the share
// of a core it takes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "bench_main.h"
#include "ludore_form.h"
#include "user.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A window with its nuclide (row of the list), conditions and mode chosen.
std::unique_ptr<decay::LudoreForm> windowFor(int nuclide, bool long_, bool theoretical, int numberRow = -1) {
  auto f = std::make_unique<decay::LudoreForm>();
  f->show();
  if (!QTest::qWaitForWindowExposed(f.get())) return nullptr;
  user::settle(20);
  user::hover(f->CREATION);
  user::clickRow(f->RADIOELEMENT, nuclide);
  auto conditions = [&](tk::Label* sub, tk::ListBox* list, int row) {
    user::hover(f->TITRE);
    user::hover(f->CONDITIONS);
    user::hover(sub);
    user::clickRow(list, row);
  };
  if (long_) {
    conditions(f->CYCLES_1, f->CYCLES_2, 2);
    conditions(f->DUREE_1, f->DUREE_2, 2);
  }
  if (numberRow >= 0) conditions(f->NOMBRE_1, f->NOMBRE_2, numberRow);
  user::hover(f->MODE);
  if (theoretical) {
    user::hover(f->THEORIQUE);
    user::click(f->THEORIQUE);
  } else {
    user::hover(f->EXPERIM);
    user::hover(f->TEMPSACCEL);
    user::click(f->TEMPSACCEL);
  }
  // The file is found before the clock starts: the first click's search is
  // measured by the engine's benchmark.
  f->CHERCHE_FICHIER();
  user::hover(f->LANCER2);
  user::settle(20);
  return f;
}

void series(benchmark::State& state, bool theoretical) {
  for (auto _ : state) {
    state.PauseTiming();
    auto f = windowFor(1, true, theoretical);
    if (!f) {
      state.SkipWithError("the window was not shown");
      return;
    }
    state.ResumeTiming();
    user::click(f->LANCER2);  // returns when the series has ended
    state.PauseTiming();
    if (f->RESULTAT_L[9].instant != 595 || f->RESULTAT_L[9].count == 0) state.SkipWithError("the series did not run whole");
    f.reset();
    state.ResumeTiming();
  }
}

void AcceleratedCaesium60_55_10(benchmark::State& state) { series(state, false); }
BENCHMARK(AcceleratedCaesium60_55_10)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void TheoreticalCaesium60_55_10(benchmark::State& state) { series(state, true); }
BENCHMARK(TheoreticalCaesium60_55_10)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// From the press on the stop label to the end of the series.
void StopLabelEndsAnAcceleratedSeries(benchmark::State& state) {
  double worst = 0, total = 0;
  for (auto _ : state) {
    auto f = windowFor(1, true, false);
    if (!f) {
      state.SkipWithError("the window was not shown");
      return;
    }
    // Pressed in the third counting, as soon as it has begun.
    Clock::time_point pressed{};
    auto* poll = new QTimer(f.get());
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      if (f->COMPTAGE_I != 1 || f->I_I != 2 || f->K_I < 2) return;
      poll->stop();
      pressed = Clock::now();
      user::press(f->Label35);
    });
    poll->start();
    user::click(f->LANCER2);
    const double s = seconds(Clock::now() - pressed);
    if (pressed == Clock::time_point{} || f->RESULTAT_L[2].count != 0) state.SkipWithError("the press came too late");
    state.SetIterationTime(s);
    worst = std::max(worst, s);
    total += s;
  }
  state.counters["worst_ms"] = worst * 1000;
  state.counters["mean_ms"] = total * 1000 / double(state.iterations());
}
BENCHMARK(StopLabelEndsAnAcceleratedSeries)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// Two countings of 10 s every 15 s, radon, real time on the real clock.
void RealTimeTwoCountings(benchmark::State& state) {
  for (auto _ : state) {
    auto f = std::make_unique<decay::LudoreForm>();
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get())) {
      state.SkipWithError("the window was not shown");
      return;
    }
    user::hover(f->TITRE);
    user::hover(f->CONDITIONS);
    user::hover(f->NOMBRE_1);
    user::clickRow(f->NOMBRE_2, 0);
    double lateness = 0;
    f->waitUntil = [&](Clock::time_point t) {
      tk::waitUntil(t);
      lateness = std::max(lateness, seconds(Clock::now() - t));
    };
    user::hover(f->LANCER2);
    const double cpu0 = cpuSeconds();
    const Clock::time_point start = Clock::now();
    user::click(f->LANCER2);
    const Clock::time_point end = Clock::now();
    const double cpu = cpuSeconds() - cpu0;
    const double afterWarmUp = seconds(end - f->pacer.origin());
    state.SetIterationTime(afterWarmUp);
    state.counters["after_warm_up_s"] = afterWarmUp;
    state.counters["warm_up_ms"] = seconds(f->pacer.origin() - start) * 1000;
    state.counters["cpu_percent"] = 100 * cpu / seconds(end - start);
    state.counters["worst_step_late_ms"] = lateness * 1000;
    if (f->RESULTAT_L[1].instant != 25) state.SkipWithError("the series did not run whole");
  }
}
BENCHMARK(RealTimeTwoCountings)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  bench::defaultScreen(TEST_SCREENS_DIR "/1920x1080.json");
  // The program's own folder, with its generated data file.
  if (::chdir(LUDORE_DIR) != 0) return 1;
  return bench::run(argc, argv, [] { tk::setClockSource([] { return 0.3; }); });
}
