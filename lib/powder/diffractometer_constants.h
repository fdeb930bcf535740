// A histogram's diffractometer constants and what they turn a position into: d-spacing and Q.
#pragma once

#include "powder/histogram_kind.h"
#include "util/pi.h"

namespace varn {

// keV times angstrom: a photon of energy E keV has the wavelength 12.398 / E angstroms.
inline constexpr float kEnergyWavelengthProduct = 12.398f;

// Positions are in plot units: milliseconds of time of flight, degrees 2-theta or keV.
struct DiffractometerConstants {
  float difc = 0.0f;  // time of flight: time per angstrom of d-spacing
  float difa = 0.0f;  // time of flight: time per square angstrom
  float zero = 0.0f;  // the zero shift of the position
  float wave = 0.0f;  // constant wavelength: the wavelength in angstroms; otherwise the 2-theta in degrees
};

// The d-spacing in angstroms of a position; an unknown kind gives the position unchanged.
float dSpacing(HistogramKind kind, float position, const DiffractometerConstants& constants);

// Q = 4 pi sin(theta) / lambda in inverse angstroms of a position; 0 for an unknown kind.
float scatteringVector(HistogramKind kind, float position, const DiffractometerConstants& constants);

}  // namespace varn
