// KELDRAN on a 90000-point histogram: start-up, selection and reading, and a high-resolution plot
// with the difference curve into PostScript.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "keldran/synthetic_pattern.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

constexpr int kPoints = 90000;

// The experiment is written once: two histograms of 90000 points.
const varn::test::TempDir& largeExperiment() {
  static const std::unique_ptr<varn::test::TempDir> dir = [] {
    auto made = std::make_unique<varn::test::TempDir>();
    varn::test::writeSyntheticExperiment(made->path().string(), "BIG", kPoints);
    return made;
  }();
  return *dir;
}

void run(benchmark::State& state, const std::string& commands) {
  const std::string dir = largeExperiment().path().string();
  for (auto _ : state) {
    auto result = varn::test::runProgram("keldran", {"BIG"}, "Z\nB\n" + commands, dir);
    if (result.status != 0) state.SkipWithError(result.err.c_str());
  }
}

// Start-up, H 1 (listing, records and the whole profile file), then X.
void BM_KeldranSelectAndRead(benchmark::State& state) { run(state, "H 1\nX\n"); }

// The same, then E and D and one plot of all points with the difference curve into the PostScript file.
void BM_KeldranSelectReadAndPlot(benchmark::State& state) { run(state, "H 1\nE D\nP\n\n\nX\n"); }

BENCHMARK(BM_KeldranSelectAndRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeldranSelectReadAndPlot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
