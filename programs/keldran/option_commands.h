// The plot option commands: toggles, the X axis switch (T), scale ranges (V) and the option listing.
#pragma once

#include <string_view>

#include "keldran_session.h"

namespace varn::keldran {

// Flips the option of a toggle letter (B, C, D, E, I, M, O, S, W) and reports its new state.
// False for any other letter.
bool toggleOption(char letter, PlotOptions& options);

// T: switches between d-spacing and the histogram's own unit (by the third letter of histogramType).
void switchXAxis(PlotOptions& options, std::string_view histogramType);

// V: erases the scale ranges and asks up to four new ones.
void enterScaleRanges(PlotOptions& options);

// The option lines of L, with the scale ranges when there are some.
void listOptions(const PlotOptions& options, std::string_view histogramType);

}  // namespace varn::keldran
