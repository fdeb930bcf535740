// POSTOD and DTOPOS: a peak's position to its d-spacing and back, for time of flight, constant wavelength
// and energy-dispersive scans.
#pragma once

#include <string_view>

namespace varn::morvite {

// Units are those of the profile routines: position and zero in microseconds ("T"), centidegrees 2-theta
// ("C") or keV ("E"); difc, difa in microseconds per angstrom (and per angstrom squared), for "T" only;
// wave the wavelength in angstroms ("C") or the detector's 2-theta in degrees ("E"). Only letter 3 of
// htype counts.

// The d-spacing of a position; dSpacingSlope receives its derivative by the position (for "C" per radian of
// theta). Another letter gives 0 and leaves dSpacingSlope as it was.
float POSTOD(std::string_view htype, float difc, float difa, float zero, float wave, float pos, float& dSpacingSlope);

// The position of a d-spacing; another letter gives 0. For "C" a d-spacing too short for the wavelength
// lands at 2-theta 180 degrees.
float DTOPOS(std::string_view htype, float difc, float difa, float zero, float wave, float dsp);

}  // namespace varn::morvite
