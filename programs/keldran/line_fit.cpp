// LINFIT: least-squares straight line over a range of X.
#include "error_analysis.h"

namespace varn::keldran {

void LINFIT(int32_t N, float XLO, float XHI, std::span<const float> X, std::span<const float> Y, float& AINT,
            float& SLOPE) {
  float n = 0.0f, Sx = 0.0f, Sy = 0.0f, Sxy = 0.0f, Sxx = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i) {
    if (X[i] < XLO || X[i] > XHI) continue;
    n += 1.0f;
    Sx += X[i];
    Sy += Y[i];
    Sxy += X[i] * Y[i];
    Sxx += X[i] * X[i];
  }
  AINT = 0.0f;
  SLOPE = 0.0f;
  if (n == 0.0f) return;
  const float interceptDenominator = n * Sxx - Sx * Sx;
  if (interceptDenominator != 0.0f) AINT = (Sxx * Sy - Sx * Sxy) / interceptDenominator;
  // A single point gives its X as the slope.
  SLOPE = Sx / n;
  const float slopeDenominator = Sx * Sx - n * Sxx;
  if (slopeDenominator != 0.0f) SLOPE = (Sx * Sy - n * Sxy) / slopeDenominator;
}

}  // namespace varn::keldran
