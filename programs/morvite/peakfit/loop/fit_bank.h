// The bank the peak fit works on, as MORVITE hands it over: read only for the whole call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varn::morvite {

struct FitBank {
  int32_t instrumentUnit = 0;                   // unit of the open instrument parameter file
  std::string_view histogramType;               // histogram type: letter 3 the units, letters 2-3 the kind
  int32_t bankNumber = 0;                       // key of the instrument records and the results file's bank number
  float difc = 0.0f, difa = 0.0f, zero = 0.0f;  // in the data's units
  float wave = 0.0f;                            // wavelength (Ka1), or the detector 2-theta of energy-dispersive data
  float secondWavelength = 0.0f;                // Ka2 wavelength, 0 when none
  float secondToFirstRatio = 0.0f;              // Ka2/Ka1 intensity ratio
  float sinTheta = 0.0f;                        // sine of half the bank's 2-theta (time of flight)
  int32_t pointCount = 0;
  std::span<const float> positions, counts, inverseSpectrum, variances;
  const std::array<std::string, 3>* captions = nullptr;

  char scanLetter() const { return histogramType.size() > 2 ? histogramType[2] : ' '; }
  std::string_view kindLetters() const {
    return histogramType.size() > 2 ? histogramType.substr(1, 2) : std::string_view();
  }
  // X-ray constant wavelength with a second line: each peak has its Ka2 copy.
  bool hasKa2() const { return kindLetters() == "XC" && secondWavelength > 0.0f; }
};

}  // namespace varn::morvite
