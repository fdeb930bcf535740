// The scratch plot file that holds the hardcopy commands of the plot being drawn: private to the run,
// so that a user's file or another run plotting in the same folder is never touched.
#pragma once

#include <string_view>

namespace varn {

// Opens a fresh scratch file on the first free unit from 11 and starts recording.
void openScratchFile();

// Writes a line to the scratch file whether or not recording is on, already in the form the
// hardcopy file takes (cut to 255 characters, no trailing blanks, never empty; a line end inside
// the text starts a new line), so that the hardcopy copies the file as it is.
void writeScratch(std::string_view text);

}  // namespace varn
