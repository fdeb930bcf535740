// PLTFRM: the page of a plot with its caption lines, frame and axis labels.
#pragma once

#include <array>
#include <string>

namespace varn {

inline constexpr std::size_t kCaptionLength = 66;
// The frame's size in page units; the axes place their ticks on it.
inline constexpr float kFrameWidth = 12.5f;
inline constexpr float kFrameHeight = 7.5f;
inline constexpr std::size_t kAxisLabelLength = 20;

// titles the three caption lines (66 characters each), xLabel and yLabel 20 characters each;
// shorter texts are taken as padded with blanks.
void PLTFRM(const std::array<std::string, 3>& titles, const std::string& xLabel, const std::string& yLabel);

}  // namespace varn
