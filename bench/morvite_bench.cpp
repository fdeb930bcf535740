// MORVITE on a 90000-point time-of-flight bank: reading and normalising it, its text output, and a
// normalised high-resolution plot into PostScript. The baseline beside them starts the program on
// the same files and leaves without reading a bank.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "morvite/rawdata/raw_file_fixture.h"
#include "support/exp_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

constexpr int kPoints = 90000;

// Counts of a falling background with a peak every 500 channels.
std::vector<std::pair<int, int>> bankCounts() {
  std::vector<std::pair<int, int>> points;
  points.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    const double u = (i % 500 - 250) / 6.0;
    points.emplace_back(1, static_cast<int>(50.0 + 20000.0 / (1.0 + i / 3000.0) * 0.01 + 3000.0 * std::exp(-u * u)));
  }
  return points;
}

// The raw data file and its instrument parameter file are written once.
const varn::test::TempDir& largeBank() {
  static const std::unique_ptr<varn::test::TempDir> dir = [] {
    auto made = std::make_unique<varn::test::TempDir>();
    std::vector<std::string> records{"Benchmark bank of 90000 points", "Instrument parameter      BIG.PRM"};
    const std::vector<std::string> data = varn::test::stdRecords(bankCounts());
    records.push_back("BANK 1 90000 " + std::to_string(data.size()) + " CONS 1000 0.2 0 0 STD");
    records.insert(records.end(), data.begin(), data.end());
    made->write("BIG.RAW", varn::test::rawBytes(records, varn::test::RawForm::CrLf));
    made->write("BIG.PRM", varn::test::expFileBytes({
                               varn::test::recordText("INS   HTYPE ", "  PNT"),
                               varn::test::recordText("INS   BANK  ", "    1"),
                               varn::test::recordText("INS  1 ICONS", "    5000.0      -1.0       2.0"),
                               varn::test::recordText("INS  1BNKPAR", "    1.5000     150.0"),
                               varn::test::recordText("INS  1I ITYP", "    2     0.500    30.000"),
                               varn::test::recordText("INS  1ICOFF1",
                                                      "   1.000000E-01   3.000000E+03   2.250000E+01"
                                                      "   5.000000E-01"),
                               varn::test::recordText("INS  1ICOFF2", "   1.000000E-02"),
                               varn::test::recordText("INS  1ICOFF3", ""),
                           }));
    return made;
  }();
  return *dir;
}

void run(benchmark::State& state, const std::string& commands) {
  const std::string dir = largeBank().path().string();
  for (auto _ : state) {
    auto result = varn::test::runProgram("morvite", {}, "Z\nB\nBIG.RAW\n\n\n" + commands, dir);
    if (result.status != 0) state.SkipWithError(result.err.c_str());
  }
}

// Baseline: start-up, the raw and instrument files opened, no bank read, X.
void BM_MorviteStartWithoutBank(benchmark::State& state) { run(state, "0\nX\n"); }

// Bank 1 read, its positions converted and its normalisation computed, then X.
void BM_MorviteReadAndNormalise(benchmark::State& state) { run(state, "1\nX\n"); }

// The same, then the text output of all points.
void BM_MorviteReadAndTextOutput(benchmark::State& state) { run(state, "1\nO\nBIG.TXT\nX\n"); }

// The same, then one normalised plot of all points in high resolution into the PostScript file.
void BM_MorviteReadAndPlot(benchmark::State& state) { run(state, "1\nI E\nP\n\nX\n"); }

BENCHMARK(BM_MorviteStartWithoutBank)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MorviteReadAndNormalise)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MorviteReadAndTextOutput)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MorviteReadAndPlot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
