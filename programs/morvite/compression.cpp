// Channel grouping for the plot and its report line.
#include "compression.h"

#include <algorithm>
#include <cmath>

#include "plot/background_functions.h"
#include "powder/histogram_kind.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::morvite {

void COMPRS(std::string_view histogramType, int32_t pointCount, std::span<const float> intensities,
            std::span<const float> positions, int32_t& groupCount, std::span<float> groupIntensities,
            std::span<float> groupPositions) {
  const int32_t channelsPerGroup = groupCount > 0 ? std::max((pointCount - 1) / groupCount + 1, 1) : 1;
  const bool timeOfFlight = histogramKind(histogramType) == HistogramKind::TimeOfFlight;
  int32_t groups = 0;
  // Each channel's step reaches to the next channel, so the bank's last channel is never grouped.
  for (int32_t first = 1; first + channelsPerGroup - 1 <= pointCount - 1; first += channelsPerGroup) {
    float span = 0.0f;
    float sum = 0.0f;
    for (int32_t k = first; k <= first + channelsPerGroup - 1; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      const float step = positions[i + 1] - positions[i];
      span += step;
      sum += timeOfFlight ? intensities[i] * std::abs(step) : intensities[i];
    }
    const auto g = static_cast<std::size_t>(groups);
    groupPositions[g] = positions[static_cast<std::size_t>(first - 1)] + 0.5f * span;
    if (!timeOfFlight) {
      groupIntensities[g] = sum / static_cast<float>(channelsPerGroup);
    } else {
      // Channels of no width (positions outside the bin scheme) give no intensity rather than NaN.
      groupIntensities[g] = span != 0.0f ? sum / std::abs(span) : 0.0f;
    }
    ++groups;
  }
  groupCount = groups;
  writeLineOrAbort(kConsoleOut, fmt::write("(' Data compressed to ',I5,' channels by grouping ',I2,' together')",
                                           {groupCount, channelsPerGroup}));
}

}  // namespace varn::morvite
