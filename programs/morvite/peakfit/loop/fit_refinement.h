// Command R: the peaks and background refined on a working copy, kept when the refinement succeeds.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// Refused with a message when no fit point has a weight or the profile type has no profile functions.
void refineFit(const FitBank& bank, PeakFitState& fit);

}  // namespace varn::morvite
