// The engine alone on the program's data file: the values of the heaviest
// series (caesium 137, 60 s cycles of 55 s countings, 10 countings: 514,250
// values on a file of mean 250), read alone and then counted.
#include <benchmark/benchmark.h>

#include "data_files.h"
#include "data_stream.h"
#include "engine.h"

namespace {

constexpr long kValues = 514'250;

// The search, with its checks over the whole file (a million values).
void SearchingTheDataFile(benchmark::State& state) {
  for (auto _ : state) {
    fw::DataStream stream(fw::FICHIER_ASSOCIE("LUDORE_11"));
    if (stream.search(0.3).empty()) state.SkipWithError("LUDORE_11.KVX not found");
  }
}
BENCHMARK(SearchingTheDataFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReadingTheValuesOfTheHeaviestSeries(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    fw::DataStream stream(fw::FICHIER_ASSOCIE("LUDORE_11"));
    if (stream.search(0.3).empty()) {
      state.SkipWithError("LUDORE_11.KVX not found");
      return;
    }
    state.ResumeTiming();
    double x = 0, sum = 0;
    for (long i = 0; i < kValues; ++i) {
      stream.VALEUR_SUIVANTE(x);
      sum += x;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(ReadingTheValuesOfTheHeaviestSeries)->Unit(benchmark::kMillisecond)->Iterations(5);

// The warm-up and the ten countings of the series, tenth by tenth.
void SubCountsOfTheHeaviestSeries(benchmark::State& state) {
  decay::Rates rates;
  decay::loadRates(decay::kNuclides[1], rates);
  long values = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fw::DataStream stream(fw::FICHIER_ASSOCIE("LUDORE_11"));
    if (stream.search(0.3).empty()) {
      state.SkipWithError("LUDORE_11.KVX not found");
      return;
    }
    state.ResumeTiming();
    values = 0;
    std::int64_t counts = 0;
    auto tenth = [&](int t) {
      const decay::SubCount s = decay::SOUS_COMPTAGE(stream, rates.TEMPS_S, rates.TAUX_S[std::size_t(t)], [] { return true; });
      values += s.values;
      counts += s.COMPTAGE_L;
    };
    for (int k = 1; k <= 55; ++k) {
      for (int l = 1; l <= 10; ++l) tenth(k);
    }
    for (int i = 0; i < 10; ++i) {
      for (int k = 1; k <= 55; ++k) {
        for (int l = 1; l <= 10; ++l) tenth(60 * i + k);
      }
    }
    benchmark::DoNotOptimize(counts);
  }
  state.counters["values"] = double(values);
}
BENCHMARK(SubCountsOfTheHeaviestSeries)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
