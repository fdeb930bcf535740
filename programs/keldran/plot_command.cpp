// Command P: plot arrays, labels and titles of the selected histogram, the plot, and the question
// that may follow it.
#include "plot_command.h"

#include "error_analysis.h"
#include "input/dialogue.h"
#include "plot/plot_preparation.h"
#include "plot/profile_plot.h"
#include "plot_titles.h"
#include "text_export.h"
#include "util/units.h"
#include "powder/histogram_kind.h"

namespace varn::keldran {
namespace {

void preparePlotArrays(KeldranSession& s) {
  HistogramData& h = s.HSTDAT;
  const PlotOptions& o = s.PLTOPT;
  // Without points the range stays as it was, its upper end the background's cosine-series scale.
  PreparedProfile prepared{.x = h.XPLT, .observed = h.YOPLT, .calculated = h.YCPLT, .xmin = s.XMIN, .xmax = h.BKGSCL};
  PLTPRP({.type = h.loadedType,
          .constants = {h.DIFC, h.DIFA, h.ZERO, h.WAVE},
          .count = h.NPNT,
          .position = h.XRAW,
          .observed = h.YOBS,
          .calculated = h.YCALC,
          .factor = h.FACT,
          .normalisation = h.WT},
         {.function = h.IBTYP,
          .termCount = h.NBTRM,
          .coefficients = h.BCOEF,
          .cosineScale = h.BKGSCL,
          .tmin = h.TMIN,
          .tmax = h.TMAX},
         {.count = o.NSCL, .positions = o.SCLPOS, .multipliers = o.SCLMUL},
         {.calculated = true,
          .dSpacing = o.IDSP != 0,
          .withoutFactor = o.IDIV != 0,
          .subtractBackground = o.IBKG != 0,
          .normalised = o.IWTD != 0},
         prepared);
  s.XMIN = prepared.xmin;
  s.XMAX = prepared.xmax;
}

}  // namespace

void plotHistogram(KeldranSession& s, bool exportOnly) {
  HistogramData& h = s.HSTDAT;
  const PlotOptions& o = s.PLTOPT;
  if (h.IHST == 0) {
    writeLineOrAbort(kConsoleOut, " No histogram selected for output - ERROR");
    return;
  }
  preparePlotArrays(s);
  const HistogramKind kind = histogramKind(h.loadedType);
  s.PXLAB = xAxisLabel(o.IDSP, kind, s.PXLAB);
  s.PYLAB = yAxisLabel(o.IDIV, o.IWTD, kind, s.PYLAB);
  const int32_t IREFL = o.IMARK == 1 ? h.ICODOR : 0;
  s.PTITLE[2] = scalingTitle(o);
  s.PTITLE[1].replace(40, 26, curveDescription(o.IDIFF, h.ICALAV, o.IWTD));
  const int32_t N2 = o.IDIFF == 1 ? -h.NPNT : h.ICALAV == 1 ? h.NPNT : 0;
  if (exportOnly) {
    ASCOUT(h.NPNT, s.PTITLE, s.PXLAB, s.PYLAB, h.XPLT, h.YOPLT, h.YCPLT, h.ICODE);
  } else {
    PRFPLT(
        {.count = h.NPNT, .x = h.XPLT, .y = h.YOPLT, .secondCount = N2, .x2 = h.XPLT, .y2 = h.YCPLT, .codes = h.ICODE},
        {.xmin = s.XMIN,
         .xmax = s.XMAX,
         .optionBits = o.IOPT,
         .titles = s.PTITLE,
         .xLabel = s.PXLAB,
         .yLabel = s.PYLAB,
         .reflectionRows = IREFL,
         .highResolution = o.IRES != 0});
  }
  s.PTITLE[2].assign(66, ' ');
  // An export, like a plot without calculated intensities, leaves "N" for a later "," to repeat.
  if (!exportOnly && h.ICALAV == 1) {
    ASKSTR("Do you wish to see error analysis (Y/<N>)?", 0, s.answer);
    UPCASE(s.answer);
    if (s.answer[0] == 'Y') showErrorAnalysis(s);
  } else {
    s.answer.assign(1, 'N');
  }
}

}  // namespace varn::keldran
