// NPRBPL: the normal probability plot of the residuals and the line fitted over a chosen range.
#include "error_analysis.h"
#include "input/dialogue.h"
#include "plot/profile_plot.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::keldran {

void NPRBPL(std::array<std::string, 3>& PTITLE, int32_t NDS, std::span<float> DSL, std::span<float> DS,
            std::span<int32_t> IDX) {
  const auto n = static_cast<std::size_t>(NDS);
  IDXSRT(NDS, DSL, IDX);
  for (std::size_t i = 0; i < n; ++i) DS[i] = DSL[static_cast<std::size_t>(IDX[i])];
  normalScores(DSL.first(n));
  PTITLE[1].replace(40, 26, "  Normal Probability Plot ");
  const std::string XLABEL = "Expected Delta/Sigma";
  const std::string YLABEL = "Observed Delta/Sigma";
  PRFPLT(
      {.count = NDS, .x = DSL, .y = DS},
      {.xmin = -5.0f, .xmax = 5.0f, .optionBits = kPlusMarkers, .titles = PTITLE, .xLabel = XLABEL, .yLabel = YLABEL});
  float XLO = -2.0f, XHI = 2.0f;
  writeLineOrAbort(kConsoleOut, fmt::write("(\" Range of expected deltas to be used for slope/\","
                                           "\"intercept calculation:\",2F6.2)",
                                           {XLO, XHI}));
  ASKREA("New values ?(/ to accept)", 0, XLO);
  ASKREA("New XMAX?", 1, XHI);
  float AINT = 0.0f, SLOPE = 0.0f;
  LINFIT(NDS, XLO, XHI, DSL, DS, AINT, SLOPE);
  writeLineOrAbort(kConsoleOut, fmt::write("(\" The slope & intercept of the normal probability plot\","
                                           "\" are\",2F10.4)",
                                           {SLOPE, AINT}));
}

}  // namespace varn::keldran
