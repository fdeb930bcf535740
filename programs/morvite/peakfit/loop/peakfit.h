// PEAKFIT: MORVITE's single-peak fit of the loaded bank (command R), returning at its command X.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// fit is the peak fit's state for the run: the first call starts afresh over the whole bank, later
// calls continue with the kept range, background and peaks. A bank of no points is refused.
void PEAKFIT(PeakFitState& fit, int32_t INSUNT, std::string_view HTYPE, int32_t IBANK, float DIFC, float DIFA,
             float ZERO, float WAVE1, float WAVE2, float RATIO, float SINTH, int32_t NPTS, std::span<const float> X,
             std::span<const float> Y, std::span<const float> RNORM, std::span<const float> VAR,
             const std::array<std::string, 3>& TITLE);

}  // namespace varn::morvite
