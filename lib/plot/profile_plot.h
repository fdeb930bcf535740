// PRFPLT: the profile plot with its second curve, difference, error bars, reflection rows, cursor
// read-out and the range dialogue that redraws it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "plot/point_codes.h"

namespace varn {

// Bits of the option word IOPT.
inline constexpr int32_t kFirstCurveAsLine = 1;
inline constexpr int32_t kAskRangeFirst = 2;
inline constexpr int32_t kPlusMarkers = 4;
inline constexpr int32_t kCursorReadout = 8;
inline constexpr int32_t kHorizontalErrorBars = 16;
inline constexpr int32_t kVerticalErrorBars = 32;

// Plots NPTS points of X, Y over XMIN..XMAX (the data range when XMIN >= XMAX), and the second curve
// X2, Y2 of |N2| points (with the difference Y - Y2 when N2 < 0), or error bars from X2 and Y2.
// IREFL selects the tick rows of phases 1-9 (bit values 4 to 1024) marked in ICODE. IRES raises the
// points drawn per curve from 5000 to 90000. Returns when the user asks for no further plot.
void PRFPLT(int32_t NPTS, std::span<const float> X, std::span<const float> Y, float XMIN, float XMAX, int32_t N2,
            std::span<const float> X2, std::span<const float> Y2, int32_t IOPT,
            const std::array<std::string, 3>& TITLE, const std::string& XLABEL, const std::string& YLABEL,
            int32_t IREFL, std::span<const int32_t> ICODE, int32_t IRES);

// The highest phase whose tick row IREFL asks for, 0 when none.
int32_t highestPhase(int32_t IREFL);

}  // namespace varn
