// KELDRAN's export, error-analysis numbers and radial-distribution computations on a 90000-point histogram.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "error_analysis.h"
#include "radial_distribution.h"
#include "support/temp_dir.h"
#include "text_export.h"

namespace {

constexpr std::size_t kPoints = 90000;

// A 2-theta scan from 10 to 120 degrees: peaks on a sloping background, calculated and observed with noise.
struct Pattern {
  std::vector<float> x, observed, calculated, weight;
  std::vector<int32_t> codes;
};

const Pattern& pattern() {
  // Built once on first use with fixed seeds and formulas, so every benchmark sees the same
  // pattern.
  static const Pattern p = [] {
    Pattern made;
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0.0f, 1.0f);
    for (std::size_t i = 0; i < kPoints; ++i) {
      // x runs from 10 at i = 0 to 120 at i = 89999, a step of about 0.00122.
      const float x = 10.0f + 110.0f * static_cast<float>(i) / static_cast<float>(kPoints - 1);
      float y = 50.0f - 0.2f * x;
      // Fifteen Gaussian peaks at 15, 22.3, … 117.2, each of height 400 and width 0.08.
      for (float centre = 15.0f; centre < 120.0f; centre += 7.3f)
        y += 400.0f * std::exp(-std::pow((x - centre) / 0.08f, 2.0f));
      // The noise has standard deviation sqrt(y). y is never below 26 (50 − 0.2·120), so the root
      // is real.
      const float observed = y + std::sqrt(y) * noise(random);
      made.x.push_back(x);
      made.calculated.push_back(y);
      made.observed.push_back(observed);
      // Weights are 1/observed, floored at 1 so that a noisy value near or below zero does not
      // produce a huge weight.
      made.weight.push_back(1.0f / std::max(observed, 1.0f));
      // Code 4 appears on every 5000th point, 18 points in all (i = 0, 5000, … 85000).
      made.codes.push_back(i % 5000 == 0 ? 4 : 0);
    }
    return made;
  }();
  return p;
}

void BM_TextExport(benchmark::State& state) {
  const Pattern& p = pattern();
  varn::test::TempDir dir;
  // The export writes into the working directory, which is set to the temporary folder here.
  varn::test::WorkingDirectory cwd(dir.path());
  // Three 66-character title lines: the first filled with 'T', the other two blank.
  const std::array<std::string, 3> titles{std::string(66, 'T'), std::string(66, ' '), std::string(66, ' ')};
  int32_t unit = 0;
  for (auto _ : state) {
    varn::keldran::writeTextExport("BENCH", unit, static_cast<int32_t>(kPoints), titles, "2-Theta, deg        ",
                                   "Counts              ", p.x, p.observed, p.calculated, p.codes);
  }
}
BENCHMARK(BM_TextExport)->Unit(benchmark::kMillisecond);

void BM_ErrorAnalysisNumbers(benchmark::State& state) {
  const Pattern& p = pattern();
  // Buffers are allocated once, outside the loop, so only the computations are timed.
  std::vector<float> residuals(kPoints), weightedResiduals(kPoints), sorted(kPoints);
  std::vector<int32_t> order(kPoints);
  for (auto _ : state) {
    int32_t weightedCount = 0;
    // weightedCount returns how many weighted residuals were produced. Only that many are sorted,
    // scored and fitted below.
    varn::keldran::DELSIG(static_cast<int32_t>(kPoints), p.observed, p.calculated, p.weight, residuals,
                          weightedResiduals, weightedCount);
    varn::keldran::IDXSRT(weightedCount, weightedResiduals, order);
    for (std::size_t i = 0; i < static_cast<std::size_t>(weightedCount); ++i)
      sorted[i] = weightedResiduals[static_cast<std::size_t>(order[i])];
    // normalScores rewrites weightedResiduals in place, so the sorted copy has to be gathered
    // before this call.
    varn::keldran::normalScores(std::span<float>(weightedResiduals).first(static_cast<std::size_t>(weightedCount)));
    float intercept = 0.0f, slope = 0.0f;
    // Fits the scores against the sorted residuals, with −2 and 2 passed as the bounds.
    varn::keldran::LINFIT(weightedCount, -2.0f, 2.0f, weightedResiduals, sorted, intercept, slope);
    benchmark::DoNotOptimize(slope);
  }
}
BENCHMARK(BM_ErrorAnalysisNumbers)->Unit(benchmark::kMillisecond);

void BM_RadialDistribution(benchmark::State& state) {
  const Pattern& p = pattern();
  std::vector<float> differences(kPoints), qX(kPoints), qY(kPoints), binX(varn::keldran::kRadialBins),
      binY(varn::keldran::kRadialBins), radii(varn::keldran::kRadialBins), distribution(varn::keldran::kRadialBins);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPoints; ++i) differences[i] = p.observed[i] - p.calculated[i];
    float qLow = 0.0f, qHigh = 0.0f;
    varn::keldran::windowedOnQ(varn::HistogramKind::ConstantWavelength, p.x, differences, p.codes,
                               {0.0f, 0.0f, 0.0f, 1.5406f}, qLow, qHigh, qX, qY);
    // Equal steps across qX's span: the first bin centre is half a step above qX.front() and the
    // last is half a step below qX.back().
    const float step = (qX.back() - qX.front()) / static_cast<float>(varn::keldran::kRadialBins);
    for (std::size_t k = 0; k < binX.size(); ++k) binX[k] = qX.front() + (static_cast<float>(k) + 0.5f) * step;
    varn::keldran::REBINE(qX, qY, binY);
    // Smooths binY in place before the distribution is computed from it.
    varn::keldran::FFTSMO(binY, 10.0f);
    varn::keldran::radialDistribution(binX, binY, 10.0f, radii, distribution);
    benchmark::DoNotOptimize(distribution.data());
  }
}
BENCHMARK(BM_RadialDistribution)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
