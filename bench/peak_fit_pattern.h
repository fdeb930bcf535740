// The benchmark's synthetic peak fit: 75 energy-dispersive pseudo-Voigt peaks on a quadratic
// background over 90000 points, with counting noise, and starting values off the truth.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "peakfit/peak_refinement.h"
#include "peakfit/peak_slots.h"

namespace varn::bench {

struct PeakFitProblem {
  static constexpr std::string_view kType = "PXE ";
  static constexpr int32_t kProfileType = 2;  // pseudo-Voigt: pos, int, sig, gam
  static constexpr std::size_t kRefinedSlots = 4;

  std::vector<float> x, y, w;
  int32_t nbkg = 3;
  std::array<float, morvite::kBackgroundTerms> bkgcof{};
  std::vector<morvite::PeakValues> peak;
  std::vector<morvite::PeakFlags> pflag;
};

// The pattern made from the true parameters, and the problem set at its starting values.
PeakFitProblem makePeakFitProblem();

// Chi-squared per degree of freedom of the problem's current parameters.
double chiSquared(PeakFitProblem& problem);

}  // namespace varn::bench
