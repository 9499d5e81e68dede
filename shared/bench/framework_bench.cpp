// Speed of the framework's run machinery: a run loop that draws and changes
// captions at every step, the data-file value stream, and the cost of a wait.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_main.h"
#include "data_stream.h"
#include "number_text.h"
#include "tk.h"

namespace {

constexpr int kSteps = 100000;

// Each step draws one bar of 121 lines, changes three auto-sized captions and
// lets events run, on a full-screen window.
void RunLoopOf100000Steps(benchmark::State& state) {
  tk::Form form("Form1");
  form.setBackColor(Qt::white);
  form.placeFullScreen();
  form.surface().setKeptDrawing(true);
  tk::Label* labels[3];
  for (int i = 0; i < 3; ++i) {
    labels[i] = new tk::Label(&form, QStringLiteral("Label%1").arg(i + 1));
    labels[i]->setFontSize(21);
    labels[i]->setAutoSize(true);
    labels[i]->move(1500 + 9000 * i, 1500);
  }
  form.show();
  QApplication::processEvents();
  const QColor blue = tk::paletteColor(9);
  for (auto _ : state) {
    for (int step = 0; step < kSteps; ++step) {
      const int c = step % 41;
      const double axis = 13000, top = axis - 30 * (step % 200);
      for (int k = -60; k <= 60; ++k) {
        const double x = (1530 + c * 300 + k) * 1.875;
        form.surface().line(x, axis, x, top, blue);
      }
      labels[0]->setCaption(" Nombre de comptages =" + fw::TEXTE_NOMBRE(step));
      labels[1]->setCaption(" Nmoyen =" + fw::TEXTE_NOMBRE(step / 100.0));
      labels[2]->setCaption(" =" + fw::TEXTE_NOMBRE(step % 977));
      tk::doEvents();
    }
    form.flush();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(RunLoopOf100000Steps)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Values per second from a file of a million values.
void ValueStream(benchmark::State& state) {
  fw::DataFileRule rule;
  rule.storedName = DATA_FILE;
  fw::DataStream stream(rule);
  if (stream.search(0.3).empty()) state.SkipWithError("no data file");
  constexpr long kValues = 1000000;
  float v = 0, sum = 0;
  for (auto _ : state) {
    for (long i = 0; i < kValues; ++i) {
      stream.VALEUR_SUIVANTE(v);
      sum += v;
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(ValueStream)->Unit(benchmark::kMillisecond)->Iterations(5);

// Searches for a data file: a missing one, and again for one found unusable
// (10 MB of values with a negative one at its end), which must cost no more.
std::string scratchFile(const char* name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("framework-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

fw::DataFileRule intervalsAt(const std::string& path) {
  fw::DataFileRule rule;
  rule.storedName = path;
  rule.requireNonNegative = true;
  return rule;
}

void SearchForAMissingFile(benchmark::State& state) {
  const std::string path = scratchFile("MISSING.KVX");
  fw::DataStream stream(intervalsAt(path));
  for (auto _ : state) {
    if (!stream.search(0.3).empty()) state.SkipWithError("found");
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(SearchForAMissingFile)->Unit(benchmark::kMicrosecond);

void SearchAgainForAnUnusableFile(benchmark::State& state) {
  const std::string path = scratchFile("UNUSABLE.KVX");
  {
    std::ofstream out(path, std::ios::binary);
    for (long i = 0; i < 1250000; ++i) out << (i % 997) << ".125\n";
    out << "-1\n";
  }
  // Left alone for a while, as an installed file is.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  fw::DataStream stream(intervalsAt(path));
  // The first search finds it; reading meets the negative value.
  double v = 0;
  if (!stream.search(0.3).empty()) {
    while (stream.VALEUR_SUIVANTE(v)) {
    }
  }
  for (auto _ : state) {
    if (!stream.search(0.3).empty()) state.SkipWithError("found");
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(SearchAgainForAnUnusableFile)->Unit(benchmark::kMicrosecond);

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A wait of 2 s sleeps: the share of one core it uses.
void WaitOfTwoSeconds(benchmark::State& state) {
  tk::Form form("Form1");
  form.placeFullScreen();
  form.show();
  QApplication::processEvents();
  double cpu = 0;
  for (auto _ : state) {
    const double before = cpuSeconds();
    tk::waitSeconds(2.0);
    cpu += cpuSeconds() - before;
  }
  state.counters["core_share_percent"] = 100.0 * cpu / (2.0 * double(state.iterations()));
}
BENCHMARK(WaitOfTwoSeconds)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  bench::defaultScreen(TEST_SCREENS_DIR "/1920x1080.json");
  return bench::run(argc, argv);
}
