// The peak fit's routines of the histogram's kind, chosen by letters 2-3 of the histogram type:
// the coefficient listing, the peak dialogue and the starting slots of a peak.
#pragma once

#include <cstdint>

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// Lists the profile set in force (setting coefficientCount); histograms of another kind get no listing.
void listProfileCoefficients(const FitBank& bank, PeakFitState& fit);

// The kind's peak dialogue with option "L", "C" or "V" on the slots and flags given; sets slotCount
// (and profileType to 0 when "C" meets a type the kind does not know).
void peakDialogue(const FitBank& bank, PeakFitState& fit, char option, PeakValues& slots, PeakFlags& flags);

// New starting width and shape slots of peak p (from 0): time of flight from its stored d-spacing,
// the other kinds from its position. Sets slotCount.
void startingSlots(const FitBank& bank, PeakFitState& fit, int32_t p);

// The same for a peak of the given slots from a profile set of the given type and coefficients.
void startingSlots(const FitBank& bank, int32_t profileType, const ProfileCoefficients& coefficients,
                   int32_t& slotCount, PeakValues& peak, float dSpacing);

}  // namespace varn::morvite
