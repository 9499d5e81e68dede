#pragma once
// Benchmark of a program's start: from the start of its process to its window
// painted on the screen. The benchmark starts its own executable again with
// --startup-child; that child builds the window as the program's main does
// and prints the moment its window was painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "system.h"

namespace startup {

inline long long monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

inline bool isChild(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], "--startup-child") == 0; }

inline void WindowShownAfterStart(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    QProcess child;
    const long long start = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child")});
    if (!child.waitForFinished(10000)) state.SkipWithError("the program did not start");
    const long long shown = child.readAllStandardOutput().trimmed().toLongLong();
    const double ms = double(shown - start) / 1e6;
    state.SetIterationTime(ms / 1000);
    total += ms;
  }
  state.counters["shown_ms"] = total / double(state.iterations());
}

// The child: what the program's main does, then the time its window was painted.
template <class Form>
int child(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::initApplication();
  Form form;
  form.show();
  while (!form.windowHandle() || !form.windowHandle()->isExposed()) QCoreApplication::processEvents();
  form.flush();
  std::printf("%lld\n", monotonicNs());
  return 0;
}

}  // namespace startup

#define STARTUP_BENCHMARK() \
  BENCHMARK(startup::WindowShownAfterStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime()
