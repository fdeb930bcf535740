// Sort keys of reflections: the index order, the packed key of indices and histogram, and its unpacking.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace varn::brendix {

// The three indices in sort order: slow, middle and fast.
struct OrderedIndices {
  int32_t slow = 0;
  int32_t middle = 0;
  int32_t fast = 0;
};

// The index order code (1 to 6) from the fast and slow index (1 H, 2 K, 3 L), which must differ.
int32_t indexOrderCode(int32_t fast, int32_t slow);

// The index numbers (1 H, 2 K, 3 L) that are fast, middle and slow for an index order code.
OrderedIndices indexRoles(int32_t indexOrder);

// h, k, l arranged as slow, middle and fast for an index order code.
OrderedIndices orderIndices(int32_t indexOrder, const std::array<int32_t, 3>& hkl);

// 100 * (slow * 512^2 + middle * 512 + fast) + histogramPart; none when the indices or the
// histogram part (1 to 99) do not fit, which would mix neighbouring keys.
std::optional<int32_t> packedKey(const OrderedIndices& indices, int32_t histogramPart);

// The index code of a packed key (floor division, so negative codes split right) and its last two digits.
int32_t indexCodeOf(int32_t key);
int32_t histogramPartOf(int32_t key);

// The slow, middle and fast index of an index code.
void UNPHKL(int32_t indexCode, std::array<int32_t, 3>& indices);

}  // namespace varn::brendix
