// The commands that edit the peak list and the background: B, C, D, E, G, I and V.
#pragma once

#include "peakfit/loop/fit_bank.h"
#include "peakfit/loop/peak_fit_state.h"

namespace varn::morvite {

// The flags of a new or reset peak: only the intensity is refined.
void resetPeakFlags(PeakFlags& flags);

void chooseBackground(PeakFitState& fit);                     // B
void changePeak(const FitBank& bank, PeakFitState& fit);      // C
void deletePeak(PeakFitState& fit);                           // D
void erasePeakList(PeakFitState& fit);                        // E
void setGlobalFlags(const FitBank& bank, PeakFitState& fit);  // G
void insertPeak(const FitBank& bank, PeakFitState& fit);      // I
void setPeakFlags(const FitBank& bank, PeakFitState& fit);    // V

}  // namespace varn::morvite
