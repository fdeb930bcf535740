// Screen windows and the scratch file at the start of each plot; closing at the end of the run.
#include "plot/plot_windows.h"

#include "plot/hardcopy_headers.h"
#include "plot/pen.h"
#include "plot/plot_device.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"
#include "util/field_format.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

void beginScreenPlot(PlotDevice& dev, WindowMemory& windows) {
  ScreenDevice& screen = screenDevice();
  if (!windows.firstWindow) screen.showWindow(kShowRaised);
  windows.plotCount += 1;
  if (windows.plotCount <= kMaxPlotWindows) {
    dev.IPLTID = screen.open(dev.SCRDEV);
    if (dev.IPLTID <= 0) stop("Error: cannot set graphics mode", kExitFailure);
    writeLineOrAbort(kConsoleOut, fmt::write("(A,I2,A)", {" Plot number ", windows.plotCount, " is current"}));
    if (windows.firstWindow) {
      screen.showWindow(kShowRaised);
      windows.firstWindow = false;
    } else {
      screen.arrangeWindows(kArrangeCascade);
    }
    windows.ids[static_cast<std::size_t>(windows.plotCount - 1)] = dev.IPLTID;
  } else {
    const int32_t window = (windows.plotCount - 1) % kMaxPlotWindows + 1;
    writeLineOrAbort(kConsoleOut, fmt::write("(A,I2,A)", {" Plot number ", window, " will be replaced"}));
    screen.select(windows.ids[static_cast<std::size_t>(window - 1)]);
    screen.arrangeWindows(kArrangeCascade);
  }
  screen.erase();
  screen.setPrompting(false);
  if (dev.ONTOP == 0) screen.showWindow(kShowNotOnTop);
}

}  // namespace

void PLTBEG() {
  PlotLayer& layer = plotLayer();
  PlotDevice& dev = layer.device;
  if (hasScreen(dev)) beginScreenPlot(dev, layer.windows);
  dev.IRECRD = 0;
  if (dev.HCOPT != " ") {
    if (!layer.windows.pageSizeSet) {
      dev.PAGEW = isHpgl(dev) ? 10364 : 3299;
      dev.PAGEH = isHpgl(dev) ? 7961 : 2549;
      layer.windows.pageSizeSet = true;
    }
    openScratchFile();
    if (isHpgl(dev)) writeScratch(kHpglScratchStart);
  }
  PLTPEN(1, 1, 1);
}

void PLTCLS() {
  PlotDevice& dev = PLTDEV();
  if (dev.SCRDEV.starts_with('/')) screenDevice().close();
  if ((dev.HCOPT == "B" || dev.HCOPT == "D") && dev.IHCU != 0) {
    writeLineOrAbort(dev.IHCU, kPostScriptTrailer);
    closeOrAbort(dev.IHCU);
    dev.IHCU = 0;
  }
}

}  // namespace varn

