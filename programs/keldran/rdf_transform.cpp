// RDFCAL: the sine transform of the rebinned modified intensities to D(r).
#include <cmath>
#include <vector>

#include "input/dialogue.h"
#include "radial_distribution.h"

namespace varn::keldran {

void radialDistribution(std::span<const float> QB, std::span<const float> YB, float RMAX, std::span<float> R,
                        std::span<float> D) {
  const std::size_t NB = QB.size();
  const float Q0 = QB[0];
  const float DQ = (QB[NB - 1] - QB[0]) / static_cast<float>(NB);
  const float DR = RMAX / static_cast<float>(NB - 1);
  const float twoOverPi = 0.63661975f;
  for (std::size_t i = 0; i < NB; ++i) {
    const float r = static_cast<float>(i) * DR;
    float sum = 0.0f;
    for (std::size_t j = 0; j < NB; ++j) {
      const float q = Q0 + (static_cast<float>(j) + 0.5f) * DQ;
      sum += YB[j] * std::sin(q * r);
    }
    R[i] = r;
    D[i] = twoOverPi * DQ * sum;
  }
}

void RDFCAL(float& RMIN, float& RMAX, std::span<float> QB, std::span<float> YB) {
  RMIN = 0.0f;
  RMAX = 10.0f;
  ASKREA("Enter maximum radial distance (default=10.0)", 0, RMAX);
  std::vector<float> R(QB.size()), D(QB.size());
  radialDistribution(QB, YB, RMAX, R, D);
  std::copy(R.begin(), R.end(), QB.begin());
  std::copy(D.begin(), D.end(), YB.begin());
}

}  // namespace varn::keldran
