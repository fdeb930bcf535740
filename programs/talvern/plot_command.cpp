// P: the current parameter against the X values of the runs, with one-sigma error bars.
#include <vector>

#include "plot/profile_plot.h"
#include "talvern_commands.h"
#include "util/fixed_text.h"

namespace varn::talvern {

void plotParameter(TalvernSession& session) {
  // A line through the points with vertical error bars from the sigmas.
  constexpr int32_t kOptions = kVerticalErrorBars | kPlusMarkers | kFirstCurveAsLine;
  const RunTable& table = session.table;
  const auto runCount = static_cast<std::size_t>(table.runCount);
  assignFixed(session.captions[1], "     Parameter name: " + session.currentName());

  std::vector<float> values(runCount);
  std::vector<float> sigmas(runCount);
  for (int32_t run = 1; run <= table.runCount; ++run) {
    values[static_cast<std::size_t>(run - 1)] = table.value(run, session.currentParameter);
    sigmas[static_cast<std::size_t>(run - 1)] = table.sigma(run, session.currentParameter);
  }
  const std::vector<int32_t> codes(runCount, 0);
  const std::span<const float> x(table.runX.data(), runCount);
  PRFPLT({.count = table.runCount, .x = x, .y = values, .secondCount = table.runCount, .y2 = sigmas, .codes = codes},
         {.xmin = x.front(),
          .xmax = x.back(),
          .optionBits = kOptions,
          .titles = session.captions,
          .xLabel = session.xLabel,
          .yLabel = session.yLabel});
}

}  // namespace varn::talvern
