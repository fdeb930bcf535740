// DELSIG: the normalised residuals of a histogram.
#include <cmath>

#include "error_analysis.h"

namespace varn::keldran {

void DELSIG(int32_t pointCount, std::span<const float> observed, std::span<const float> calculated,
            std::span<const float> weights, std::span<float> residuals, std::span<float> weightedResiduals,
            int32_t& weightedCount) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i) {
    // A negative weight is no weight: it has no square root.
    if (!(weights[i] > 0.0f)) {
      residuals[i] = 0.0f;
      continue;
    }
    const float residual = (observed[i] - calculated[i]) * std::sqrt(weights[i]);
    residuals[i] = residual;
    weightedResiduals[static_cast<std::size_t>(weightedCount)] = residual;
    ++weightedCount;
  }
}

}  // namespace varn::keldran
