// Labels and title pieces of the histogram plot.
#include "plot_titles.h"

#include <vector>

#include "powder/histogram_kind.h"
#include "util/field_format.h"

namespace varn::keldran {
namespace {

// Pads or cuts the text to kAxisLabelLength, the fixed label width.
std::string label(std::string_view text) {
  std::string out(text);
  out.resize(kAxisLabelLength, ' ');
  return out;
}

}  // namespace

// d-spacing takes precedence over the kind, and only for an unknown kind is the current label
// kept.
std::string xAxisLabel(int32_t dSpacingAxis, HistogramKind kind, const std::string& current) {
  if (dSpacingAxis == 1) return label("D-spacing, A");
  if (kind == HistogramKind::TimeOfFlight) return label("TOF, msec");
  if (kind == HistogramKind::ConstantWavelength) return label("2-Theta, deg");
  if (kind == HistogramKind::EnergyDispersive) return label("Energy, keV");
  return current;
}

// The weighted flag picks the text whenever it is nonzero, while normalisation counts only when
// its flag is exactly 1.
std::string yAxisLabel(int32_t dividedByIncident, int32_t weighted, HistogramKind kind, const std::string& current) {
  if (kind == HistogramKind::TimeOfFlight) {
    if (dividedByIncident == 1) return label(weighted ? "Norm. wt. cts./musec" : "Norm. count/musec");
    return label(weighted ? "Wt. counts/musec." : "Counts/musec.");
  }
  if (kind == HistogramKind::ConstantWavelength || kind == HistogramKind::EnergyDispersive) {
    if (dividedByIncident == 1) return label(weighted ? "Norm. wt. counts" : "Norm. Counts");
    return label(weighted ? "Wt. counts" : "Counts");
  }
  return current;
}

std::string scalingTitle(const PlotOptions& o) {
  std::string title;
  if (o.scaleRangeCount >= 1) {
    std::vector<fmt::Value> values{std::string_view("Scaling:")};
    for (int32_t j = 0; j < o.scaleRangeCount; ++j) {
      values.emplace_back(o.scaleRangeStarts[j]);
      values.emplace_back(o.scaleRangeFactors[j]);
    }
    title = fmt::write("(A,4(F5.1,\"(\",F5.1,\"X) \"))", values);
  }
  title.resize(kCaptionLength, ' ');
  return title;
}

// The observed-only text is used only when there is neither a difference curve nor calculated
// intensities, and weighting then changes nothing.
std::string_view curveDescription(int32_t differenceCurve, int32_t hasCalculated, int32_t weighted) {
  if (differenceCurve != 1 && hasCalculated != 1) return " Observed Profile         ";
  if (weighted == 1) return " Obsd. and Diff. Wt. Prf. ";
  return differenceCurve == 1 ? " Obsd. and Diff. Profiles " : " Obsd. and Calc. Profiles ";
}

}  // namespace varn::keldran
