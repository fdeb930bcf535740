// Command P: plot arrays, labels and titles of the selected histogram, the plot, and the question
// that may follow it.
#include "plot_command.h"

#include "error_analysis.h"
#include "input/dialogue.h"
#include "plot/plot_preparation.h"
#include "plot/profile_plot.h"
#include "plot_titles.h"
#include "powder/histogram_kind.h"
#include "text_export.h"
#include "util/units.h"

namespace varn::keldran {
namespace {

void preparePlotArrays(KeldranSession& s) {
  HistogramData& h = s.histogram;
  const PlotOptions& o = s.plotOptions;
  // Without points the range stays as it was, its upper end the background's cosine-series scale.
  PreparedProfile prepared{.x = h.plotX,
                           .observed = h.plotObserved,
                           .calculated = h.plotCalculated,
                           .xmin = s.xMin,
                           .xmax = h.backgroundScale};
  PLTPRP({.type = h.loadedType,
          .constants = h.constants,
          .count = h.pointCount,
          .position = h.positions,
          .observed = h.observed,
          .calculated = h.calculated,
          .factor = h.factors,
          .normalisation = h.weights},
         {.function = h.backgroundType,
          .termCount = h.backgroundTermCount,
          .coefficients = h.backgroundCoefficients,
          .cosineScale = h.backgroundScale,
          .tmin = h.rangeMin,
          .tmax = h.rangeMax},
         {.count = o.scaleRangeCount, .positions = o.scaleRangeStarts, .multipliers = o.scaleRangeFactors},
         {.calculated = true,
          .dSpacing = o.dSpacingAxis != 0,
          .withoutFactor = o.dividedByIncident != 0,
          .subtractBackground = o.backgroundSubtracted != 0,
          .normalised = o.weighted != 0},
         prepared);
  // Saved in the session, where the error-analysis plot reuses the range.
  s.xMin = prepared.xmin;
  s.xMax = prepared.xmax;
}

}  // namespace

void plotHistogram(KeldranSession& s, bool exportOnly) {
  HistogramData& h = s.histogram;
  const PlotOptions& o = s.plotOptions;
  // Number 0 means no histogram was chosen or the last choice was refused.
  if (h.number == 0) {
    writeLineOrAbort(kConsoleOut, " No histogram selected for output - ERROR");
    return;
  }
  preparePlotArrays(s);
  // loadedType is used because it matches the arrays held, even after a refused selection changed
  // h.type.
  const HistogramKind kind = histogramKind(h.loadedType);
  s.xLabel = xAxisLabel(o.dSpacingAxis, kind, s.xLabel);
  s.yLabel = yAxisLabel(o.dividedByIncident, o.weighted, kind, s.yLabel);
  // Rows of reflection codes are passed only while marking is on.
  const int32_t reflectionRows = o.reflectionsMarked == 1 ? h.codeUnion : 0;
  s.plotTitles[2] = scalingTitle(o);
  s.plotTitles[1].replace(40, 26, curveDescription(o.differenceCurve, h.hasCalculated, o.weighted));
  // With a difference curve the count is negated. For example, 500 points give -500. Without
  // calculated values the second curve gets 0 points.
  const int32_t secondCount = o.differenceCurve == 1 ? -h.pointCount : h.hasCalculated == 1 ? h.pointCount : 0;
  if (exportOnly) {
    ASCOUT(h.pointCount, s.plotTitles, s.xLabel, s.yLabel, h.plotX, h.plotObserved, h.plotCalculated, h.codes);
  } else {
    PRFPLT({.count = h.pointCount,
            .x = h.plotX,
            .y = h.plotObserved,
            .secondCount = secondCount,
            .x2 = h.plotX,
            .y2 = h.plotCalculated,
            .codes = h.codes},
           {.xmin = s.xMin,
            .xmax = s.xMax,
            .optionBits = o.plotFlags,
            .titles = s.plotTitles,
            .xLabel = s.xLabel,
            .yLabel = s.yLabel,
            .reflectionRows = reflectionRows,
            .highResolution = o.highResolution != 0});
  }
  s.plotTitles[2].assign(kCaptionLength, ' ');
  // An export, like a plot without calculated intensities, leaves "N" for a later "," to repeat.
  if (!exportOnly && h.hasCalculated == 1) {
    ASKSTR("Do you wish to see error analysis (Y/<N>)?", 0, s.answer);
    UPCASE(s.answer);
    if (s.answer[0] == 'Y') showErrorAnalysis(s);
  } else {
    s.answer.assign(1, 'N');
  }
}

}  // namespace varn::keldran
