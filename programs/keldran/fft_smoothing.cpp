// FFTSMO: Fourier low-pass smoothing with the weight max(0, 1 - C J^2) per frequency J.
#include <algorithm>
#include <cmath>
#include <vector>

#include "radial_distribution.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::keldran {

int32_t smoothingLength(int32_t N, float width) {
  // Truncated as a count of points; never below N, so that the data always fit.
  const double wanted = std::min(std::trunc(static_cast<double>(static_cast<float>(N) + 2.0f * width)), 1073741824.0);
  int32_t length = 2;
  while (length < wanted || length < N) length *= 2;
  return length;
}

void FFTSMO(std::span<float> Y, float width) {
  const auto N = static_cast<int32_t>(Y.size());
  // The transform length is bounded; a wider filter than fits is reduced to fit.
  const float widest = std::max(0.0f, static_cast<float>(kMaxSmoothingLength - N) / 2.0f);
  if (width > widest) {
    width = widest;
    writeLineOrAbort(kConsoleOut, fmt::write("(A,F10.1)", {std::string_view(" Smoothing factor reduced to"), width}));
  }
  const int32_t transformLength = smoothingLength(N, width);
  const int32_t half = transformLength / 2;
  const float C = (width / static_cast<float>(transformLength)) * (width / static_cast<float>(transformLength));
  std::vector<float> work(static_cast<std::size_t>(transformLength) + 2, 0.0f);
  std::copy(Y.begin(), Y.end(), work.begin());
  FFTRL(work, half, 1);
  const auto scale = static_cast<float>(half);
  work[0] /= scale;
  bool cutOff = false;
  for (int32_t J = 1; J < half; ++J) {
    float weight = 0.0f;
    if (!cutOff) {
      const auto j = static_cast<float>(J);
      weight = std::max(0.0f, 1.0f - C * j * j) / scale;
      cutOff = weight == 0.0f;
    }
    work[static_cast<std::size_t>(2 * J)] *= weight;
    work[static_cast<std::size_t>(2 * J + 1)] *= weight;
  }
  work[1] *= std::max(0.0f, 1.0f - 0.25f * width * width) / scale;
  FFTRL(work, half, -1);
  std::copy_n(work.begin(), Y.size(), Y.begin());
}

}  // namespace varn::keldran
