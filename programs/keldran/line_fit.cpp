// LINFIT: least-squares straight line over a range of X.
#include "error_analysis.h"

namespace varn::keldran {

void LINFIT(int32_t N, float xLow, float xHigh, std::span<const float> X, std::span<const float> Y, float& intercept,
            float& slope) {
  float n = 0.0f, Sx = 0.0f, Sy = 0.0f, Sxy = 0.0f, Sxx = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i) {
    if (X[i] < xLow || X[i] > xHigh) continue;
    n += 1.0f;
    Sx += X[i];
    Sy += Y[i];
    Sxy += X[i] * Y[i];
    Sxx += X[i] * X[i];
  }
  intercept = 0.0f;
  slope = 0.0f;
  if (n == 0.0f) return;
  const float interceptDenominator = n * Sxx - Sx * Sx;
  if (interceptDenominator != 0.0f) intercept = (Sxx * Sy - Sx * Sxy) / interceptDenominator;
  // A single point gives its X as the slope.
  slope = Sx / n;
  const float slopeDenominator = Sx * Sx - n * Sxx;
  if (slopeDenominator != 0.0f) slope = (Sx * Sy - n * Sxy) / slopeDenominator;
}

}  // namespace varn::keldran
