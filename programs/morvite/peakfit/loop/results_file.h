// Command O: the results file of the peak fit, appended to or written anew, optionally with the
// observed and fitted profile.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// Asks whether to add the profile table and for the file (an existing one is appended to, written
// anew or refused), then writes the results and closes it. Recomputes the d-spacings of peaks whose
// position was refined.
void writeResultsFile(const FitBank& bank, PeakFitState& fit);

}  // namespace varn::morvite
