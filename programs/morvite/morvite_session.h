// The state MORVITE's main program keeps for the whole run: files, the bank and its instrument
// constants, the plot settings and captions, and the command dialogue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "peakfit/loop/peak_fit_state.h"
#include "plot/frame.h"
#include "powder/diffractometer_constants.h"
#include "rawdata/bank_header.h"
#include "rawdata/raw_data_file.h"
#include "util/file_identity.h"
#include "util/work_memory.h"

namespace varn::morvite {

inline constexpr int32_t kMaxScaleRanges = 5;
inline constexpr int32_t kSpectrumCoefficients = 12;

// The constants of the bank in use, read from the instrument parameter file. Those a histogram
// type does not read keep what they held before.
struct InstrumentConstants {
  // DIFC and DIFA of time of flight, the zero shift of every type, and the wavelength (for
  // energy-dispersive data the 2-theta in degrees).
  DiffractometerConstants diffractometer;
  // Time of flight: the bank's 2-theta and the sine of theta.
  float twoTheta = 0.0f, sinTheta = 0.0f;
  // Constant wavelength: the second wavelength and its intensity relative to the first, and the
  // polarization and its kind.
  float secondWavelength = 0.0f, polarization = 0.0f, secondToFirstRatio = 0.0f;
  int32_t polarizationType = 0;
  // Incident spectrum: type, range and coefficients.
  int32_t spectrumType = 0;
  float spectrumStart = 0.0f, spectrumEnd = 0.0f;
  std::array<float, kSpectrumCoefficients> spectrumCoefficients{};
};

struct PlotSettings {
  int32_t compressionRatio = 1;   // channels grouped into one plotted point
  int32_t dSpacingAxis = 1;       // X axis in d-spacing
  int32_t dividedByIncident = 0;  // intensities divided by the incident spectrum
  int32_t highResolution = 0;
  int32_t plotFlags = 5;  // option word of the profile plot
  // Intensity scale ranges: from each start position on, intensities are multiplied by its factor.
  int32_t scaleRangeCount = 0;
  std::array<float, kMaxScaleRanges> scaleRangeStarts{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  std::array<float, kMaxScaleRanges> scaleRangeFactors{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};

// One bank as read: positions, counts and variances.
struct Bank {
  int32_t pointCount = 0;
  std::vector<float> positions, counts, variances;
};

struct MorviteSession {
  RawDataFile raw;
  int32_t instrumentUnit = 0;
  FileIdentity instrumentFile;  // the instrument parameter file opened on instrumentUnit
  std::string rawFileName = std::string(kCaptionLength, ' ');
  std::string instrumentFileName = std::string(kCaptionLength, ' ');
  std::string histogramType = "    ";
  std::string bankWord = "bank";
  int32_t bankCount = 0;
  int32_t bankNumber = 0, instrumentSet = 0;
  InstrumentConstants constants;
  Bank bank;
  WorkArray<float> plotX, plotY, inverseSpectrum, compressedX, compressedY;
  PlotSettings settings;
  std::array<std::string, 3> captions{std::string(kCaptionLength, ' '), std::string(kCaptionLength, ' '),
                                      std::string(kCaptionLength, ' ')};
  std::string xLabel = std::string(kAxisLabelLength, ' ');
  std::string yLabel = std::string(kAxisLabelLength, ' ');
  std::string command = " ";
  int32_t mode = 1;      // type-ahead mode of the command, bank and compression questions
  int32_t textUnit = 0;  // unit of the last text output: the hint for the next
  PeakFitState peakFit;  // the peak fit, kept from one R to the next
};

}  // namespace varn::morvite
