// The scratch plot: started per plot, written by the drawing primitives.
#include "plot/scratch_plot.h"

namespace varn {

namespace {

// Room for a long plot from the start: only the memory written is ever taken, and the lines are
// never copied to a larger buffer on the way.
constexpr std::size_t kScratchReserve = std::size_t{64} << 20;

}  // namespace

void startScratchPlot() {
  PlotLayer& layer = plotLayer();
  layer.scratchLines.clear();
  layer.scratchLines.reserve(kScratchReserve);
  layer.device.recording = true;
}

void writeScratch(std::string_view text) {
  recordScratch([&](std::string& out) { appendHardcopyLine(out, text); });
}

}  // namespace varn
