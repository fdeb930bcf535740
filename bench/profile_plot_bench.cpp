// Times the profile plot of 90000 points with a second curve and the difference into PostScript, and
// the preparation of 90000 points with a 36-term Chebyshev background.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "plot/graphics_options.h"
#include "plot/plot_device.h"
#include "plot/plot_preparation.h"
#include "plot/plot_windows.h"
#include "plot/profile_plot.h"
#include "util/units.h"

namespace {

// Shared by Profile and the preparation benchmark, so every array in this file holds 90000 values.
constexpr int32_t kPoints = 90000;

// Built once per benchmark, outside the timed loop, so generating the curves is not part of the
// timing.
struct Profile {
  std::vector<float> x, y, y2;
  Profile() : x(kPoints), y(kPoints), y2(kPoints) {
    for (int32_t i = 0; i < kPoints; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // x climbs from 5.0 in steps of 0.001, so the last point is 5 + 0.001 × 89999 = 94.999,
      // inside the 5 to 95 range the background is given below.
      x[k] = 5.0f + 0.001f * static_cast<float>(i);
      // A peak of height 1000 over a floor of 100, repeating every 7 units of x: at x = 10.5 (fmod
      // 3.5) y2 = 100 + 900/1 = 1000, while at fmod 0 it is 100 + 900/(1 + 12.25 × 40) ≈ 101.8.
      y2[k] = 100.0f + 900.0f / (1.0f + std::pow(std::fmod(x[k], 7.0f) - 3.5f, 2.0f) * 40.0f);
      // The sine of the index keeps y within ±10 of y2.
      y[k] = y2[k] + 10.0f * std::sin(static_cast<float>(i));
    }
  }
};

// One whole plot dialogue per iteration: screen Z, PostScript, high resolution, one plot.
void ProfilePlotPostScript(benchmark::State& state) {
  const Profile p;
  const auto dir = std::filesystem::temp_directory_path() / "varn_profile_bench";
  std::filesystem::create_directories(dir);
  // The byte count at the end is read from BENCH.PS in this folder, so the working directory is
  // moved here before any plot is opened.
  std::filesystem::current_path(dir);
  const std::array<std::string, 3> title{"Benchmark", "90000 points", ""};
  for (auto _ : state) {
    // Fresh streams each iteration, because reading the answers uses them up and the next dialogue
    // must see them from the start.
    std::istringstream in("Z\nB\n\n");
    std::ostringstream out;
    varn::units().bindConsole(in, out);
    // Both resets put the plot layer and the dialogue back to the same state each iteration, so
    // every iteration does the same work.
    varn::resetPlotLayer();
    varn::resetDialogue();
    varn::GRFOPT("BENCH");
    varn::PRFPLT({.count = kPoints, .x = p.x, .y = p.y, .secondCount = -kPoints, .x2 = p.x, .y2 = p.y2},
                 {.xmin = p.x.front(),
                  .xmax = p.x.back(),
                  .optionBits = varn::kPlusMarkers,
                  .titles = title,
                  .xLabel = "X",
                  .yLabel = "Y",
                  .highResolution = true});
    // The plot and every unit are closed inside the loop, so each iteration finishes its file
    // before the next one begins.
    varn::PLTCLS();
    varn::units().closeAll();
  }
  // Only the file from the last iteration is left to measure.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "BENCH.PS"));
  std::filesystem::remove_all(dir);
}
BENCHMARK(ProfilePlotPostScript)->Unit(benchmark::kMillisecond);

void PreparationWithChebyshevBackground(benchmark::State& state) {
  const Profile p;
  std::vector<float> coefficients(36);
  // Terms 1, 1/2, 1/3, and so on down to 1/36.
  for (std::size_t j = 0; j < coefficients.size(); ++j) coefficients[j] = 1.0f / static_cast<float>(j + 1);
  const std::vector<float> ones(kPoints, 1.0f);
  // The output buffers are allocated once and refilled on each iteration, so their allocation is
  // not timed.
  std::vector<float> xplt(kPoints), yo(kPoints), yc(kPoints);
  for (auto _ : state) {
    varn::PreparedProfile prepared{.x = xplt, .observed = yo, .calculated = yc};
    varn::PLTPRP({.type = "PXC ",
                  .constants = {1.0f, 0.0f, 0.0f, 1.54f},
                  .count = kPoints,
                  .position = p.x,
                  .observed = p.y,
                  .calculated = p.y2,
                  .factor = ones,
                  .normalisation = ones},
                 {.function = 1,
                  .termCount = 36,
                  .coefficients = coefficients,
                  .cosineScale = 1.0f,
                  .tmin = 5.0f,
                  .tmax = 95.0f},
                 {}, {.calculated = true, .dSpacing = true, .subtractBackground = true, .normalised = true}, prepared);
    // Keeps the observed output live, so the preparation cannot be dropped as unused.
    benchmark::DoNotOptimize(yo.data());
  }
}
BENCHMARK(PreparationWithChebyshevBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
