// RDFCAL: the sine transform of the rebinned modified intensities to D(r).
#include <cmath>
#include <vector>

#include "input/dialogue.h"
#include "radial_distribution.h"

namespace varn::keldran {

void radialDistribution(std::span<const float> binX, std::span<const float> binY, float rMax, std::span<float> radii,
                        std::span<float> distribution) {
  const std::size_t binCount = binX.size();
  const float firstQ = binX[0];
  const float binWidth = (binX[binCount - 1] - binX[0]) / static_cast<float>(binCount);
  // Radii start at 0: with 512 bins and rMax 10 the step is about 0.01957 and the last radius is
  // 10.
  const float radiusStep = rMax / static_cast<float>(binCount - 1);
  const float twoOverPi = 0.63661975f;
  for (std::size_t i = 0; i < binCount; ++i) {
    const float r = static_cast<float>(i) * radiusStep;
    float sum = 0.0f;
    for (std::size_t j = 0; j < binCount; ++j) {
      // Each Q is rebuilt from firstQ and binWidth rather than read from binX.
      const float q = firstQ + (static_cast<float>(j) + 0.5f) * binWidth;
      sum += binY[j] * std::sin(q * r);
    }
    radii[i] = r;
    distribution[i] = twoOverPi * binWidth * sum;
  }
}

void RDFCAL(float& rMin, float& rMax, std::span<float> binX, std::span<float> binY) {
  // Reset on every call, so the question always offers 10 whatever rMax held before.
  rMin = 0.0f;
  rMax = 10.0f;
  ASKREA("Enter maximum radial distance (default=10.0)", 0, rMax);
  std::vector<float> radii(binX.size()), distribution(binX.size());
  radialDistribution(binX, binY, rMax, radii, distribution);
  // The results go through temporaries because every radius sums over all of binY, so writing into
  // binX and binY during the sum would change values still to be read.
  std::copy(radii.begin(), radii.end(), binX.begin());
  std::copy(distribution.begin(), distribution.end(), binY.begin());
}

}  // namespace varn::keldran
