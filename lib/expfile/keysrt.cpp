// The Shell sort of a key table into its sorted index.
#include "expfile/key_index.h"

namespace varn {

void KEYSRT(std::span<const std::string> keys, std::span<int32_t> keyOrder, int32_t keyCount) {
  const int32_t n = keyCount;
  for (int32_t i = 1; i <= n; ++i) keyOrder[i - 1] = i;
  if (n <= 1) return;
  auto keyAt = [&](int32_t place) -> const std::string& { return keys[keyOrder[place - 1] - 1]; };

  // Gaps shrink by (gap div 8) * 2 + 1 until 15, then by (gap div 4) * 2 + 1, down to 1.
  int32_t gap = n;
  int32_t divisor = 8;
  for (;;) {
    if (gap == 15) divisor = 4;
    if (gap == 1) break;
    gap = (gap / divisor) * 2 + 1;
    for (int32_t i = 1; i <= n - gap; ++i) {
      for (int32_t j = i; j > 0 && keyAt(j) > keyAt(j + gap); j -= gap)
        std::swap(keyOrder[j - 1], keyOrder[j + gap - 1]);
    }
  }
}

}  // namespace varn
