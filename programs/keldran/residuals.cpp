// DELSIG: the normalised residuals of a histogram.
#include <cmath>

#include "error_analysis.h"

namespace varn::keldran {

void DELSIG(int32_t NPTS, std::span<const float> YO, std::span<const float> YC, std::span<const float> WT,
            std::span<float> DS, std::span<float> DSL, int32_t& NDS) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(NPTS); ++i) {
    // A negative weight is no weight: it has no square root.
    if (!(WT[i] > 0.0f)) {
      DS[i] = 0.0f;
      continue;
    }
    const float D = (YO[i] - YC[i]) * std::sqrt(WT[i]);
    DS[i] = D;
    DSL[static_cast<std::size_t>(NDS)] = D;
    ++NDS;
  }
}

}  // namespace varn::keldran
