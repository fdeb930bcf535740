// IDXSRT: index quicksort, the larger part waiting on a stack so that the stack stays shallow.
#include <tuple>
#include <utility>
#include <vector>

#include "error_analysis.h"

namespace varn::keldran {

void IDXSRT(int32_t N, std::span<const float> A, std::span<int32_t> order) {
  for (int32_t i = 0; i < N; ++i) order[static_cast<std::size_t>(i)] = i;
  auto idx = [&](int32_t i) -> int32_t& { return order[static_cast<std::size_t>(i)]; };
  auto a = [&](int32_t i) { return A[static_cast<std::size_t>(idx(i))]; };
  std::vector<std::pair<int32_t, int32_t>> pending;
  int32_t low = 0, high = N - 1;
  while (true) {
    while (high - low >= 2) {
      const int32_t middle = (low + high) / 2;
      const int32_t pivotEntry = idx(middle);
      const float pivot = A[static_cast<std::size_t>(pivotEntry)];
      idx(middle) = idx(low);
      // Both scans stop at values equal to the pivot, so that ties are split between the two
      // parts: a run of equal residuals would otherwise make the sort quadratic.
      int32_t up = low + 1, down = high;
      while (true) {
        while (up <= down && a(up) < pivot) ++up;
        while (down >= up && a(down) > pivot) --down;
        if (up >= down) break;
        std::swap(idx(up), idx(down));
        ++up;
        --down;
      }
      idx(low) = idx(down);
      idx(down) = pivotEntry;
      if (down - low > high - down) {
        pending.emplace_back(low, down - 1);
        low = down + 1;
      } else {
        pending.emplace_back(down + 1, high);
        high = down - 1;
      }
    }
    if (high - low == 1 && a(low) > a(high)) std::swap(idx(low), idx(high));
    if (pending.empty()) return;
    std::tie(low, high) = pending.back();
    pending.pop_back();
  }
}

}  // namespace varn::keldran
