// Screen windows and the scratch plot at the start of each plot; closing at the end of the run.
#include "plot/plot_windows.h"

#include "plot/pen.h"
#include "plot/plot_device.h"
#include "plot/scratch_plot.h"
#include "plot/screen_device.h"
#include "util/field_format.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

// The first eight plots each open a window of their own and keep its id in order. After that,
// windows are reused in turn: plot 9 reuses window 1 and plot 10 window 2, by (plotCount - 1) % 8
// + 1.
void beginScreenPlot(PlotDevice& dev, WindowMemory& windows) {
  ScreenDevice& screen = screenDevice();
  // Every window after the first is raised before a new one is opened or an old one reused.
  if (!windows.firstWindow) screen.showWindow(kShowRaised);
  windows.plotCount += 1;
  if (windows.plotCount <= kMaxPlotWindows) {
    dev.windowId = screen.open(dev.screenType);
    // A window id of 0 or less stops the program.
    if (dev.windowId <= 0) stop("Error: cannot set graphics mode", kExitFailure);
    writeLineOrAbort(kConsoleOut, fmt::write("(A,I2,A)", {" Plot number ", windows.plotCount, " is current"}));
    if (windows.firstWindow) {
      screen.showWindow(kShowRaised);
      windows.firstWindow = false;
    } else {
      screen.arrangeWindows(kArrangeCascade);
    }
    windows.ids[static_cast<std::size_t>(windows.plotCount - 1)] = dev.windowId;
  } else {
    const int32_t window = (windows.plotCount - 1) % kMaxPlotWindows + 1;
    writeLineOrAbort(kConsoleOut, fmt::write("(A,I2,A)", {" Plot number ", window, " will be replaced"}));
    screen.select(windows.ids[static_cast<std::size_t>(window - 1)]);
    screen.arrangeWindows(kArrangeCascade);
  }
  // Each plot starts from an erased window. The window is no longer kept above others when onTop
  // is 0.
  screen.erase();
  screen.setPrompting(false);
  if (dev.onTop == 0) screen.showWindow(kShowNotOnTop);
}

}  // namespace

void PLTBEG() {
  PlotLayer& layer = plotLayer();
  PlotDevice& dev = layer.device;
  if (hasScreen(dev)) beginScreenPlot(dev, layer.windows);
  dev.recording = false;
  if (dev.hardcopy) {
    // The hardcopy page size is taken from the form once per run, at the first plot.
    if (!layer.windows.pageSizeSet) {
      dev.deviceWidth = dev.hardcopy->page().width;
      dev.deviceHeight = dev.hardcopy->page().height;
      layer.windows.pageSizeSet = true;
    }
    startScratchPlot();
    recordScratch([&](std::string& out) { dev.hardcopy->beginPlot(out); });
  }
  // Every plot starts with pen 1, 1, 1.
  PLTPEN(1, 1, 1);
}

void PLTCLS() {
  PlotDevice& dev = PLTDEV();
  // Only a screen type starting with "/" has a window to close.
  if (dev.screenType.starts_with('/')) screenDevice().close();
  if (!dev.hardcopy || dev.hardcopyUnit == 0) return;
  // A form that ends its file (PostScript) closes it here; the HP-GL file stays open to the end.
  const std::vector<std::string> trailer = dev.hardcopy->fileTrailer();
  // An empty trailer means the form keeps its file open, so the unit is left as it is.
  if (trailer.empty()) return;
  for (const std::string& line : trailer) writeLineOrAbort(dev.hardcopyUnit, line);
  closeOrAbort(dev.hardcopyUnit);
  dev.hardcopyUnit = 0;
}

}  // namespace varn
