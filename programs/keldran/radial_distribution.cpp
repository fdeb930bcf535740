// Command R: radial distribution functions from the residuals, or from the observed and calculated
// patterns with the background subtracted, each plotted in Q and then as D(r).
#include "radial_distribution.h"

#include <string>
#include <string_view>
#include <vector>

#include "console_line.h"
#include "input/dialogue.h"
#include "plot/profile_plot.h"
#include "util/fixed_text.h"
#include "util/work_memory.h"

namespace varn::keldran {
namespace {

void refuse(std::string_view reason) {
  say(" Radial distributions will not be plotted");
  say(reason);
}

struct RadialLabels {
  std::string x = fixedText("Q, 1/A", 20);
  std::string y = std::string(20, ' ');
};

void labelRadii(KeldranSession& s, RadialLabels& labels) {
  s.plotTitles[1].replace(40, 26, " Radial dist. function    ");
  labels.x = fixedText("radius, A", 20);
  labels.y = fixedText("D(r), arb. units", 20);
}

void fromResiduals(KeldranSession& s, WorkArray<float>& QB, float& RMIN, float& RMAX, RadialLabels& labels) {
  HistogramData& h = s.histogram;
  const int32_t IOPT = s.plotOptions.plotFlags;
  WorkArray<float> YB;
  GETMEM(YB, NRDF);
  say(" Radial distribution from deltas will be plotted");
  float QLO = 0.0f, QHI = 0.0f;
  if (!RDFDLQ(h, QLO, QHI, h.plotX, h.plotObserved, QB, YB)) return;
  s.plotTitles[1].replace(40, 26, " Residual intensities     ");
  labels.y = fixedText("Q*M(Q)*(Yo-Yc)(Q)", 20);
  PRFPLT(
      {.count = h.pointCount, .x = h.plotX, .y = h.plotObserved, .secondCount = NRDF, .x2 = QB, .y2 = YB},
      {.xmin = QLO, .xmax = QHI, .optionBits = IOPT, .titles = s.plotTitles, .xLabel = labels.x, .yLabel = labels.y});
  RDFCAL(RMIN, RMAX, QB, YB);
  labelRadii(s, labels);
  const int32_t lineOption = (IOPT & kCursorReadout) != 0 ? kFirstCurveAsLine | kCursorReadout : kFirstCurveAsLine;
  PRFPLT({.count = NRDF, .x = QB, .y = YB}, {.xmin = RMIN,
                                             .xmax = RMAX,
                                             .optionBits = lineOption,
                                             .titles = s.plotTitles,
                                             .xLabel = labels.x,
                                             .yLabel = labels.y});
}

void fromPatterns(KeldranSession& s, WorkArray<float>& QB, float& RMIN, float& RMAX, RadialLabels& labels) {
  HistogramData& h = s.histogram;
  const PlotOptions& o = s.plotOptions;
  WorkArray<float> YBO, YBC;
  GETMEM(YBO, NRDF);
  GETMEM(YBC, NRDF);
  say(" Radial distributions from observed and calculated patterns will be plotted");
  say(" Refined background will be subtracted");
  float QLO = 0.0f, QHI = 0.0f;
  if (!RDFQCV(h, h.observed, QLO, QHI, h.plotX, h.plotObserved, QB, YBO)) return;
  // The observed curve in Q is kept in case the second radius answer asks for other radii.
  const std::vector<float> observedQ(QB.begin(), QB.end()), observedY(YBO.begin(), YBO.end());
  RDFCAL(RMIN, RMAX, QB, YBO);
  const float observedRMAX = RMAX;
  if (!RDFQCV(h, h.calculated, QLO, QHI, h.plotX, h.plotCalculated, QB, YBC)) return;
  RDFCAL(RMIN, RMAX, QB, YBC);
  // Both curves are drawn against the radii of the second transform.
  if (RMAX != observedRMAX) {
    std::vector<float> radii(QB.size());
    radialDistribution(observedQ, observedY, RMAX, radii, YBO);
  }
  s.plotTitles[1].replace(40, 26, " Modified intensities     ");
  labels.y = fixedText("Q*M(Q)*Y(Q)", 20);
  const int32_t N2 = o.differenceCurve == 1 ? -h.pointCount : h.pointCount;
  PRFPLT({.count = h.pointCount,
          .x = h.plotX,
          .y = h.plotObserved,
          .secondCount = N2,
          .x2 = h.plotX,
          .y2 = h.plotCalculated},
         {.xmin = QLO,
          .xmax = QHI,
          .optionBits = o.plotFlags,
          .titles = s.plotTitles,
          .xLabel = labels.x,
          .yLabel = labels.y});
  labelRadii(s, labels);
  const int32_t NB2 = o.differenceCurve == 1 ? -NRDF : NRDF;
  PRFPLT({.count = NRDF, .x = QB, .y = YBO, .secondCount = NB2, .x2 = QB, .y2 = YBC}, {.xmin = RMIN,
                                                                                       .xmax = RMAX,
                                                                                       .optionBits = o.plotFlags,
                                                                                       .titles = s.plotTitles,
                                                                                       .xLabel = labels.x,
                                                                                       .yLabel = labels.y});
}

}  // namespace

void plotRadialDistributions(KeldranSession& s) {
  const HistogramData& h = s.histogram;
  if (h.hasCalculated == 0) {
    refuse(" No calculated intensities available");
    return;
  }
  if (h.pointCount < 2) {
    refuse(" The histogram has fewer than 2 points");
    return;
  }
  WorkArray<float> QB;
  GETMEM(QB, NRDF);
  ASKSTR("Do you want obsd. & calcd. radial distributions (Y/<N>)?", 1, s.answer);
  UPCASE(s.answer);
  RadialLabels labels;
  float RMIN = 0.0f, RMAX = 10.0f;
  // Asked here as well as in each transform, which asks again from 10.0.
  ASKREA("Enter maximum radial distance (default=10.0)", 0, RMAX);
  if (s.answer[0] == 'Y') {
    fromPatterns(s, QB, RMIN, RMAX, labels);
  } else {
    fromResiduals(s, QB, RMIN, RMAX, labels);
  }
}

}  // namespace varn::keldran
