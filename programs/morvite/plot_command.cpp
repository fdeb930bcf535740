// The plot of the bank: arrays, axis labels, captions and compression before the profile plot.
#include "plot_command.h"

#include <algorithm>
#include <vector>

#include "compression.h"
#include "console_line.h"
#include "plot/background_functions.h"
#include "plot/plot_preparation.h"
#include "plot/profile_plot.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "powder/histogram_kind.h"

namespace varn::morvite {
namespace {

constexpr int32_t kCaptionRanges = 4;

void setAxisLabels(MorviteSession& s) {
  const HistogramKind kind = histogramKind(s.HTYPE);
  const bool normalised = s.settings.IINC == 1;
  if (s.settings.IDSP == 1) s.XLABEL = fixedText("D-spacing, A", 20);
  else if (kind == HistogramKind::TimeOfFlight) s.XLABEL = fixedText("TOF, msec", 20);
  else if (kind == HistogramKind::ConstantWavelength) s.XLABEL = fixedText("2-Theta, deg", 20);
  else if (kind == HistogramKind::EnergyDispersive) s.XLABEL = fixedText("Energy, keV", 20);
  if (kind == HistogramKind::TimeOfFlight) s.YLABEL = fixedText(normalised ? "Norm. count/musec." : "Counts/musec.", 20);
  else if (kind == HistogramKind::ConstantWavelength || kind == HistogramKind::EnergyDispersive) s.YLABEL = fixedText(normalised ? "Norm. Counts" : "Counts", 20);
}

}  // namespace

std::string scalingCaption(const PlotSettings& settings) {
  if (settings.NSCL < 1) return std::string(kCaptionLength, ' ');
  std::vector<fmt::Value> values{std::string_view("Scaling:")};
  const auto shown = static_cast<std::size_t>(std::min(settings.NSCL, kCaptionRanges));
  for (std::size_t k = 0; k < shown; ++k) {
    values.emplace_back(settings.SCLPOS[k]);
    values.emplace_back(settings.SCLMUL[k]);
  }
  return fixedText(fmt::write("(A,4(F5.1,\"(\",F5.1,\"X) \"))", values), kCaptionLength);
}

void plotBank(MorviteSession& s) {
  if (s.IBANK == 0) {
    say(" No histogram selected for plotting - ERROR");
    return;
  }
  const PlotSettings& o = s.settings;
  Bank& b = s.bank;
  // RNORM, the per-point factor, divides by the incident spectrum; it is applied only when asked for.
  PreparedProfile prepared{.x = s.XPLT, .observed = s.YPLT};
  PLTPRP({.type = s.HTYPE,
          .constants = {s.constants.difc, s.constants.difa, s.constants.zero, s.constants.wave},
          .count = b.NPTS,
          .position = b.X,
          .observed = b.Y,
          .factor = s.RNORM},
         {}, {.count = o.NSCL, .positions = o.SCLPOS, .multipliers = o.SCLMUL},
         {.dSpacing = o.IDSP != 0, .withoutFactor = o.IINC != 1}, prepared);
  const float XMIN = prepared.xmin, XMAX = prepared.xmax;
  setAxisLabels(s);
  s.TITLE[1].replace(40, 26, fixedText(" Observed Profile", 26));
  FREMEM(s.XC);
  FREMEM(s.YC);
  int32_t NC = (b.NPTS - 1) / o.KCOMP + 1;
  GETMEM(s.XC, static_cast<std::size_t>(std::max(NC, 0)));
  GETMEM(s.YC, static_cast<std::size_t>(std::max(NC, 0)));
  COMPRS(s.HTYPE, b.NPTS, s.YPLT, s.XPLT, NC, s.YC, s.XC);
  s.TITLE[2] = scalingCaption(o);
  if (NC > 0) {
    PRFPLT({.count = NC, .x = s.XC, .y = s.YC}, {.xmin = XMIN,
                                                 .xmax = XMAX,
                                                 .optionBits = o.IOPT,
                                                 .titles = s.TITLE,
                                                 .xLabel = s.XLABEL,
                                                 .yLabel = s.YLABEL,
                                                 .highResolution = o.IRES != 0});
  }
  s.TITLE[2].assign(kCaptionLength, ' ');
}

}  // namespace varn::morvite
