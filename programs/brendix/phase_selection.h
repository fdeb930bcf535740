// The phases of an experiment: their flags, record keys and the choice of the phase to tabulate.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varn::brendix {

inline constexpr int32_t kMaxPhases = 9;
using PhaseFlags = std::array<int32_t, 15>;

// Reads " EXPR NPHAS " into the flags: (9I5) when value column 3 is blank, else (15I3); a missing
// or unreadable record leaves every flag 0.
void RDNPHS(int32_t experimentUnit, PhaseFlags& phaseFlags);

// "CRS", the phase (I1) and two blanks: the first 6 characters of a phase record's key.
std::string PHSKEY(int32_t phaseNumber);

// With more than one flagged phase (and phaseNumber not 0) asks for the phase until a flagged one
// from 1 to 9 is named; otherwise only sets a zero phaseNumber to the first flagged phase.
void SELPHS(const PhaseFlags& phaseFlags, int32_t& phaseNumber);

}  // namespace varn::brendix
