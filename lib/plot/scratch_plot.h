// The scratch plot: the hardcopy commands of the plot being drawn, held in memory until PLTFIN takes
// them into the hardcopy file or drops them, so that a run stopped in the middle of a plot leaves only
// whole pages. Private to the run: no file of a user's, and no other run plotting in the same folder,
// is ever touched.
#pragma once

#include <string>
#include <string_view>

#include "plot/plot_device.h"

namespace varn {

// Starts an empty scratch plot and starts recording.
void startScratchPlot();

// The scratch plot's lines so far, each ended by '\n', already in the form the hardcopy file takes.
inline std::string& scratchLines() { return plotLayer().scratchLines; }

// Lets `write` append whole lines to the scratch plot.
template <typename Write>
void recordScratch(Write write) {
  write(scratchLines());
}

// Writes a line to the scratch plot whether or not recording is on, in the form the hardcopy file
// takes (see appendHardcopyLine).
void writeScratch(std::string_view text);

}  // namespace varn
