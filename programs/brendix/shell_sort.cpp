// The sort of the reflection store by packed key, with the order of equal keys the tables have always had.
#include "shell_sort.h"

#include <bit>
#include <cstdlib>
#include <utility>

namespace varn::brendix {
namespace {

// The exchange test of the sort, compared in 64 bits so the largest keys have a magnitude.
bool outOfOrder(int64_t a, int64_t b) {
  return (std::llabs(a) < std::llabs(b) && b < 0) || (std::llabs(a) >= std::llabs(b) && a >= 0);
}

template <typename T>
void permute(std::span<T> values, std::span<int32_t> work, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) work[n + i] = std::bit_cast<int32_t>(values[static_cast<std::size_t>(work[i])]);
  for (std::size_t i = 0; i < n; ++i) values[i] = std::bit_cast<T>(work[n + i]);
}

}  // namespace

void SHLSRT(std::span<int32_t> keys, std::span<int32_t> work, std::initializer_list<std::span<float>> carried) {
  const auto n = static_cast<int64_t>(keys.size());
  if (n <= 0) return;
  // The index holds 0-based positions; the gaps and passes follow the 1-based description.
  for (int64_t i = 0; i < n; ++i) work[static_cast<std::size_t>(i)] = static_cast<int32_t>(i);
  int64_t gap = n;
  int64_t divisor = 8;
  for (;;) {
    if (gap <= 15) divisor = 4;
    if (gap == 1) break;
    gap = 2 * (gap / divisor) + 1;
    for (int64_t j = 1; j <= n - gap; ++j) {
      for (int64_t i = j; i > 0; i -= gap) {
        int32_t& lower = work[static_cast<std::size_t>(i - 1)];
        int32_t& upper = work[static_cast<std::size_t>(i + gap - 1)];
        if (!outOfOrder(keys[static_cast<std::size_t>(lower)], keys[static_cast<std::size_t>(upper)])) break;
        std::swap(lower, upper);
      }
    }
  }
  const auto count = static_cast<std::size_t>(n);
  permute(keys, work, count);
  for (std::span<float> values : carried) permute(values, work, count);
}

}  // namespace varn::brendix
