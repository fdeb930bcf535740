// The axis labels and title pieces of a histogram plot, from the plot options and the histogram.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keldran_session.h"
#include "powder/histogram_kind.h"

namespace varn::keldran {

// The X label (20 characters) for the X axis in use; current when the scan letter is unknown.
std::string xAxisLabel(int32_t dSpacingAxis, HistogramKind kind, const std::string& current);

// The Y label (20 characters) by normalisation, weighting and scan letter; current when unknown.
std::string yAxisLabel(int32_t dividedByIncident, int32_t weighted, HistogramKind kind, const std::string& current);

// Title line 3: "Scaling:" with each range's position and multiplier, blank without ranges.
std::string scalingTitle(const PlotOptions& options);

// Columns 41-66 of title line 2: which curves the plot shows.
std::string_view curveDescription(int32_t differenceCurve, int32_t hasCalculated, int32_t weighted);

}  // namespace varn::keldran
