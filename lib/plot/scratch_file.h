// The scratch plot file PLOTFL.TMP that holds the hardcopy commands of the plot being drawn.
#pragma once

#include <string_view>

namespace varn {

inline constexpr const char* kScratchPlotFile = "PLOTFL.TMP";

// Opens a fresh scratch file on the first free unit from 11 and starts recording.
void openScratchFile();

// Writes a line to the scratch file whether or not recording is on.
void writeScratch(std::string_view line);

}  // namespace varn
