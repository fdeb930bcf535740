// The scratch plot file: opened per plot, written by the drawing primitives.
#include "plot/scratch_file.h"

#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

void openScratchFile() {
  PlotLayer& layer = plotLayer();
  PlotDevice& dev = layer.device;
  // FREEUN is handed the starting unit 10 and leaves the unit the scratch file is opened on.
  dev.scratchUnit = 10;
  FREEUN(dev.scratchUnit);
  openOrAbort(dev.scratchUnit, OpenSpec{"", FileStatus::Scratch, FileAction::ReadWrite, FileAccess::Sequential, 0});
  // Lines still pending from an earlier plot are dropped, so they never reach the new file.
  layer.scratchPending.clear();
  dev.recording = true;
}

void flushScratch() {
  PlotLayer& layer = plotLayer();
  if (layer.scratchPending.empty()) return;
  const int32_t unit = layer.device.scratchUnit;
  const int ios = units().writeText(unit, layer.scratchPending);
  // The pending lines are dropped even when the write fails, before the error is reported.
  layer.scratchPending.clear();
  if (ios != 0) runtimeError("WRITE", ios, unit);
}

void writeScratch(std::string_view text) {
  // This goes through recordScratch without checking the recording switch, so the line is kept
  // while PLTSAV has paused recording.
  recordScratch([&](std::string& out) { appendHardcopyLine(out, text); });
}

}  // namespace varn
