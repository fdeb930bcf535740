// Positions of the peak fit: d-spacings, bank channels and fit points of a position, the Ka2 copy.
#pragma once

#include <cstdint>
#include <optional>

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// The d-spacing of a position in the data's units; dSpacingSlope receives its derivative by the position
// in the profile unit (per radian of theta for constant wavelength).
float dSpacingOf(const FitBank& bank, const PeakFitState& fit, float position, float& dSpacingSlope);
float dSpacingOf(const FitBank& bank, const PeakFitState& fit, float position);

// The bank channel holding a position in the data's units.
int32_t bankChannelOf(const PeakFitState& fit, float position);

// The fit point (from 0) of a bank channel; nothing when the channel lies outside the fit range.
std::optional<std::size_t> fitPointOf(const PeakFitState& fit, int32_t channel);

// Marks the fit point of a channel with a code word; a channel outside the fit range is skipped.
void markFitPoint(PeakFitState& fit, int32_t channel, int32_t code);

// The position in degrees of the Ka2 copy of an X-ray peak at a Ka1 position in degrees.
float ka2PositionOf(const FitBank& bank, float position);

}  // namespace varn::morvite
