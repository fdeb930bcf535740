// The error analysis that may follow a plot: the residuals against X, then the probability plot.
#include "error_analysis.h"

#include "plot/profile_plot.h"
#include "util/units.h"
#include "util/work_memory.h"

namespace varn::keldran {

void showErrorAnalysis(KeldranSession& s) {
  HistogramData& h = s.HSTDAT;
  int32_t NDS = 0;
  DELSIG(h.NPNT, h.YOBS, h.YCALC, h.WT, h.YOPLT, h.YCPLT, NDS);
  if (NDS == 0) {
    writeLineOrAbort(kConsoleOut, " No data available for error analysis");
    return;
  }
  s.PTITLE[1].replace(40, 26, " Normalized Error Distr.  ");
  s.PYLAB = "Observed Delta/Sigma";
  const PlotOptions& o = s.PLTOPT;
  PRFPLT({.count = h.NPNT, .x = h.XPLT, .y = h.YOPLT, .codes = h.ICODE}, {.xmin = s.XMIN,
                                                                          .xmax = s.XMAX,
                                                                          .optionBits = o.IOPT | kFirstCurveAsLine,
                                                                          .titles = s.PTITLE,
                                                                          .xLabel = s.PXLAB,
                                                                          .yLabel = s.PYLAB,
                                                                          .reflectionRows = h.ICODOR,
                                                                          .highResolution = o.IRES != 0});
  WorkArray<int32_t> IDX;
  GETMEM(IDX, static_cast<std::size_t>(NDS));
  NPRBPL(s.PTITLE, NDS, h.YCPLT, h.YOPLT, IDX);
}

}  // namespace varn::keldran
