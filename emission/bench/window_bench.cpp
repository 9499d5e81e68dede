// The decay step on the window, started from the lists as a user would:
// - its own work (track, flush, captions, beep) with the waits taken out,
//   and the largest area it repaints;
// - a 10 s run at 32 Bq on a file of 250s in real time: its length against
//   its pauses and the share of a core it takes;
// - the rate of tracks at 32 Bq on the generated file of exponential waiting
//   times, against the rate its pauses give.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_main.h"
#include "brexot_form.h"
#include "user.h"

namespace {

namespace fs = std::filesystem;

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The largest area a paint of the window covers, in pixels.
class PaintWatch : public QObject {
 public:
  long long largest = 0, paints = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      long long area = 0;
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) area += (long long)r.width() * r.height();
      if (area > largest) largest = area;
      ++paints;
    }
    return QObject::eventFilter(o, e);
  }
};

// A folder holding GASPUL/BREXOT_11/ with every waiting time 250 and the
// generated directions.
struct Of250s {
  fs::path root = fs::temp_directory_path() / ("brexot-bench-" + std::to_string(::getpid()));
  Of250s() {
    const fs::path folder = root / "GASPUL" / "BREXOT_11";
    fs::create_directories(folder);
    std::ofstream out(folder / "BREXOT_11.KVX", std::ios::binary);
    for (int i = 0; i < 2000; ++i) out << "250\n";
    fs::copy_file(fs::path(BREXOT_DIR) / "DIRRAY_11.KVX", folder / "DIRRAY_11.KVX",
                  fs::copy_options::overwrite_existing);
  }
  ~Of250s() { fs::remove_all(root); }
};

struct Window {
  emission::BrexotForm f;
  Window() {
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) std::abort();
    user::settle(50);
  }
  void activity(int row) {
    user::hover(f.ACTIVITE);
    user::clickRow(f.ACTIV, row);
  }
  void erase() {
    if (f.engine.COMPTAGE_L == 0) return;
    user::click(f.EFFACER);
    user::click(f.OUI);
  }
  void byNumber(int row) {
    user::hover(f.LANCER);
    f.LANCER_N->scrollToItem(f.LANCER_N->item(row));
    user::settle(20);
    user::clickRow(f.LANCER_N, row);
  }
  void forDuration(int row) {
    user::hover(f.LANCER);
    f.TEMPS_List->scrollToItem(f.TEMPS_List->item(row));
    user::settle(20);
    user::clickRow(f.TEMPS_List, row);
  }
};

// 1000 steps at 32 Bq back to back: what a step costs beyond its waits.
void StepOwnWork(benchmark::State& state) {
  const bool fleeting = state.range(0) == 1;
  if (::chdir(SUITE_BUILD_DIR) != 0) state.SkipWithError("no build folder");
  Window w;
  w.f.waitUntil = [](emission::Pacer::Clock::time_point) {};
  w.activity(6);
  if (fleeting) {
    user::hover(w.f.VISU);
    user::clickRow(w.f.VISU1, 1);
  }
  PaintWatch watch;
  w.f.installEventFilter(&watch);
  double total = 0;
  for (auto _ : state) {
    w.erase();
    user::settle(20);
    watch.largest = 0;
    const double t0 = seconds(CLOCK_MONOTONIC);
    w.byNumber(9);  // 1000
    const double t = seconds(CLOCK_MONOTONIC) - t0;
    state.SetIterationTime(t);
    total += t;
    if (w.f.engine.COMPTAGE_L != 1000) state.SkipWithError("the run did not go whole");
  }
  const double window = double(w.f.size().width()) * w.f.size().height();
  state.counters["largest_repaint_pct"] = 100.0 * double(watch.largest) / window;
  state.counters["step_us"] = 1e6 * total / (double(state.iterations()) * 1000);
}
BENCHMARK(StepOwnWork)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// 10 s at 32 Bq on a file of 250s: 319 tracks, each after 1/32 s, so
// 9.97 s of pauses; the run's length from the click to the menus back.
void TenSecondsAt32(benchmark::State& state) {
  Of250s data;
  if (::chdir(data.root.c_str()) != 0) state.SkipWithError("no scratch folder");
  Window w;
  w.activity(6);
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    const double w0 = seconds(CLOCK_MONOTONIC), c0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    w.forDuration(9);  // 10 s
    wall = seconds(CLOCK_MONOTONIC) - w0;
    cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - c0;
    state.SetIterationTime(wall);
    if (w.f.engine.COMPTAGE_L != 319) state.SkipWithError("not 319 tracks");
  }
  const double paced = std::chrono::duration<double>(w.f.pacer.paced()).count();
  state.counters["run_s"] = wall;
  state.counters["paced_s"] = paced;
  state.counters["of_paced_pct"] = 100 * paced / wall;
  state.counters["core_pct"] = 100 * cpu / wall;
  state.counters["tracks"] = w.f.engine.COMPTAGE_L;
}
BENCHMARK(TenSecondsAt32)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// 500 tracks at 32 Bq on the generated exponential file, in real time.
void RateAt32OnTheExponentialFile(benchmark::State& state) {
  if (::chdir(SUITE_BUILD_DIR) != 0) state.SkipWithError("no build folder");
  Window w;
  w.activity(6);
  double wall = 0;
  for (auto _ : state) {
    const double w0 = seconds(CLOCK_MONOTONIC);
    w.byNumber(8);  // 500
    wall = seconds(CLOCK_MONOTONIC) - w0;
    state.SetIterationTime(wall);
  }
  const double paused = std::chrono::duration<double>(w.f.pacer.paced()).count();
  const double n = w.f.engine.COMPTAGE_L;
  state.counters["tracks_per_s"] = n / wall;
  state.counters["paced_per_s"] = n / paused;
  state.counters["of_paced_pct"] = 100 * paused / wall;
}
BENCHMARK(RateAt32OnTheExponentialFile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  bench::defaultScreen(TEST_SCREENS_DIR "/1920x1080.json");
  return bench::run(argc, argv);
}
