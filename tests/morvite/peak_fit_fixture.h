// Raw data and instrument parameter files for the peak fit's whole-program tests: one peak on a flat
// background, measured by constant-wavelength X-rays (with its Ka2 copy) and by time of flight.
#pragma once

#include <initializer_list>
#include <string>

#include "support/temp_dir.h"

namespace varn::test {

// The value of a profile coefficient record: up to four coefficients in E15.6 fields.
std::string coefficients(std::initializer_list<double> values);

// XPEAK.RAW and XPEAK.PRM: 2-theta 29 to 31 degrees in 101 steps, a Ka1 peak at 30 degrees with its
// Ka2 copy; profile set 1 of type 2 (pseudo-Voigt), set 2 of type 1 (Gaussian).
void writeXrayPeakFiles(const TempDir& dir);

// TPEAK.RAW and TPEAK.PRM: bank 1 from 4800 to 5200 microseconds in 101 steps with a peak at d = 1 A
// (5000 microseconds), its incident spectrum starting at 4840 microseconds, profile set 1 of type 1;
// bank 2 of 51 points without incident spectrum or profile sets.
void writeFlightPeakFiles(const TempDir& dir);

// SPEAK.RAW: one time-of-flight bank of 10 points binned logarithmically (SLOG: 4800 microseconds, steps
// of 0.1 in the logarithm), measured on TPEAK.PRM's bank 1 (written by writeFlightPeakFiles). Each
// point's position lies half a bin below its bin's centre, where the scheme rounds to the channel below.
void writeLogBinnedFlightFile(const TempDir& dir);

}  // namespace varn::test
