// The plot of the bank: arrays, axis labels, captions and compression before the profile plot.
#include "plot_command.h"

#include <algorithm>
#include <vector>

#include "compression.h"
#include "plot/background_functions.h"
#include "plot/plot_preparation.h"
#include "plot/profile_plot.h"
#include "powder/histogram_kind.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/fixed_text.h"

namespace varn::morvite {
namespace {

// The scaling caption shows at most four ranges, which matches the 4(...) repeat in the format
// used by scalingCaption.
constexpr int32_t kCaptionRanges = 4;

// The x label is chosen first by the d-spacing setting, which overrides the histogram kind. The y
// label depends only on the kind and on normalisation. When the kind matches none of the cases,
// the old labels are left in place.
void setAxisLabels(MorviteSession& s) {
  const HistogramKind kind = histogramKind(s.histogramType);
  // Only the value 1 counts as normalised. Any other value, zero or not, gives the plain count
  // labels.
  const bool normalised = s.settings.dividedByIncident == 1;
  if (s.settings.dSpacingAxis == 1)
    s.xLabel = fixedText("D-spacing, A", kAxisLabelLength);
  else if (kind == HistogramKind::TimeOfFlight)
    s.xLabel = fixedText("TOF, msec", kAxisLabelLength);
  else if (kind == HistogramKind::ConstantWavelength)
    s.xLabel = fixedText("2-Theta, deg", kAxisLabelLength);
  else if (kind == HistogramKind::EnergyDispersive)
    s.xLabel = fixedText("Energy, keV", kAxisLabelLength);
  // The y label ignores the d-spacing choice, so a d-spacing plot of TOF data still reads per
  // microsecond.
  if (kind == HistogramKind::TimeOfFlight)
    s.yLabel = fixedText(normalised ? "Norm. count/musec." : "Counts/musec.", kAxisLabelLength);
  else if (kind == HistogramKind::ConstantWavelength || kind == HistogramKind::EnergyDispersive)
    s.yLabel = fixedText(normalised ? "Norm. Counts" : "Counts", kAxisLabelLength);
}

}  // namespace

// The caption is "Scaling:" followed by a start and a factor for each range shown.
std::string scalingCaption(const PlotSettings& settings) {
  // With no ranges, or a negative count, the caption is all blanks at full caption length.
  if (settings.scaleRangeCount < 1) return std::string(kCaptionLength, ' ');
  std::vector<fmt::Value> values{std::string_view("Scaling:")};
  // The range count is capped at four: six ranges show only the first four, and two ranges show
  // two pairs.
  const auto shown = static_cast<std::size_t>(std::min(settings.scaleRangeCount, kCaptionRanges));
  for (std::size_t k = 0; k < shown; ++k) {
    // Values alternate start, factor after the label, feeding each F5.1,"(",F5.1,"X) " group in
    // turn.
    values.emplace_back(settings.scaleRangeStarts[k]);
    values.emplace_back(settings.scaleRangeFactors[k]);
  }
  return fixedText(fmt::write("(A,4(F5.1,\"(\",F5.1,\"X) \"))", values), kCaptionLength);
}

void plotBank(MorviteSession& s) {
  // Bank number 0 means no bank has been read, so the command reports an error and changes
  // nothing.
  if (s.bankNumber == 0) {
    say(" No histogram selected for plotting - ERROR");
    return;
  }
  const PlotSettings& o = s.settings;
  Bank& b = s.bank;
  // inverseSpectrum, the per-point factor, divides by the incident spectrum; it is applied only when asked for.
  PreparedProfile prepared{.x = s.plotX, .observed = s.plotY};
  // PLTPRP fills the plot arrays and the x range from the bank's positions and counts, applying
  // the scale ranges. The incident-spectrum factor is used only when dividedByIncident is 1.
  PLTPRP({.type = s.histogramType,
          .constants = s.constants.diffractometer,
          .count = b.pointCount,
          .position = b.positions,
          .observed = b.counts,
          .factor = s.inverseSpectrum},
         {}, {.count = o.scaleRangeCount, .positions = o.scaleRangeStarts, .multipliers = o.scaleRangeFactors},
         {.dSpacing = o.dSpacingAxis != 0, .withoutFactor = o.dividedByIncident != 1}, prepared);
  // The x range is taken before compression, so the axis spans the full prepared data.
  const float xMin = prepared.xmin, xMax = prepared.xmax;
  setAxisLabels(s);
  // This overwrites the 26 characters starting at column 40 of the second caption.
  s.captions[1].replace(40, 26, fixedText(" Observed Profile", 26));
  // The old compressed arrays are freed before being reallocated at the new group count.
  FREMEM(s.compressedX);
  FREMEM(s.compressedY);
  // The group count is the point count divided by the ratio, rounded up. For example, 1000 points
  // at ratio 3 give 999/3+1 = 334. The compression ratio must not be zero.
  int32_t groupCount = (b.pointCount - 1) / o.compressionRatio + 1;
  // A negative group count is clamped to 0, so the size never wraps to a huge unsigned value.
  GETMEM(s.compressedX, static_cast<std::size_t>(std::max(groupCount, 0)));
  GETMEM(s.compressedY, static_cast<std::size_t>(std::max(groupCount, 0)));
  COMPRS(s.histogramType, b.pointCount, s.plotY, s.plotX, groupCount, s.compressedY, s.compressedX);
  // The scaling caption is set only for this plot and is blanked again after drawing.
  s.captions[2] = scalingCaption(o);
  // The plot is drawn only when there is at least one group to draw.
  if (groupCount > 0) {
    PRFPLT({.count = groupCount, .x = s.compressedX, .y = s.compressedY}, {.xmin = xMin,
                                                                           .xmax = xMax,
                                                                           .optionBits = o.plotFlags,
                                                                           .titles = s.captions,
                                                                           .xLabel = s.xLabel,
                                                                           .yLabel = s.yLabel,
                                                                           .highResolution = o.highResolution != 0});
  }
  // Blanking here keeps later plots from showing a stale scaling caption.
  s.captions[2].assign(kCaptionLength, ' ');
}

}  // namespace varn::morvite
