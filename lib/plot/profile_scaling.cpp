// Automatic Y limits of the profile plot and the scaling state that outlives a plot.
#include "plot/profile_scaling.h"

#include <algorithm>
#include <cmath>

#include "util/run_state.h"

namespace varn {

namespace {

// Min and max of the finite values given to it.
struct Extent {
  bool any = false;
  float low = 0.0f, high = 0.0f;
  void take(float value) {
    if (!std::isfinite(value)) return;
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  }
};

}  // namespace

ProfilePlotState& profilePlotState() {
  static ProfilePlotState state;
  return state;
}

void resetProfilePlotState() { profilePlotState() = ProfilePlotState{}; }

namespace {
[[maybe_unused]] const bool registered = registerRunState("profile scaling", resetProfilePlotState);
}  // namespace

ProfileScaling automaticScaling(const ScalingInput& in, const ProfileScaling& previous) {
  Extent limits;
  for (int32_t i = in.shown.first; i <= in.shown.last; ++i) limits.take(in.y[static_cast<std::size_t>(i)]);
  if (!in.y2.empty()) {
    for (int32_t j = in.shown2.first; j <= in.shown2.last; ++j) {
      const float value = in.y2[static_cast<std::size_t>(j)];
      if (value > 0.0f) limits.take(value);
    }
  }
  // The difference range starts at 0 and is set by the first difference met while it is still 0.
  // Only points where the second curve is positive count, as for its own limits.
  float differenceLow = 0.0f, differenceHigh = 0.0f;
  for (int32_t j = in.difference.first; in.differenceCurve && j <= in.difference.last; ++j) {
    const float second = in.y2[static_cast<std::size_t>(j)];
    if (!(second > 0.0f)) continue;
    const float difference = in.y[static_cast<std::size_t>(j)] - second;
    if (!std::isfinite(difference)) continue;
    if (differenceLow == 0.0f && differenceHigh == 0.0f) {
      differenceLow = differenceHigh = difference;
    } else {
      differenceLow = std::min(differenceLow, difference);
      differenceHigh = std::max(differenceHigh, difference);
    }
  }

  ProfileScaling s = previous;
  s.yLow = limits.low;
  s.yHigh = limits.high;
  s.tickSpacing = (s.yHigh - s.yLow) / 40.0f;
  if (in.tickRows) {
    s.tickRowHeight = s.yLow - static_cast<float>(in.phases) * s.tickSpacing;
    s.yLow = s.tickRowHeight - s.tickSpacing;
  }
  if (in.differenceCurve) {
    s.differenceBase = s.yLow - differenceHigh;
    s.yLow = s.differenceBase + differenceLow - 2.0f * s.tickSpacing;
  }
  if (s.yLow >= s.yHigh) s.yHigh = s.yLow + 1.0f;
  return s;
}

}  // namespace varn
