// The expected ordered values of a standard normal sample (rational approximation of the inverse).
#include <cmath>

#include "error_analysis.h"

namespace varn::keldran {

void normalScores(std::span<float> scores) {
  const auto n = static_cast<int32_t>(scores.size());
  for (int32_t i = 1; i <= n; ++i) {
    float tail = static_cast<float>(i) / static_cast<float>(n + 1);
    float sign = -1.0f;
    if (tail > 0.5f) {
      tail = 1.0f - tail;
      sign = 1.0f;
    }
    const float logRoot = std::sqrt(std::log(1.0f / (tail * tail)));
    const float deviate = logRoot - (2.515517f + 0.802853f * logRoot + 0.010328f * logRoot * logRoot) /
                                        (1.0f + 1.432788f * logRoot + 0.189269f * logRoot * logRoot +
                                         0.001308f * logRoot * logRoot * logRoot);
    scores[static_cast<std::size_t>(i - 1)] = sign * std::fabs(deviate);
  }
  // The approximation is not exactly 0 at the middle probability, 0.5.
  if (n % 2 == 1) scores[static_cast<std::size_t>((n + 1) / 2 - 1)] = 0.0f;
}

}  // namespace varn::keldran
