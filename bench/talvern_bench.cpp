// TALVERN on a full series (1000 runs of 200 parameters): start-up with the run scan, and the table file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "run_file_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

constexpr int kRuns = 1000;
constexpr int kParameters = 200;

// The series is written once: 1000 files of 200 records.
const varn::test::TempDir& fullSeries() {
  static const std::unique_ptr<varn::test::TempDir> dir = [] {
    auto made = std::make_unique<varn::test::TempDir>();
    varn::test::writeSeries(made->path().string(), "SEQ", "Benchmark series",
                            varn::test::steadySeries(kRuns, kParameters));
    return made;
  }();
  return *dir;
}

void run(benchmark::State& state, const std::string& commands) {
  const std::string dir = fullSeries().path().string();
  for (auto _ : state) {
    auto result = varn::test::runProgram("talvern", {"SEQ"}, "Z\nB\n" + commands, dir);
    if (result.status != 0) state.SkipWithError(result.err.c_str());
  }
}

// Reading all 1000 run files, then X.
void BM_TalvernStartAndExit(benchmark::State& state) { run(state, "X\n"); }

// The same, plus the A table: 1000 records of 401 G14.6 fields.
void BM_TalvernStartTableAndExit(benchmark::State& state) { run(state, "A\ntable\nX\n"); }

BENCHMARK(BM_TalvernStartAndExit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TalvernStartTableAndExit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
