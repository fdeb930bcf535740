// The peak fit's command loop: prompt, help listing and dispatch of the command letters.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// Runs L without a prompt, then the commands typed until X.
void runPeakFitCommands(const FitBank& bank, PeakFitState& fit);

}  // namespace varn::morvite
