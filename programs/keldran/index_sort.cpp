// IDXSRT: index quicksort, the larger part waiting on a stack so that the stack stays shallow.
#include <tuple>
#include <utility>
#include <vector>

#include "error_analysis.h"

namespace varn::keldran {

void IDXSRT(int32_t count, std::span<const float> values, std::span<int32_t> order) {
  for (int32_t i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  auto entry = [&](int32_t i) -> int32_t& { return order[static_cast<std::size_t>(i)]; };
  auto valueAt = [&](int32_t i) { return values[static_cast<std::size_t>(entry(i))]; };
  std::vector<std::pair<int32_t, int32_t>> pending;
  int32_t low = 0, high = count - 1;
  while (true) {
    while (high - low >= 2) {
      const int32_t middle = (low + high) / 2;
      const int32_t pivotEntry = entry(middle);
      const float pivot = values[static_cast<std::size_t>(pivotEntry)];
      entry(middle) = entry(low);
      // Both scans stop at values equal to the pivot, so that ties are split between the two
      // parts: a run of equal residuals would otherwise make the sort quadratic.
      int32_t up = low + 1, down = high;
      while (true) {
        while (up <= down && valueAt(up) < pivot) ++up;
        while (down >= up && valueAt(down) > pivot) --down;
        if (up >= down) break;
        std::swap(entry(up), entry(down));
        ++up;
        --down;
      }
      entry(low) = entry(down);
      entry(down) = pivotEntry;
      if (down - low > high - down) {
        pending.emplace_back(low, down - 1);
        low = down + 1;
      } else {
        pending.emplace_back(down + 1, high);
        high = down - 1;
      }
    }
    if (high - low == 1 && valueAt(low) > valueAt(high)) std::swap(entry(low), entry(high));
    if (pending.empty()) return;
    std::tie(low, high) = pending.back();
    pending.pop_back();
  }
}

}  // namespace varn::keldran
