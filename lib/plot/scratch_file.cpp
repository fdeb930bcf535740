// The scratch plot file: opened per plot, written by the drawing primitives.
#include "plot/scratch_file.h"

#include "plot/plot_device.h"
#include "util/freeun.h"
#include "util/units.h"

namespace varn {

void openScratchFile() {
  PlotDevice& dev = PLTDEV();
  dev.IPLTU = 10;
  FREEUN(dev.IPLTU);
  openOrAbort(dev.IPLTU, OpenSpec{"", FileStatus::Scratch, FileAction::ReadWrite, FileAccess::Sequential, 0});
  dev.IRECRD = 1;
}

void writeScratch(std::string_view line) { writeLineOrAbort(PLTDEV().IPLTU, line); }

}  // namespace varn
