// The fit range: its points copied from the bank with their weights, its d-spacings, command M,
// and a kept range fitted to a new bank.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// The fitPointCount points from channel firstChannel on: position, observed value and weight (1/variance,
// 1 without a variance). Time of flight: value and weight normalised by the point's factor; a point
// without a positive factor gets value and weight 0, so it takes no part in the fit.
void copyFitPoints(const FitBank& bank, PeakFitState& fit);

// dMin and dMax from the ends of the range (d-spacing falls with the position except for time of
// flight and energy).
void setDSpacingRange(const FitBank& bank, PeakFitState& fit);

// The d-spacing and scan range lines of commands L and M.
void printFitRange(const PeakFitState& fit);

// Command M: asks the range, takes its channels (within the bank) and copies the points again. A bank
// whose positions span nothing has no range to choose, and a range with an end that has no d-spacing
// is not taken: refused with a line, nothing changed.
void chooseFitRange(const FitBank& bank, PeakFitState& fit);

// A range kept from an earlier call that reaches past the end of this bank is cut to the bank,
// with a message.
void keepRangeWithinBank(const FitBank& bank, PeakFitState& fit);

}  // namespace varn::morvite
