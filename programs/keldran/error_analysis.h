// The error analysis after a plot: normalised residuals, their normal probability plot and its line fit.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "keldran_session.h"

namespace varn::keldran {

// DS(I) = (YO(I) - YC(I)) * sqrt(WT(I)) for every point, 0 where the weight is 0 or below; the
// residuals of the weighted points are also appended, in point order, to DSL, counting NDS up.
void DELSIG(int32_t NPTS, std::span<const float> YO, std::span<const float> YC, std::span<const float> WT,
            std::span<float> DS, std::span<float> DSL, int32_t& NDS);

// The expected values of the ordered values of a standard normal sample of Z.size() values, by a
// rational approximation; the middle one of an odd count is exactly 0.
void normalScores(std::span<float> Z);

// A straight line through the points with XLO <= X(i) <= XHI; both 0 when there are none.
void LINFIT(int32_t N, float XLO, float XHI, std::span<const float> X, std::span<const float> Y, float& AINT,
            float& SLOPE);

// IDX (0-based positions) receives the order of A(1..N) ascending, by an index quicksort.
void IDXSRT(int32_t N, std::span<const float> A, std::span<int32_t> IDX);

// Sorts the residuals DSL into DS, replaces DSL by the normal scores, plots DS against them and fits
// a line over the range of expected values the user accepts.
void NPRBPL(std::array<std::string, 3>& PTITLE, int32_t NDS, std::span<float> DSL, std::span<float> DS,
            std::span<int32_t> IDX);

// The whole analysis on the selected histogram's arrays as read: the residual plot, then NPRBPL.
void showErrorAnalysis(KeldranSession& session);

}  // namespace varn::keldran
