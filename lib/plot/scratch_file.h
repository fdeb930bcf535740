// The scratch plot file that holds the hardcopy commands of the plot being drawn: private to the run,
// so that a user's file or another run plotting in the same folder is never touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "plot/plot_device.h"

namespace varn {

// Opens a fresh scratch file on the first free unit from 11 and starts recording.
void openScratchFile();

// Hands the lines still pending to the scratch file; a failed write ends the program with the
// run-time error report.
void flushScratch();

// Lets `write` append whole lines to the scratch file's pending lines, which go to the file in large
// pieces: a plot is hundreds of thousands of short lines.
template <typename Write>
void recordScratch(Write write) {
  constexpr std::size_t kPendingLimit = std::size_t{1} << 20;
  std::string& pending = plotLayer().scratchPending;
  write(pending);
  if (pending.size() >= kPendingLimit) flushScratch();
}

// Writes a line to the scratch file whether or not recording is on, in the form the hardcopy file
// takes (see appendHardcopyLine), so that the hardcopy copies the file as it is.
void writeScratch(std::string_view text);

}  // namespace varn
