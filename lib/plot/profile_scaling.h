// The Y scaling of the profile plot: automatic limits from the data, and the state kept between plots.
#pragma once

#include <cstdint>
#include <span>

#include "plot/profile_thinning.h"

namespace varn {

// Limits, tick row and difference placement of a plot; kept from plot to plot and call to call.
struct ProfileScaling {
  float yLow = 0.0f, yHigh = 0.0f;  // Y limits of the plot
  float tickSpacing = 0.0f;         // spacing of the reflection tick rows
  float tickRowHeight = 0.0f;       // height of phase 1's tick row
  float differenceBase = 0.0f;      // base line of the difference curve
};

struct ProfilePlotState {
  ProfileScaling current;
  ProfileScaling saved;                           // after each automatic or revised scaling; tickSpacing unused
  float revisedYLow = 0.0f, revisedYHigh = 0.0f;  // limits the range dialogue hands back for a revised scaling
  float cursorX = 0.0f, cursorY = 0.0f;           // where the cursor was left
};

ProfilePlotState& profilePlotState();

// Back to the start-of-run state.
void resetProfilePlotState();

// What the automatic scaling looks at.
struct ScalingInput {
  std::span<const float> y;      // first curve
  std::span<const float> y2;     // second curve; empty when there is none (error bars included)
  IndexRange shown;              // first curve's points in range
  IndexRange shown2;             // second curve's points in range
  IndexRange difference;         // points of the difference curve
  bool differenceCurve = false;  // second count below 0, without error bars
  int32_t phases = 0;            // tick rows to reserve (0 without reflection rows)
  bool tickRows = false;         // reflection tick rows wanted
};

// Limits over the shown points (second curve values and differences only where the second curve is
// positive), room below the curves for the tick rows and the difference curve; values that are not
// finite are skipped. The tick row and difference places that this plot does not need keep their
// values from previous.
ProfileScaling automaticScaling(const ScalingInput& in, const ProfileScaling& previous);

}  // namespace varn
