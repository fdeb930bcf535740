// Index range of the shown X range and the mark rule that keeps at most maxPoints points per curve.
#include "plot/profile_thinning.h"

#include <algorithm>

namespace varn {

// The last point below xLow sets first to the point before it. For ascending x = 0,1,2,3,4 with
// range 2.5..3.5, point 2 sets first to 1 and point 3 sets last to 3.
IndexRange shownIndices(std::span<const float> x, float xLow, float xHigh, bool descending) {
  const auto n = static_cast<int32_t>(x.size());
  IndexRange range{0, n - 1};
  for (int32_t i = 0; i < n; ++i) {
    const float xi = x[static_cast<std::size_t>(i)];
    if (descending) {
      if (xi > xHigh) range.first = std::min(i + 1, n - 1);
      if (xi >= xLow) range.last = i;
    } else {
      if (xi < xLow) range.first = std::max(i - 1, 0);
      if (xi <= xHigh) range.last = i;
    }
  }
  return range;
}

// For X running from 0 to 4999 and 5000 points, the step is 1. Descending data gives a negative
// step, and an empty range gives 0.
float thinningStep(std::span<const float> x, IndexRange range, int32_t maxPoints) {
  if (range.count() < 1) return 0.0f;
  return (x[static_cast<std::size_t>(range.last)] - x[static_cast<std::size_t>(range.first)]) /
         static_cast<float>(maxPoints - 1);
}

std::vector<int32_t> thinnedIndices(std::span<const float> x, IndexRange range, float step, int32_t maxPoints,
                                    bool descending, MarkRule rule) {
  std::vector<int32_t> taken;
  if (range.count() < 1) return taken;
  taken.reserve(static_cast<std::size_t>(std::min(range.count(), maxPoints)));
  const float start = x[static_cast<std::size_t>(range.first)];
  // The mark starts at the first point, so that point is always taken.
  float mark = start;
  int32_t k = 0;
  for (int32_t j = range.first; j <= range.last; ++j) {
    const float xj = x[static_cast<std::size_t>(j)];
    if (descending ? xj > mark : xj < mark) continue;
    // k stops at maxPoints, so FromFirstPoint marks stop advancing once the list is full.
    k = std::min(k + 1, maxPoints);
    if (static_cast<int32_t>(taken.size()) < maxPoints) {
      taken.push_back(j);
    } else {
      taken.back() = j;
    }
    const float next = rule == MarkRule::FromFirstPoint ? start + static_cast<float>(k) * step : mark + step;
    // For x = 0, 0.4, 1.1, 1.5, 2.0 with step 1 and FromFirstPoint, the marks are 1, 2 and 3, and
    // points 0, 2 and 4 are taken.
    mark = descending ? std::min(next, xj) : std::max(next, xj);
  }
  return taken;
}

}  // namespace varn
