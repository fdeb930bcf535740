// PRFPLT: the profile plot with its second curve, difference, error bars, reflection rows, cursor
// read-out and the range dialogue that redraws it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "plot/point_codes.h"

namespace varn {

// Bits of the option word.
inline constexpr int32_t kFirstCurveAsLine = 1;
inline constexpr int32_t kAskRangeFirst = 2;
inline constexpr int32_t kPlusMarkers = 4;
inline constexpr int32_t kCursorReadout = 8;
inline constexpr int32_t kHorizontalErrorBars = 16;
inline constexpr int32_t kVerticalErrorBars = 32;

// What the profile plot draws: a first curve, and a second curve or the first curve's error bars.
struct ProfileCurves {
  int32_t count = 0;  // points of the first curve
  std::span<const float> x{}, y{};
  // Points of the second curve; negative also draws the difference y - y2.
  int32_t secondCount = 0;
  std::span<const float> x2{}, y2{};  // the second curve, or the error bars of the first
  std::span<const int32_t> codes{};   // each first-curve point's code: the reflection rows it is marked in
};

// How the profile plot is drawn.
struct ProfilePlotOptions {
  float xmin = 0.0f, xmax = 0.0f;  // the X range; the data range when xmin >= xmax
  int32_t optionBits = 0;          // kFirstCurveAsLine, kAskRangeFirst, ...
  std::array<std::string, 3> titles{};
  std::string xLabel{}, yLabel{};
  int32_t reflectionRows = 0;   // the tick rows of phases 1-9 to draw (bit values 4 to 1024)
  bool highResolution = false;  // up to 90000 points per curve instead of 5000
};

// Plots the curves over the X range and runs the range dialogue that redraws them; returns when the
// user asks for no further plot.
void PRFPLT(const ProfileCurves& curves, const ProfilePlotOptions& options);

// The highest phase whose tick row the reflection rows ask for, 0 when none.
int32_t highestPhase(int32_t reflectionRows);

}  // namespace varn
