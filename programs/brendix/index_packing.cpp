// Sort keys of reflections: the index order, the packed key of indices and histogram, and its unpacking.
#include "index_packing.h"

#include <cstdlib>

namespace varn::brendix {
namespace {

constexpr int64_t kIndexBase = 512;
// The largest key is 100 * ((81 * 512 + 255) * 512 + 255) + 99 = 2136447999, just under 2^31 - 1.
constexpr int32_t kMaxSlow = 81;  // 100 * code must stay within 32 bits
constexpr int32_t kMaxInner = 255;
constexpr int32_t kHistogramParts = 100;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

// Fast 1 (H) with slow 2 (K) gives remainder 1, so code 1; with slow 3 (L) it gives remainder 2,
// so code 4, as in rows 1 and 4 of indexRoles.
int32_t indexOrderCode(int32_t fast, int32_t slow) { return fast + ((slow - fast + 3) % 3 == 2 ? 3 : 0); }

OrderedIndices indexRoles(int32_t indexOrder) {
  // Rows: indexOrder 1 to 6; fast H, K, L; the middle one is the index that is neither.
  static constexpr std::array<OrderedIndices, 6> roles{
      {{2, 3, 1}, {3, 1, 2}, {1, 2, 3}, {3, 2, 1}, {1, 3, 2}, {2, 1, 3}}};
  return roles[static_cast<std::size_t>(indexOrder - 1)];
}

OrderedIndices orderIndices(int32_t indexOrder, const std::array<int32_t, 3>& hkl) {
  const OrderedIndices roles = indexRoles(indexOrder);
  const auto at = [&hkl](int32_t n) { return hkl[static_cast<std::size_t>(n - 1)]; };
  return {at(roles.slow), at(roles.middle), at(roles.fast)};
}

std::optional<int32_t> packedKey(const OrderedIndices& indices, int32_t histogramPart) {
  if (std::abs(indices.slow) > kMaxSlow || std::abs(indices.middle) > kMaxInner || std::abs(indices.fast) > kMaxInner ||
      histogramPart < 1 || histogramPart >= kHistogramParts) {
    return std::nullopt;
  }
  // For slow 1, middle -2, fast 3 and part 5: (512 - 2) * 512 + 3 = 261123, so the key is
  // 26112305.
  const int64_t code = (indices.slow * kIndexBase + indices.middle) * kIndexBase + indices.fast;
  return static_cast<int32_t>(kHistogramParts * code + histogramPart);
}

// Key -26112295 gives code -261123 and part 5, where truncating division would give -261122 and
// -95.
int32_t indexCodeOf(int32_t key) { return static_cast<int32_t>(floorDiv(key, kHistogramParts)); }

int32_t histogramPartOf(int32_t key) { return key - kHistogramParts * indexCodeOf(key); }

void UNPHKL(int32_t indexCode, std::array<int32_t, 3>& indices) {
  // The magnitude is split and the sign is put back on all three at the end. A digit above 255 is
  // a negative index that borrowed from the next digit: 261123 splits into 0, 510, 3, then 510
  // becomes -2 and the slow index 1.
  const int64_t a = std::llabs(static_cast<long long>(indexCode));
  int64_t s = a / (kIndexBase * kIndexBase);
  int64_t m = a / kIndexBase - kIndexBase * s;
  int64_t f = a - kIndexBase * (a / kIndexBase);
  if (m > kMaxInner) {
    m -= kIndexBase;
    ++s;
  }
  if (f > kMaxInner) {
    f -= kIndexBase;
    ++m;
  }
  const int64_t sign = indexCode < 0 ? -1 : 1;
  indices = {static_cast<int32_t>(sign * s), static_cast<int32_t>(sign * m), static_cast<int32_t>(sign * f)};
}

}  // namespace varn::brendix
