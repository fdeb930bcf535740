// The error analysis that may follow a plot: the residuals against X, then the probability plot.
#include "error_analysis.h"

#include "plot/profile_plot.h"
#include "util/units.h"
#include "util/work_memory.h"

namespace varn::keldran {

void showErrorAnalysis(KeldranSession& s) {
  HistogramData& h = s.histogram;
  int32_t weightedCount = 0;
  // Residuals for every point go into plotObserved, and those of the weighted points go into
  // plotCalculated, with their count in weightedCount.
  DELSIG(h.pointCount, h.observed, h.calculated, h.weights, h.plotObserved, h.plotCalculated, weightedCount);
  // Without any weighted point there is nothing to sort or plot, so neither plot is drawn.
  if (weightedCount == 0) {
    writeLineOrAbort(kConsoleOut, " No data available for error analysis");
    return;
  }
  // Overwrites 26 characters from column 40 of the second title. The new text is exactly 26
  // characters, so the title keeps its length.
  s.plotTitles[1].replace(40, 26, " Normalized Error Distr.  ");
  s.yLabel = "Observed Delta/Sigma";
  const PlotOptions& o = s.plotOptions;
  // Plots the residuals in plotObserved against X over the current X range, with the first curve
  // drawn as a line.
  PRFPLT({.count = h.pointCount, .x = h.plotX, .y = h.plotObserved, .codes = h.codes},
         {.xmin = s.xMin,
          .xmax = s.xMax,
          .optionBits = o.plotFlags | kFirstCurveAsLine,
          .titles = s.plotTitles,
          .xLabel = s.xLabel,
          .yLabel = s.yLabel,
          .reflectionRows = h.codeUnion,
          .highResolution = o.highResolution != 0});
  WorkArray<int32_t> order;
  // One sort position for each weighted residual.
  GETMEM(order, static_cast<std::size_t>(weightedCount));
  // Runs after the residual plot because NPRBPL writes the sorted residuals over plotObserved,
  // which that plot has just read.
  NPRBPL(s.plotTitles, weightedCount, h.plotCalculated, h.plotObserved, order);
}

}  // namespace varn::keldran
