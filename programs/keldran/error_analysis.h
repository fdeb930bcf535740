// The error analysis after a plot: normalised residuals, their normal probability plot and its line fit.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "keldran_session.h"

namespace varn::keldran {

// residuals(i) = (observed(i) - calculated(i)) * sqrt(weights(i)) for every point, 0 where the weight is
// 0 or below; the residuals of the weighted points are also appended, in point order, to
// weightedResiduals, counting weightedCount up.
void DELSIG(int32_t pointCount, std::span<const float> observed, std::span<const float> calculated,
            std::span<const float> weights, std::span<float> residuals, std::span<float> weightedResiduals,
            int32_t& weightedCount);

// The expected values of the ordered values of a standard normal sample of scores.size() values, by a
// rational approximation; the middle one of an odd count is exactly 0.
void normalScores(std::span<float> scores);

// A straight line through the first count points with xLow <= xValues(i) <= xHigh; both 0 when there
// are none.
void LINFIT(int32_t count, float xLow, float xHigh, std::span<const float> xValues, std::span<const float> yValues,
            float& intercept, float& slope);

// order (0-based positions) receives the order of the first count values ascending, by an index quicksort.
void IDXSRT(int32_t count, std::span<const float> values, std::span<int32_t> order);

// Sorts the count residuals into sorted, replaces residuals by the normal scores, plots sorted
// against them and fits a line over the range of expected values the user accepts.
void NPRBPL(std::array<std::string, 3>& titles, int32_t count, std::span<float> residuals, std::span<float> sorted,
            std::span<int32_t> order);

// The whole analysis on the selected histogram's arrays as read: the residual plot, then NPRBPL.
void showErrorAnalysis(KeldranSession& session);

}  // namespace varn::keldran
