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

namespace varn {
namespace {

void preparePlotArrays(KeldranSession& s) {
  HistogramData& h = s.HSTDAT;
  const PlotOptions& o = s.PLTOPT;
  // The background function takes its cosine-series scale from XMAX before it becomes the range.
  s.XMAX = h.BKGSCL;
  PLTPRP(h.loadedType, 1, o.IDSP, o.IDIV, o.IBKG, o.IWTD, h.IBTYP, h.NBTRM, h.BCOEF, s.XMIN, s.XMAX, h.DIFC,
         h.DIFA, h.ZERO, h.WAVE, h.TMIN, h.TMAX, h.NPNT, h.XRAW, h.XPLT, h.YOBS, h.YCALC, h.FACT, h.WT,
         o.NSCL, o.SCLPOS, o.SCLMUL, h.YOPLT, h.YCPLT);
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
    PRFPLT(h.NPNT, h.XPLT, h.YOPLT, s.XMIN, s.XMAX, N2, h.XPLT, h.YCPLT, o.IOPT, s.PTITLE, s.PXLAB, s.PYLAB, IREFL,
           h.ICODE, o.IRES);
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

}  // namespace varn
