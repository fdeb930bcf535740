// NPRBPL: the normal probability plot of the residuals and the line fitted over a chosen range.
#include "error_analysis.h"
#include "input/dialogue.h"
#include "plot/profile_plot.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::keldran {

// The residuals are overwritten: after the sorted copy is taken they hold the normal scores, so
// the copy must come first.
void NPRBPL(std::array<std::string, 3>& titles, int32_t count, std::span<float> residuals, std::span<float> sorted,
            std::span<int32_t> order) {
  const auto n = static_cast<std::size_t>(count);
  // The sort fills order with the indices of the residuals in ascending order, and the values
  // themselves stay in place.
  IDXSRT(count, residuals, order);
  for (std::size_t i = 0; i < n; ++i) sorted[i] = residuals[static_cast<std::size_t>(order[i])];
  // The scores also ascend, so the i-th smallest residual is paired with the i-th expected score.
  normalScores(residuals.first(n));
  titles[1].replace(40, 26, "  Normal Probability Plot ");
  const std::string xLabel = "Expected Delta/Sigma";
  const std::string yLabel = "Observed Delta/Sigma";
  // The X axis is fixed at -5 to 5 expected deviations, and points are drawn as plus markers.
  PRFPLT(
      {.count = count, .x = residuals, .y = sorted},
      {.xmin = -5.0f, .xmax = 5.0f, .optionBits = kPlusMarkers, .titles = titles, .xLabel = xLabel, .yLabel = yLabel});
  // The fitting range defaults to -2 to 2, and the two questions may replace either end.
  float xLow = -2.0f, xHigh = 2.0f;
  writeLineOrAbort(kConsoleOut, fmt::write("(\" Range of expected deltas to be used for slope/\","
                                           "\"intercept calculation:\",2F6.2)",
                                           {xLow, xHigh}));
  ASKREA("New values ?(/ to accept)", 0, xLow);
  ASKREA("New XMAX?", 1, xHigh);
  float intercept = 0.0f, slope = 0.0f;
  // Only points whose expected score lies within the chosen range enter the fit.
  LINFIT(count, xLow, xHigh, residuals, sorted, intercept, slope);
  writeLineOrAbort(kConsoleOut, fmt::write("(\" The slope & intercept of the normal probability plot\","
                                           "\" are\",2F10.4)",
                                           {slope, intercept}));
}

}  // namespace varn::keldran
