// Command L: the background, the fit range and the peak list, marking the peaks' points for the plot.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// " No. background terms =" with the order and the refinement flag (commands B and L).
void printBackgroundLine(const PeakFitState& fit);

// Lists background, ranges and peaks (pausing before peaks 6, 12, ...), recomputes the peaks'
// d-spacings and sets the code words: 4 at each peak's point, 5 at its Ka2 point.
void listPeakFit(const FitBank& bank, PeakFitState& fit);

}  // namespace varn::morvite
