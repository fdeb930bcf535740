// BRENDIX printing the table of 25000 reflections, beside GNU sort sorting the same packed keys.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "brendix/reflection_fixture.h"
#include "index_packing.h"
#include "support/child_process.h"
#include "support/exp_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

constexpr int kReflections = 25000;
constexpr int32_t kFastHSlowK = 1;

// One powder histogram of 25000 reflections with indices drawn at random (a fixed seed), and the
// same reflections' packed sort keys as text for the baseline.
const varn::test::TempDir& fullTable() {
  static const std::unique_ptr<varn::test::TempDir> dir = [] {
    auto made = std::make_unique<varn::test::TempDir>();
    varn::test::ExpFixture()
        .title("Benchmark table")
        .phases({1})
        .histograms({"PXC "})
        .record("  RAXO CDAT1", "  DSMX 500RFN-Fo  ")
        .record("HST  1 NREF ", "25000   0.00000    Y")
        .record("HST  1HSCALE", "        1.00000")
        .record("HAP1 1PHSFR ", "        1.00000")
        .write(made->file("ABC.EXP"));
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int32_t> index(-40, 40);
    std::uniform_real_distribution<float> intensity(1.0f, 1.0e5f);
    std::vector<varn::test::Reflection> reflections(kReflections);
    std::ofstream keys(made->file("keys.txt"));
    for (auto& r : reflections) {
      r.hkl = {index(random), index(random), index(random)};
      r.status = 1001;
      r.d = 2.0f;
      r.fo2 = intensity(random);
      r.fc2 = intensity(random);
      keys << *varn::brendix::packedKey(varn::brendix::orderIndices(kFastHSlowK, r.hkl), 1) << '\n';
    }
    varn::test::writeReflectionFile(made->file("ABC.R01"), reflections, 18);
    return made;
  }();
  return *dir;
}

// Start-up, reading, sorting and the pages appended to ABC.TBL: fast H, slow K, 4 columns of 60 lines.
void BM_BrendixTable25000(benchmark::State& state) {
  const varn::test::TempDir& dir = fullTable();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(dir.file("ABC.TBL"));
    state.ResumeTiming();
    auto result = varn::test::runProgram("brendix", {"ABC"}, "H\nK\n1\n0\n4\n60\nY\n", dir.path().string());
    if (result.status != 0) state.SkipWithError(result.err.c_str());
  }
}

// The baseline: GNU sort ordering the same 25000 keys numerically, process start included.
void BM_GnuSortSameKeys(benchmark::State& state) {
  const varn::test::TempDir& dir = fullTable();
  varn::test::ChildSpec sort;
  sort.argv = {"env", "LC_ALL=C", "sort", "-n", dir.file("keys.txt"), "-o", dir.file("sorted.txt")};
  for (auto _ : state) {
    if (varn::test::waitChild(varn::test::startChild(sort).pid) != 0) state.SkipWithError("sort failed");
  }
}

BENCHMARK(BM_BrendixTable25000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GnuSortSameKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
