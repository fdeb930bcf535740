// MORVITE's plot settings commands: the toggles, compression ratio, scale ranges and their listing.
#pragma once

#include <cstdint>
#include <string_view>

#include "morvite_session.h"

namespace varn::morvite {

// C, E, I and S: flips the setting and says its new state. False for any other letter.
bool toggleSetting(char letter, PlotSettings& settings);

// T: d-spacing or the bank's own unit on the X axis; erases scale ranges that were set.
void switchXAxis(PlotSettings& settings, std::string_view histogramType);

// K: the compression ratio, asked with the command's type-ahead mode and kept within 1 to 99.
void askCompression(PlotSettings& settings, int32_t mode);

// V: erases the scale ranges and asks for up to five new ones.
void enterScaleRanges(PlotSettings& settings);

// L: the compression ratio, the state of every toggle and the scale ranges.
void listSettings(const PlotSettings& settings, std::string_view histogramType);

}  // namespace varn::morvite
