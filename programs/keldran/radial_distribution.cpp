// Command R: radial distribution functions from the residuals, or from the observed and calculated
// patterns with the background subtracted, each plotted in Q and then as D(r).
#include "radial_distribution.h"

#include <string>
#include <string_view>
#include <vector>

#include "input/dialogue.h"
#include "plot/profile_plot.h"
#include "util/console_line.h"
#include "util/fixed_text.h"
#include "util/work_memory.h"

namespace varn::keldran {

// Both lines go through say; the reasons passed start with a blank.
void refuseRadialDistributions(std::string_view reason) {
  say(" Radial distributions will not be plotted");
  say(reason);
}

namespace {

// One set of labels serves both plots of a branch: y stays blank until the branch names it, and
// labelRadii switches both axes for the D(r) plot.
struct RadialLabels {
  std::string x = fixedText("Q, 1/A", kAxisLabelLength);
  std::string y = std::string(kAxisLabelLength, ' ');
};

void labelRadii(KeldranSession& s, RadialLabels& labels) {
  // Each replacement string is exactly 26 characters, so the title keeps its length.
  s.plotTitles[1].replace(40, 26, " Radial dist. function    ");
  labels.x = fixedText("radius, A", kAxisLabelLength);
  labels.y = fixedText("D(r), arb. units", kAxisLabelLength);
}

// binY is local, while binX belongs to the caller and holds the radii when this returns.
void fromResiduals(KeldranSession& s, WorkArray<float>& binX, float& rMin, float& rMax, RadialLabels& labels) {
  HistogramData& h = s.histogram;
  const int32_t plotFlags = s.plotOptions.plotFlags;
  WorkArray<float> binY;
  GETMEM(binY, kRadialBins);
  say(" Radial distribution from deltas will be plotted");
  float qLow = 0.0f, qHigh = 0.0f;
  // On false RDFDLQ has already said the refusal, so nothing is plotted.
  if (!RDFDLQ(h, qLow, qHigh, h.plotX, h.plotObserved, binX, binY)) return;
  s.plotTitles[1].replace(40, 26, " Residual intensities     ");
  labels.y = fixedText("Q*M(Q)*(Yo-Yc)(Q)", kAxisLabelLength);
  // The windowed residual of each point, with the 512-bin smoothed curve as the second curve, over
  // the Q range.
  PRFPLT({.count = h.pointCount, .x = h.plotX, .y = h.plotObserved, .secondCount = kRadialBins, .x2 = binX, .y2 = binY},
         {.xmin = qLow,
          .xmax = qHigh,
          .optionBits = plotFlags,
          .titles = s.plotTitles,
          .xLabel = labels.x,
          .yLabel = labels.y});
  // RDFCAL asks the radius again and overwrites binX with radii and binY with D(r).
  RDFCAL(rMin, rMax, binX, binY);
  labelRadii(s, labels);
  // The D(r) curve is drawn as a line; of the user's flags only the cursor readout bit is kept.
  const int32_t lineOption = (plotFlags & kCursorReadout) != 0 ? kFirstCurveAsLine | kCursorReadout : kFirstCurveAsLine;
  PRFPLT({.count = kRadialBins, .x = binX, .y = binY}, {.xmin = rMin,
                                                        .xmax = rMax,
                                                        .optionBits = lineOption,
                                                        .titles = s.plotTitles,
                                                        .xLabel = labels.x,
                                                        .yLabel = labels.y});
}

void fromPatterns(KeldranSession& s, WorkArray<float>& binX, float& rMin, float& rMax, RadialLabels& labels) {
  HistogramData& h = s.histogram;
  const PlotOptions& o = s.plotOptions;
  WorkArray<float> observedBinY, calculatedBinY;
  GETMEM(observedBinY, kRadialBins);
  GETMEM(calculatedBinY, kRadialBins);
  say(" Radial distributions from observed and calculated patterns will be plotted");
  say(" Refined background will be subtracted");
  float qLow = 0.0f, qHigh = 0.0f;
  if (!RDFQCV(h, h.observed, qLow, qHigh, h.plotX, h.plotObserved, binX, observedBinY)) return;
  // The observed curve in Q is kept in case the second radius answer asks for other radii.
  const std::vector<float> observedQ(binX.begin(), binX.end()), observedY(observedBinY.begin(), observedBinY.end());
  // binX now holds radii, and the second RDFQCV refills it with Q bin centres.
  RDFCAL(rMin, rMax, binX, observedBinY);
  // Kept to see whether the second radius answer differs.
  const float observedRMax = rMax;
  // The smoothing question is asked again here, with the last answer as its default.
  if (!RDFQCV(h, h.calculated, qLow, qHigh, h.plotX, h.plotCalculated, binX, calculatedBinY)) return;
  RDFCAL(rMin, rMax, binX, calculatedBinY);
  // Both curves are drawn against the radii of the second transform.
  if (rMax != observedRMax) {
    // Scratch for the radii, which equal those already in binX since the bin count and rMax are
    // the same.
    std::vector<float> radii(binX.size());
    // Redone from the saved Q curve so both D(r) curves use the same radii.
    radialDistribution(observedQ, observedY, rMax, radii, observedBinY);
  }
  s.plotTitles[1].replace(40, 26, " Modified intensities     ");
  labels.y = fixedText("Q*M(Q)*Y(Q)", kAxisLabelLength);
  // The sign of the second count carries the difference-curve choice to PRFPLT.
  const int32_t secondCount = o.differenceCurve == 1 ? -h.pointCount : h.pointCount;
  PRFPLT({.count = h.pointCount,
          .x = h.plotX,
          .y = h.plotObserved,
          .secondCount = secondCount,
          .x2 = h.plotX,
          .y2 = h.plotCalculated},
         {.xmin = qLow,
          .xmax = qHigh,
          .optionBits = o.plotFlags,
          .titles = s.plotTitles,
          .xLabel = labels.x,
          .yLabel = labels.y});
  labelRadii(s, labels);
  const int32_t secondBinCount = o.differenceCurve == 1 ? -kRadialBins : kRadialBins;
  PRFPLT({.count = kRadialBins,
          .x = binX,
          .y = observedBinY,
          .secondCount = secondBinCount,
          .x2 = binX,
          .y2 = calculatedBinY},
         {.xmin = rMin,
          .xmax = rMax,
          .optionBits = o.plotFlags,
          .titles = s.plotTitles,
          .xLabel = labels.x,
          .yLabel = labels.y});
}

}  // namespace

void plotRadialDistributions(KeldranSession& s) {
  const HistogramData& h = s.histogram;
  // RDPROF sets this when any calculated intensity is positive.
  if (h.hasCalculated == 0) {
    refuseRadialDistributions(" No calculated intensities available");
    return;
  }
  // At least two points are needed for a Q range and for rebinning.
  if (h.pointCount < 2) {
    refuseRadialDistributions(" The histogram has fewer than 2 points");
    return;
  }
  WorkArray<float> binX;
  // Allocated here so the Q bin centres, then the radii, outlive each transform.
  GETMEM(binX, kRadialBins);
  // Only an upper-cased Y chooses the patterns; any other answer, blank included, chooses the
  // residuals.
  ASKSTR("Do you want obsd. & calcd. radial distributions (Y/<N>)?", 1, s.answer);
  UPCASE(s.answer);
  RadialLabels labels;
  float rMin = 0.0f, rMax = 10.0f;
  // Asked here as well as in each transform, which asks again from 10.0.
  ASKREA("Enter maximum radial distance (default=10.0)", 0, rMax);
  if (s.answer[0] == 'Y') {
    fromPatterns(s, binX, rMin, rMax, labels);
  } else {
    fromResiduals(s, binX, rMin, rMax, labels);
  }
}

}  // namespace varn::keldran
