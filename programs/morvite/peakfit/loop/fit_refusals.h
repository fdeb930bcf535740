// What a peak-fit command checks before it computes something the instrument parameter file cannot
// give it: a profile of a type the file has no set for. A check that fails says so in one line and
// returns false; the command then changes nothing.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// The profile type in force is one the profile functions have for the bank's kind: not the type 0 of
// a bank without a profile set, nor a type of the file that is not installed for the kind.
bool profileTypeInstalled(const FitBank& bank, const PeakFitState& fit);

}  // namespace varn::morvite
