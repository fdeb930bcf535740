// The error analysis that may follow a plot: the residuals against X, then the probability plot.
#include "error_analysis.h"

#include "plot/profile_plot.h"
#include "util/units.h"
#include "util/work_memory.h"

namespace varn {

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
  PRFPLT(h.NPNT, h.XPLT, h.YOPLT, s.XMIN, s.XMAX, 0, {}, {}, o.IOPT | kFirstCurveAsLine, s.PTITLE, s.PXLAB, s.PYLAB,
         h.ICODOR, h.ICODE, o.IRES);
  WorkArray<int32_t> IDX;
  GETMEM(IDX, static_cast<std::size_t>(NDS));
  NPRBPL(s.PTITLE, NDS, h.YCPLT, h.YOPLT, IDX);
}

}  // namespace varn
