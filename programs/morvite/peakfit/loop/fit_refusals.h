// What a peak-fit command checks before it computes something the instrument parameter file cannot
// give it: a profile of a type the file has no set for, or a d-spacing, starting widths or a profile
// value that would not be a number. Each check that fails says in one line what makes the result
// meaningless and returns false; the command then changes nothing.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// The profile type in force is one the profile functions have for the bank's kind: not the type 0 of
// a bank without a profile set, nor a type of the file that is not installed for the kind.
bool profileTypeInstalled(const FitBank& bank, const PeakFitState& fit);

// The bank's instrument constants give d-spacings at all: an energy-dispersive 2-theta whose sine is
// not 0, a time-of-flight DIFC above 0 or a DIFA that is not 0.
bool constantsGiveDSpacings(const FitBank& bank);

// The position (in the data's units) has a d-spacing.
bool positionHasDSpacing(const FitBank& bank, const PeakFitState& fit, float position);

// The fit range's ends and every peak's position have d-spacings: what the range lines and the peak
// listing show.
bool fitHasDSpacings(const FitBank& bank, const PeakFitState& fit);

// A peak at the position (in the data's units) and d-spacing gets finite starting slots from the profile
// set of the given type and coefficients, and a finite profile value at its centre. A type that is not
// installed for the kind is left to profileTypeInstalled.
bool profileSetFitsPeak(const FitBank& bank, int32_t profileType, const ProfileCoefficients& coefficients,
                        float position, float dSpacing);

}  // namespace varn::morvite
