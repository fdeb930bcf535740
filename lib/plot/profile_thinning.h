// The points of a profile that a plot draws: the index range shown and the thinning to maxPoints points.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace varn {

inline constexpr int32_t kLowResolutionPoints = 5000;
inline constexpr int32_t kHighResolutionPoints = 90000;

// Indices first..last (from 0) of the points drawn for the range xLow..xHigh: for ascending data from two
// points before the first point inside to the last point inside; for descending data from the first
// point not above xHigh to the last point not below xLow. The whole curve when no point decides otherwise.
struct IndexRange {
  int32_t first = 0;
  int32_t last = -1;
  int32_t count() const { return last - first + 1; }
};

IndexRange shownIndices(std::span<const float> x, float xLow, float xHigh, bool descending);

// How the next mark follows a taken point: from the first point by k steps (the curves), or from the
// previous mark by one step (the difference curve); never behind the taken point itself.
enum class MarkRule { FromFirstPoint, FromLastMark };

// The step between marks that spreads maxPoints points over the range.
float thinningStep(std::span<const float> x, IndexRange range, int32_t maxPoints);

// Indices of the points taken over range: a point is taken when it has reached the mark; at most maxPoints
// are kept, a taken point beyond them replacing the last one.
std::vector<int32_t> thinnedIndices(std::span<const float> x, IndexRange range, float step, int32_t maxPoints,
                                    bool descending, MarkRule rule);

}  // namespace varn
