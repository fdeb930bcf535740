// Command P: the fit range plotted, with the fitted profile, the difference and the peak ticks
// once the peaks have been refined.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

void plotFit(const FitBank& bank, const PeakFitState& fit);

}  // namespace varn::morvite
