// The state MORVITE's main program keeps for the whole run: files, the bank and its instrument
// constants, the plot settings and captions, and the command dialogue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "peakfit/loop/peak_fit_state.h"
#include "plot/frame.h"
#include "rawdata/bank_header.h"
#include "rawdata/raw_data_file.h"
#include "util/work_memory.h"

namespace varn::morvite {

inline constexpr int32_t kMaxScaleRanges = 5;
inline constexpr int32_t kSpectrumCoefficients = 12;

// The constants of the bank in use, read from the instrument parameter file. Those a histogram
// type does not read keep what they held before.
struct InstrumentConstants {
  // Time of flight: time per angstrom and per square angstrom of d-spacing, the bank's 2-theta and the
  // sine of theta. The zero shift of the position serves every type.
  float difc = 0.0f, difa = 0.0f, zero = 0.0f, twoTheta = 0.0f, sinTheta = 0.0f;
  // Constant wavelength: the wavelength (for energy-dispersive data the 2-theta in degrees), the
  // second wavelength and its intensity relative to the first, and the polarization and its kind.
  float wave = 0.0f, secondWavelength = 0.0f, polarization = 0.0f, secondToFirstRatio = 0.0f;
  int32_t polarizationType = 0;
  // Incident spectrum: type, range and coefficients.
  int32_t spectrumType = 0;
  float spectrumStart = 0.0f, spectrumEnd = 0.0f;
  std::array<float, kSpectrumCoefficients> spectrumCoefficients{};
};

struct PlotSettings {
  int32_t KCOMP = 1;  // compression ratio
  int32_t IDSP = 1;   // X axis in d-spacing
  int32_t IINC = 0;   // intensities divided by the incident spectrum
  int32_t IOPT = 5;   // option word of the profile plot
  int32_t IRES = 0;   // high resolution
  int32_t NSCL = 0;
  std::array<float, kMaxScaleRanges> SCLPOS{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  std::array<float, kMaxScaleRanges> SCLMUL{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};

// One bank as read: positions, intensities and variances.
struct Bank {
  int32_t NPTS = 0;
  std::vector<float> X, Y, VAR;
};

struct MorviteSession {
  RawDataFile raw;
  int32_t INSUNT = 0;
  std::string RAWNAM = std::string(kCaptionLength, ' ');
  std::string INSNAM = std::string(kCaptionLength, ' ');
  std::string HTYPE = "    ";
  std::string BNKWRD = "bank";
  int32_t NBANK = 0;
  int32_t IBANK = 0, ISET = 0;
  InstrumentConstants constants;
  Bank bank;
  WorkArray<float> XPLT, YPLT, RNORM, XC, YC;
  PlotSettings settings;
  std::array<std::string, 3> TITLE{std::string(kCaptionLength, ' '), std::string(kCaptionLength, ' '),
                                   std::string(kCaptionLength, ' ')};
  std::string XLABEL = std::string(kAxisLabelLength, ' ');
  std::string YLABEL = std::string(kAxisLabelLength, ' ');
  std::string command = " ";
  int32_t mode = 1;      // type-ahead mode of the command, bank and compression questions
  int32_t textUnit = 0;  // unit of the last text output: the hint for the next
  PeakFitState peakFit;  // the peak fit, kept from one R to the next
};

}  // namespace varn::morvite
