// The state KELDRAN's main program keeps for the whole run: units, title, histogram table, plot
// options, the selected histogram, plot titles and labels, and the command letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "histogram_data.h"
#include "plot/frame.h"
#include "plot/profile_plot.h"

namespace varn::keldran {

inline constexpr int32_t kMaxScaleRanges = 4;
// HSTTYP fills whole groups of 12 types, so 99 histograms need room for 108.
inline constexpr int32_t kHistogramTypeRoom = 108;

// The plot options the O command sets; each flag is 0 or 1.
struct PlotOptions {
  int32_t dSpacingAxis = 1;          // X axis in d-spacing
  int32_t dividedByIncident = 0;     // intensities divided by the incident spectrum
  int32_t backgroundSubtracted = 0;  // background subtracted
  int32_t weighted = 0;              // weighted intensities
  int32_t differenceCurve = 0;       // difference curve
  int32_t reflectionsMarked = 0;     // reflection positions marked
  int32_t highResolution = 0;        // high resolution
  int32_t plotFlags = kPlusMarkers;  // commands toggle kAskRangeFirst, kPlusMarkers, kCursorReadout
  // Intensity scale ranges: from each start position on, intensities are multiplied by its factor.
  int32_t scaleRangeCount = 0;
  std::array<float, kMaxScaleRanges> scaleRangeStarts{0.0f, 0.0f, 0.0f, 0.0f};
  std::array<float, kMaxScaleRanges> scaleRangeFactors{1.0f, 1.0f, 1.0f, 1.0f};
};

struct KeldranSession {
  int32_t experimentUnit = 0, listingUnit = 0, terminalUnit = 6;
  std::string stem;  // the experiment's stem: every file of the experiment is named after it
  std::string experimentTitle = std::string(66, ' ');
  int32_t histogramCount = 0;
  std::vector<std::string> histogramTypes = std::vector<std::string>(kHistogramTypeRoom, "    ");
  PlotOptions plotOptions;
  HistogramData histogram;     // the selected histogram
  int32_t profileUnit = 0;     // unit used last for a profile file: the hint for the next
  int32_t askedHistogram = 0;  // the default of the histogram number question
  std::array<std::string, 3> plotTitles{std::string(kCaptionLength, ' '), std::string(kCaptionLength, ' '),
                                        std::string(kCaptionLength, ' ')};
  std::string xLabel = std::string(kAxisLabelLength, ' ');
  std::string yLabel = std::string(kAxisLabelLength, ' ');
  float xMin = 0.0f, xMax = 0.0f;  // plot range, kept for the error-analysis plot
  std::string command = " ";
  std::string answer = " ";  // shared by the yes/no questions after plots
};

}  // namespace varn::keldran
