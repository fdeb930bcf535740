// The scratch plot file PLOTFL.TMP that holds the hardcopy commands of the plot being drawn.
#pragma once

#include <string_view>

namespace varn {

inline constexpr const char* kScratchPlotFile = "PLOTFL.TMP";

// Opens a fresh scratch file on the first free unit from 11 and starts recording.
void openScratchFile();

// Writes a line to the scratch file whether or not recording is on, already in the form the
// hardcopy file takes (cut to 255 characters, no trailing blanks, never empty; a line end inside
// the text starts a new line), so that the hardcopy copies the file as it is.
void writeScratch(std::string_view text);

}  // namespace varn
