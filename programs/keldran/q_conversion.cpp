// A histogram's points on the scattering vector Q under the sine window.
#include <cmath>

#include "plot/profile_plot.h"
#include "radial_distribution.h"

namespace varn::keldran {

bool windowedOnQ(HistogramKind kind, std::span<const float> positions, std::span<const float> values,
                 std::span<const int32_t> codes, const DiffractometerConstants& constants, float& qLow, float& qHigh,
                 std::span<float> qX, std::span<float> qY) {
  const std::size_t n = positions.size();
  if (n == 0) return false;
  // Q falls as time of flight rises: those points are stored in reverse.
  const bool reversed = kind == HistogramKind::TimeOfFlight;
  const float first = scatteringVector(kind, positions[0], constants);
  const float last = scatteringVector(kind, positions[n - 1], constants);
  const float lo = reversed ? last : first;
  const float hi = reversed ? first : last;
  if (!(std::isfinite(lo) && std::isfinite(hi) && hi > lo)) return false;
  qLow = lo;
  qHigh = hi;
  const float windowFrequency = kPiSingle / (qHigh - qLow);
  for (std::size_t i = 0; i < n; ++i) {
    const float q = scatteringVector(kind, positions[i], constants);
    const std::size_t at = reversed ? n - 1 - i : i;
    qX[at] = q;
    qY[at] =
        (codes[i] & kExcludedPoint) != 0 ? 0.0f : values[i] * std::sin(windowFrequency * (q - qLow)) / windowFrequency;
  }
  return true;
}

}  // namespace varn::keldran
