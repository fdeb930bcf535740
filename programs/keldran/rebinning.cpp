// REBINE: a step function averaged over equal bins in one sweep.
#include <algorithm>

#include "radial_distribution.h"

namespace varn::keldran {

void REBINE(std::span<const float> positions, std::span<const float> values, std::span<float> binY) {
  const std::size_t pointCount = positions.size();
  const std::size_t binCount = binY.size();
  if (binCount == 0) return;
  std::fill(binY.begin(), binY.end(), 0.0f);
  if (pointCount < 2) return;
  const float start = positions[0];
  const float width = (positions[pointCount - 1] - positions[0]) / static_cast<float>(binCount);
  std::size_t k = 0;
  float sum = 0.0f, length = 0.0f;
  auto add = [&](float value, float from, float to) {
    if (to <= from) return;
    sum += value * (to - from);
    length += to - from;
  };
  auto closeBin = [&] {
    binY[k] = length > 0.0f ? sum / length : 0.0f;
    sum = 0.0f;
    length = 0.0f;
  };
  for (std::size_t j = 0; j + 1 < pointCount; ++j) {
    float from = positions[j];
    const float to = positions[j + 1];
    // The part of an interval beyond a bin's upper edge goes on into the next bin; the last bin
    // ends at the last position itself.
    while (k + 1 < binCount) {
      const float edge = start + static_cast<float>(k + 1) * width;
      if (!(to > edge)) break;
      add(values[j], from, edge);
      from = std::max(from, edge);
      closeBin();
      ++k;
    }
    add(values[j], from, to);
  }
  closeBin();
}

}  // namespace varn::keldran
