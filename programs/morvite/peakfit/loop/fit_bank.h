// The bank the peak fit works on, as MORVITE hands it over: read only for the whole call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varn::morvite {

struct FitBank {
  int32_t INSUNT = 0;                           // unit of the open instrument parameter file
  std::string_view HTYPE;                       // histogram type: letter 3 the units, letters 2-3 the kind
  int32_t IBANK = 0;                            // key of the instrument records and the results file's bank number
  float DIFC = 0.0f, DIFA = 0.0f, ZERO = 0.0f;  // in the data's units
  float WAVE1 = 0.0f;                           // wavelength (Ka1), or the detector 2-theta of energy-dispersive data
  float WAVE2 = 0.0f;                           // Ka2 wavelength, 0 when none
  float RATIO = 0.0f;                           // Ka2/Ka1 intensity ratio
  float SINTH = 0.0f;                           // sine of half the bank's 2-theta (time of flight)
  int32_t NPTS = 0;
  std::span<const float> X, Y, RNORM, VAR;
  const std::array<std::string, 3>* TITLE = nullptr;

  char scanLetter() const { return HTYPE.size() > 2 ? HTYPE[2] : ' '; }
  std::string_view kindLetters() const { return HTYPE.size() > 2 ? HTYPE.substr(1, 2) : std::string_view(); }
  // X-ray constant wavelength with a second line: each peak has its Ka2 copy.
  bool hasKa2() const { return kindLetters() == "XC" && WAVE2 > 0.0f; }
};

}  // namespace varn::morvite
