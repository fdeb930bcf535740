// The bank the peak fit works on, as MORVITE hands it over: read only for the whole call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "powder/histogram_kind.h"
#include "util/output_name.h"

namespace varn::morvite {

struct FitBank {
  int32_t instrumentUnit = 0;                   // unit of the open instrument parameter file
  std::string_view histogramType;               // histogram type text, read through type()
  int32_t bankNumber = 0;                       // key of the instrument records and the results file's bank number
  float difc = 0.0f, difa = 0.0f, zero = 0.0f;  // in the data's units
  float wave = 0.0f;                            // wavelength (Ka1), or the detector 2-theta of energy-dispersive data
  float secondWavelength = 0.0f;                // Ka2 wavelength, 0 when none
  float secondToFirstRatio = 0.0f;              // Ka2/Ka1 intensity ratio
  float sinTheta = 0.0f;                        // sine of half the bank's 2-theta (time of flight)
  int32_t pointCount = 0;
  std::span<const float> positions, counts, inverseSpectrum, variances;
  const std::array<std::string, 3>* captions = nullptr;
  std::span<const FileRead> filesRead;  // the files MORVITE reads: never a results file

  HistogramType type() const { return readHistogramType(histogramType); }
  // X-ray constant wavelength with a second line: each peak has its Ka2 copy.
  bool hasKa2() const {
    const HistogramType t = type();
    return t.xray() && t.kind == HistogramKind::ConstantWavelength && secondWavelength > 0.0f;
  }
};

}  // namespace varn::morvite
