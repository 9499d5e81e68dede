// A series of 1,000,000 counts at mean 9 started from the count list as a
// user starts it, on a 1920x1080 offscreen window, with the program's data
// file; beside it the same counts by the engine alone on the same file, so
// the cost of the window shows. After each run the export file must hold what
// a rewrite after every count would have left.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "bench_main.h"
#include "data_stream.h"
#include "export.h"
#include "mobrin_form.h"
#include "user.h"

namespace {

constexpr std::int64_t kCounts = 1'000'000;
constexpr double kClock = 0.3;  // rounds to 0: no value skipped at the start

fw::DataFileRule dataRule() {
  fw::DataFileRule r;
  r.storedName = "\\GASPUL\\MOBRIN_11\\MOBRIN_11.KVX";
  r.skip = fw::SkipRule::ClockRounded;
  r.requireNonNegative = true;
  r.requirePositiveSum = true;
  return r;
}

// The classes a million counts at mean 9 leave, from the start of the file.
const std::string& reference() {
  static const std::string text = [] {
    fw::DataStream stream(dataRule());
    if (stream.search(kClock).empty()) return std::string();
    mobrin::CountingEngine e;
    e.TEMPS_S = 9.0f;
    for (std::int64_t i = 0; i < kCounts; ++i) e.COMPTER(stream);
    return mobrin::exportText(e.CLASSE_L);
  }();
  return text;
}

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void BM_WindowMillionCounts(benchmark::State& state) {
  if (reference().empty()) {
    state.SkipWithError("MOBRIN_11.KVX not found beside the benchmark");
    return;
  }
  int mismatches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto f = std::make_unique<mobrin::MobrinForm>();
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get())) {
      state.SkipWithError("the window was not shown");
      return;
    }
    user::hover(f->ORIGINE);
    user::hover(f->Label38);
    user::clickRow(f->ASSOCIATIONS_List, 0);
    user::hover(f->LANCER1);
    f->LANCER_N->scrollToItem(f->LANCER_N->item(16));
    user::settle(20);
    state.ResumeTiming();

    user::clickRow(f->LANCER_N, 16);

    state.PauseTiming();
    if (f->engine.SN_L != kCounts || fileText(f->exporter->file()) != reference()) ++mismatches;
    f.reset();
    state.ResumeTiming();
  }
  state.counters["mismatches"] = mismatches;
  if (mismatches > 0) state.SkipWithError("the export file differs from a rewrite after every count");
}
BENCHMARK(BM_WindowMillionCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The engine alone on the same data file, with the export throttled as in a series.
void BM_EngineOnDataFile(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::path(qgetenv("HOME").constData()) / "engine" / "MOBRIN16W.TXT";
  mobrin::ExportWriter writer(file);
  for (auto _ : state) {
    fw::DataStream stream(dataRule());
    if (stream.search(kClock).empty()) {
      state.SkipWithError("MOBRIN_11.KVX not found beside the benchmark");
      return;
    }
    mobrin::CountingEngine e;
    e.setExport(&writer);
    e.TEMPS_S = 9.0f;
    e.MODE_T = "C_1000000";
    for (std::int64_t i = 0; i < kCounts; ++i) e.COMPTER(stream);
    e.flushExport();
    benchmark::DoNotOptimize(e.S1_L);
  }
}
BENCHMARK(BM_EngineOnDataFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  bench::defaultScreen(STATISTICS_BENCH_SCREEN);
  const QString home = QDir::tempPath() + QStringLiteral("/statistics-window-bench-%1").arg(QCoreApplication::applicationPid());
  QDir().mkpath(home);
  qputenv("HOME", home.toLocal8Bit());
  const int status = bench::run(argc, argv, [] { tk::setClockSource([] { return kClock; }); });
  QDir(home).removeRecursively();
  return status;
}
