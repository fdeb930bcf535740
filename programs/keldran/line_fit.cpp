// LINFIT: least-squares straight line over a range of X.
#include "error_analysis.h"

namespace varn::keldran {

void LINFIT(int32_t count, float xLow, float xHigh, std::span<const float> xValues, std::span<const float> yValues,
            float& intercept, float& slope) {
  float points = 0.0f, sumX = 0.0f, sumY = 0.0f, sumXY = 0.0f, sumXX = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    if (xValues[i] < xLow || xValues[i] > xHigh) continue;
    points += 1.0f;
    sumX += xValues[i];
    sumY += yValues[i];
    sumXY += xValues[i] * yValues[i];
    sumXX += xValues[i] * xValues[i];
  }
  intercept = 0.0f;
  slope = 0.0f;
  if (points == 0.0f) return;
  const float interceptDenominator = points * sumXX - sumX * sumX;
  if (interceptDenominator != 0.0f) intercept = (sumXX * sumY - sumX * sumXY) / interceptDenominator;
  // A single point gives its X as the slope.
  slope = sumX / points;
  const float slopeDenominator = sumX * sumX - points * sumXX;
  if (slopeDenominator != 0.0f) slope = (sumX * sumY - points * sumXY) / slopeDenominator;
}

}  // namespace varn::keldran
