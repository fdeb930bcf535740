// The state KELDRAN's main program keeps for the whole run: units, title, histogram table, plot
// options, the selected histogram, plot titles and labels, and the command letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "histogram_data.h"
#include "plot/profile_plot.h"

namespace varn::keldran {

inline constexpr int32_t kMaxScaleRanges = 4;
// HSTTYP fills whole groups of 12 types, so 99 histograms need room for 108.
inline constexpr int32_t kHistogramTypeRoom = 108;

// PLTOPT.
struct PlotOptions {
  int32_t IDSP = 1;   // X axis in d-spacing
  int32_t IDIV = 0;   // intensities divided by the incident spectrum
  int32_t IBKG = 0;   // background subtracted
  int32_t IWTD = 0;   // weighted intensities
  int32_t IDIFF = 0;  // difference curve
  int32_t IMARK = 0;  // reflection positions marked
  int32_t IRES = 0;   // high resolution
  int32_t IOPT = kPlusMarkers;  // commands toggle kAskRangeFirst, kPlusMarkers, kCursorReadout
  int32_t NSCL = 0;
  std::array<float, kMaxScaleRanges> SCLPOS{0.0f, 0.0f, 0.0f, 0.0f};
  std::array<float, kMaxScaleRanges> SCLMUL{1.0f, 1.0f, 1.0f, 1.0f};
};

struct KeldranSession {
  int32_t IEXP = 0, ILST = 0, ITRM = 6;
  std::string EXPTTL = std::string(66, ' ');
  int32_t NHST = 0;
  std::vector<std::string> HTYPE = std::vector<std::string>(kHistogramTypeRoom, "    ");
  PlotOptions PLTOPT;
  HistogramData HSTDAT;
  int32_t profileUnit = 0;  // unit used last for a profile file: the hint for the next
  int32_t askedHistogram = 0;  // the default of the histogram number question
  std::array<std::string, 3> PTITLE{std::string(66, ' '), std::string(66, ' '), std::string(66, ' ')};
  std::string PXLAB = std::string(20, ' ');
  std::string PYLAB = std::string(20, ' ');
  float XMIN = 0.0f, XMAX = 0.0f;  // plot range, kept for the error-analysis plot
  std::string command = " ";
  std::string answer = " ";  // shared by the yes/no questions after plots
};

}  // namespace varn::keldran
