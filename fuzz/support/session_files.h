// The files the whole-session targets keep beside the program: short versions of the examples.
#pragma once

#include <string>

namespace varn::fuzz {

// FZ.EXP with histograms 1 (X-ray) and 2 (time of flight) of 42 points, FZ.P01 and FZ.P02.
void keepKeldranFiles();

// FZ.EXP and four run files FZ.PVE, FZ_1.PVE ... FZ_3.PVE of the heating series.
void keepTalvernFiles();

// XRAY.RAW and TOF.RAW (short) with the instrument parameter files they name, and FLAT.RAW of two
// banks whose positions span nothing.
void keepMorviteFiles();

// FZ.EXP of the fluorite experiment with its reflection files cut to at most 20 reflections each
// (FZ.R01, FZ.R02, FZ.S03, FZ.M04), the counts in the experiment matching.
void keepBrendixFiles();

// The fluorite experiment's histogram h (1 to 4) reflection count record set to count.
std::string fluoriteExperiment(int h, int count);

}  // namespace varn::fuzz
