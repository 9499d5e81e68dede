#pragma once
// What the main of every window benchmark shares: the offscreen screen unless
// the environment names a platform, the application set up as a program's,
// then the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <functional>

#include "system.h"

namespace bench {

inline void defaultScreen(const QByteArray& screenFile) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenFile);
}

// setUp runs once the application exists, before the first benchmark.
inline int run(int& argc, char** argv, const std::function<void()>& setUp = {}) {
  QApplication app(argc, argv);
  tk::initApplication();
  if (setUp) setUp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
