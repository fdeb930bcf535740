// FFTSMO: Fourier low-pass smoothing, frequency j weighted by max(0, 1 - (width j / transform length)^2).
#include <algorithm>
#include <cmath>
#include <vector>

#include "radial_distribution.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::keldran {

int32_t smoothingLength(int32_t pointCount, float width) {
  // Truncated as a count of points; never below the point count, so that the data always fit.
  const double wanted =
      std::min(std::trunc(static_cast<double>(static_cast<float>(pointCount) + 2.0f * width)), 1073741824.0);
  int32_t length = 2;
  while (length < wanted || length < pointCount) length *= 2;
  return length;
}

void FFTSMO(std::span<float> values, float width) {
  const auto pointCount = static_cast<int32_t>(values.size());
  // The transform length is bounded; a wider filter than fits is reduced to fit.
  const float widest = std::max(0.0f, static_cast<float>(kMaxSmoothingLength - pointCount) / 2.0f);
  if (width > widest) {
    width = widest;
    writeLineOrAbort(kConsoleOut, fmt::write("(A,F10.1)", {std::string_view(" Smoothing factor reduced to"), width}));
  }
  const int32_t transformLength = smoothingLength(pointCount, width);
  const int32_t half = transformLength / 2;
  const float damping = (width / static_cast<float>(transformLength)) * (width / static_cast<float>(transformLength));
  std::vector<float> work(static_cast<std::size_t>(transformLength) + 2, 0.0f);
  std::copy(values.begin(), values.end(), work.begin());
  FFTRL(work, half, 1);
  const auto scale = static_cast<float>(half);
  work[0] /= scale;
  bool cutOff = false;
  for (int32_t frequency = 1; frequency < half; ++frequency) {
    float weight = 0.0f;
    if (!cutOff) {
      const auto j = static_cast<float>(frequency);
      weight = std::max(0.0f, 1.0f - damping * j * j) / scale;
      cutOff = weight == 0.0f;
    }
    work[static_cast<std::size_t>(2 * frequency)] *= weight;
    work[static_cast<std::size_t>(2 * frequency + 1)] *= weight;
  }
  work[1] *= std::max(0.0f, 1.0f - 0.25f * width * width) / scale;
  FFTRL(work, half, -1);
  std::copy_n(work.begin(), values.size(), values.begin());
}

}  // namespace varn::keldran
