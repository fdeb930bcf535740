// Channel grouping for the plot and its report line.
#include "compression.h"

#include <algorithm>
#include <cmath>

#include "plot/background_functions.h"
#include "util/field_format.h"
#include "util/units.h"
#include "powder/histogram_kind.h"

namespace varn::morvite {

void COMPRS(std::string_view HTYPE, int32_t NPTS, std::span<const float> Y, std::span<const float> X, int32_t& NC,
            std::span<float> YC, std::span<float> XC) {
  const int32_t M = NC > 0 ? std::max((NPTS - 1) / NC + 1, 1) : 1;
  const bool timeOfFlight = histogramKind(HTYPE) == HistogramKind::TimeOfFlight;
  int32_t groups = 0;
  // Each channel's step reaches to the next channel, so the bank's last channel is never grouped.
  for (int32_t first = 1; first + M - 1 <= NPTS - 1; first += M) {
    float span = 0.0f;
    float sum = 0.0f;
    for (int32_t k = first; k <= first + M - 1; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      const float step = X[i + 1] - X[i];
      span += step;
      sum += timeOfFlight ? Y[i] * std::abs(step) : Y[i];
    }
    const auto g = static_cast<std::size_t>(groups);
    XC[g] = X[static_cast<std::size_t>(first - 1)] + 0.5f * span;
    if (!timeOfFlight) {
      YC[g] = sum / static_cast<float>(M);
    } else {
      // Channels of no width (positions outside the bin scheme) give no intensity rather than NaN.
      YC[g] = span != 0.0f ? sum / std::abs(span) : 0.0f;
    }
    ++groups;
  }
  NC = groups;
  writeLineOrAbort(kConsoleOut,
                   fmt::write("(' Data compressed to ',I5,' channels by grouping ',I2,' together')", {NC, M}));
}

}  // namespace varn::morvite
