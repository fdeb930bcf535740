// PLTRNG: the question for the next plot's X range and the kind of Y scaling.
#pragma once

namespace varn {

// defaultLow, defaultHigh: the default range ("0 0"). xLow, xHigh: the current range on entry, the next one on return;
// xLow = xHigh when the user wants no further plot. scaling: 'A' automatic, 'S' same, 'R' revised with
// newYLow, newYHigh the new limits (yLow, yHigh their defaults), ' ' for no further plot.
void PLTRNG(float defaultLow, float defaultHigh, char& scaling, float& xLow, float& xHigh, float yLow, float yHigh,
            float& newYLow, float& newYHigh);

}  // namespace varn
