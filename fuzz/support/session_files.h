// The files the whole-session targets keep beside the program: short versions of the examples.
#pragma once

namespace varn::fuzz {

// FZ.EXP with histograms 1 (X-ray) and 2 (time of flight) of 42 points, FZ.P01 and FZ.P02.
void keepKeldranFiles();

// FZ.EXP and four run files FZ.PVE, FZ_1.PVE ... FZ_3.PVE of the heating series.
void keepTalvernFiles();

// XRAY.RAW and TOF.RAW (short) with the instrument parameter files they name.
void keepMorviteFiles();

}  // namespace varn::fuzz
