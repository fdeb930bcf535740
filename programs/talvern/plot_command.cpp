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
  const auto nrun = static_cast<std::size_t>(table.NRUN);
  assignFixed(session.CAPTION[1], "     Parameter name: " + session.currentName());

  std::vector<float> values(nrun);
  std::vector<float> sigmas(nrun);
  for (int32_t run = 1; run <= table.NRUN; ++run) {
    values[static_cast<std::size_t>(run - 1)] = table.value(run, session.IPAR);
    sigmas[static_cast<std::size_t>(run - 1)] = table.sigma(run, session.IPAR);
  }
  const std::vector<int32_t> codes(nrun, 0);
  const std::span<const float> x(table.XRUN.data(), nrun);
  PRFPLT({.count = table.NRUN, .x = x, .y = values, .secondCount = table.NRUN, .y2 = sigmas, .codes = codes},
         {.xmin = x.front(),
          .xmax = x.back(),
          .optionBits = kOptions,
          .titles = session.CAPTION,
          .xLabel = session.XLABEL,
          .yLabel = session.YLABEL});
}

}  // namespace varn::talvern
