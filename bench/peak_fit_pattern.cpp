// The synthetic pattern of the peak-fit benchmark.
#include "peak_fit_pattern.h"

#include <cmath>
#include <random>

#include "peakfit/peak_model.h"

namespace varn::bench {

namespace {

constexpr std::size_t kPoints = 90000;
constexpr std::size_t kPeaks = 75;

// Builds a model over the problem's current values. The pattern is made with refinement off and an
// empty derivative buffer; chiSquared turns refinement on.
morvite::PeakModel modelOf(PeakFitProblem& p, bool refined) {
  return morvite::PeakModel({PeakFitProblem::kType, 0, 0, 0, 0, p.x.front(),
                             std::span<const float>(p.bkgcof).first(static_cast<std::size_t>(p.nbkg)), refined,
                             PeakFitProblem::kProfileType, p.peak, p.pflag});
}

}  // namespace

PeakFitProblem makePeakFitProblem() {
  PeakFitProblem p;
  p.x.resize(kPoints);
  // x runs from 5.000 to 94.999 in steps of 0.001.
  for (std::size_t i = 0; i < kPoints; ++i) p.x[i] = 5.0f + 0.001f * static_cast<float>(i);
  p.bkgcof = {200, -1.0f, 0.005f};
  for (std::size_t k = 0; k < kPeaks; ++k) {
    // Peak k sits at 5.6 + 1.2k, so the 75 peaks span 5.6 to 94.4, inside the x range. Intensities
    // cycle through 60 to 150 in steps of 15.
    const float pos = 5.6f + 1.2f * static_cast<float>(k);
    const float intensity = 60.0f + 15.0f * static_cast<float>(k % 7);
    const float sig = 2.0e-4f + 1.0e-5f * static_cast<float>(k % 5);
    const float gam = 0.015f + 0.002f * static_cast<float>(k % 4);
    p.peak.push_back({pos, intensity, sig, gam});
    // All flags are 'N' while the true pattern is being made.
    p.pflag.push_back({'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'});
  }
  p.y.assign(kPoints, 0);
  std::vector<float> none;
  // y starts at zero and is filled with the true model values.
  modelOf(p, false).evaluate(p.x, p.y, none);
  std::mt19937 random(20261217);
  std::normal_distribution<float> unit(0, 1);
  p.w.resize(kPoints);
  for (std::size_t i = 0; i < kPoints; ++i) {
    // Counting noise of standard deviation sqrt(y). The weights use y floored at 1.
    p.y[i] += std::sqrt(p.y[i]) * unit(random);
    p.w[i] = 1.0f / std::max(p.y[i], 1.0f);
  }
  // Starting values: every refined parameter off its truth.
  p.bkgcof = {180, 0, 0};
  for (std::size_t k = 0; k < kPeaks; ++k) {
    morvite::PeakValues& pk = p.peak[k];
    // Shifts the position by +0.004 on even peaks and −0.003 on odd ones, and scales the next
    // three slots by 0.85, 1.3 and 0.75.
    pk[0] += (k % 2 == 0 ? 0.004f : -0.003f);
    pk[1] *= 0.85f;
    pk[2] *= 1.3f;
    pk[3] *= 0.75f;
    // Exactly four slots are flagged 'Y', matching kRefinedSlots.
    p.pflag[k] = {'Y', 'Y', 'Y', 'Y', 'N', 'N', 'N', 'N', 'N', 'N'};
  }
  return p;
}

double chiSquared(PeakFitProblem& p) {
  morvite::PeakModel model = modelOf(p, true);
  const std::size_t tile = 64;
  std::vector<float> yc(tile), dvar(tile * model.variables());
  double sum = 0;
  for (std::size_t first = 0; first < p.x.size(); first += tile) {
    const std::size_t n = std::min(tile, p.x.size() - first);
    model.evaluate(std::span<const float>(p.x).subspan(first, n), std::span<float>(yc).first(n), dvar);
    for (std::size_t t = 0; t < n; ++t) {
      const double d = p.y[first + t] - yc[t];
      sum += p.w[first + t] * d * d;
    }
  }
  // Divides by the degrees of freedom, points minus model variables. For 303 variables this is
  // 90000 − 303 = 89697.
  return sum / static_cast<double>(p.x.size() - model.variables());
}

}  // namespace varn::bench
