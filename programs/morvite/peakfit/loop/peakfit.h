// PEAKFIT: MORVITE's single-peak fit of the loaded bank (command R), returning at its command X.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "peakfit/loop/peak_fit_state.h"
#include "util/output_name.h"

namespace varn::morvite {

// fit is the peak fit's state for the run: the first call starts afresh over the whole bank, later
// calls continue with the kept range, background and peaks. A bank of no points, one whose instrument
// constants give no d-spacings, or one on which the range's ends or a kept peak have none is refused,
// and the fit is left as it was. The results file may not be one of filesRead.
void PEAKFIT(PeakFitState& fit, int32_t instrumentUnit, std::string_view histogramType, int32_t bankNumber, float difc,
             float difa, float zero, float wave, float secondWavelength, float secondToFirstRatio, float sinTheta,
             int32_t pointCount, std::span<const float> positions, std::span<const float> counts,
             std::span<const float> inverseSpectrum, std::span<const float> variances,
             const std::array<std::string, 3>& captions, std::span<const FileRead> filesRead);

}  // namespace varn::morvite
