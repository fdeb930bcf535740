// The instrument profile sets of the bank ("INS nnPRCFk" records): set 1 at every entry, and
// command T, which looks for a set of another profile type.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// Reads set 1 (zeros when it is missing) and lists it below " Instrument profile coefficients:".
void readFirstProfileSet(const FitBank& bank, PeakFitState& fit);

// Command T: lists the set in force, asks for a type and, when a set of that type exists and the
// type is new, reads and lists it and gives every peak new starting slots and flags. A set that gives a
// peak no finite starting slots or profile is refused, and nothing changes.
void changeProfileType(const FitBank& bank, PeakFitState& fit);

}  // namespace varn::morvite
