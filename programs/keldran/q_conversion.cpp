// Conversion of a histogram's points to the scattering vector Q under the sine window.
#include <cmath>

#include "plot/profile_plot.h"
#include "radial_distribution.h"
#include "util/degree_trig.h"

namespace varn {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kEnergyToWavelength = 12.398f;  // keV A

}  // namespace

float scatteringVector(char scan, float x, float DIFC, float DIFA, float ZERO, float WAVE) {
  switch (scan) {
    case 'T': {
      // pi (DIFC + sqrt(DIFC^2 + 4 DIFA t)) / t equals 4 pi DIFA / (sqrt(...) - DIFC) without its
      // cancellation, and is 2 pi DIFC / t when DIFA is 0.
      const double t = static_cast<double>(x) - static_cast<double>(ZERO);
      const double c = DIFC;
      const double root = std::sqrt(c * c + 4.0 * static_cast<double>(DIFA) * t);
      return static_cast<float>(static_cast<double>(kPi) * (c + root) / t);
    }
    case 'C': return 4.0f * kPi / WAVE * SIND((x - ZERO) / 2.0f);
    case 'E': return x * 4.0f * kPi * SIND(WAVE / 2.0f) / kEnergyToWavelength;
    default: return 0.0f;
  }
}

bool windowedOnQ(char scan, std::span<const float> X, std::span<const float> V, std::span<const int32_t> ICODE,
                 float DIFC, float DIFA, float ZERO, float WAVE, float& QLO, float& QHI, std::span<float> QX,
                 std::span<float> QY) {
  const std::size_t n = X.size();
  if (n == 0) return false;
  // Q falls as time of flight rises: those points are stored in reverse.
  const bool reversed = scan == 'T';
  const float first = scatteringVector(scan, X[0], DIFC, DIFA, ZERO, WAVE);
  const float last = scatteringVector(scan, X[n - 1], DIFC, DIFA, ZERO, WAVE);
  const float lo = reversed ? last : first;
  const float hi = reversed ? first : last;
  if (!(std::isfinite(lo) && std::isfinite(hi) && hi > lo)) return false;
  QLO = lo;
  QHI = hi;
  const float K = kPi / (QHI - QLO);
  for (std::size_t i = 0; i < n; ++i) {
    const float Q = scatteringVector(scan, X[i], DIFC, DIFA, ZERO, WAVE);
    const std::size_t at = reversed ? n - 1 - i : i;
    QX[at] = Q;
    QY[at] = (ICODE[i] & kExcludedPoint) != 0 ? 0.0f : V[i] * std::sin(K * (Q - QLO)) / K;
  }
  return true;
}

}  // namespace varn
