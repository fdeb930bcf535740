// The scratch plot: started per plot, written by the drawing primitives.
#include "plot/scratch_plot.h"

#include <sys/mman.h>

#include <cstdint>

namespace varn {

namespace {

// Room for a long plot from the start: only the memory written is ever taken, and the lines are
// never copied to a larger buffer on the way.
constexpr std::size_t kScratchReserve = std::size_t{64} << 20;

// A high-resolution plot writes megabytes of lines: asked for in large pages, that memory is taken in
// a few steps instead of thousands. Only advice; where large pages are not offered nothing changes.
void adviseLargePages(std::string& lines) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(lines.data());
  const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = (start + lines.capacity()) & ~(kLargePage - 1);
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace

void startScratchPlot() {
  PlotLayer& layer = plotLayer();
  layer.scratchLines.clear();
  if (layer.scratchLines.capacity() < kScratchReserve) {
    layer.scratchLines.reserve(kScratchReserve);
    adviseLargePages(layer.scratchLines);
  }
  layer.device.recording = true;
}

void writeScratch(std::string_view text) {
  recordScratch([&](std::string& out) { appendHardcopyLine(out, text); });
}

}  // namespace varn
