// The pen: wrap-around of style and colour, and the screen's colours and widths.
#include "plot/pen.h"

#include <array>

#include "plot/scratch_plot.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

// The screen colour index of each pen colour.
constexpr std::array<int32_t, 7> kScreenColours{1, 2, 4, 3, 7, 6, 5};
constexpr int32_t kLineStyles = 5;

constexpr int32_t kWideScreen = 4;
constexpr int32_t kThinScreen = 2;

// Values from 1 up wrap around the table; 0 and below (not meant to be passed) take the first entry.
int32_t wrap(int32_t value, int32_t count) {
  if (value < 1) return 1;
  return (value - 1) % count + 1;
}

}  // namespace

Pen reducePen(int32_t style, int32_t wide, int32_t colour) {
  return Pen{wrap(style, kLineStyles), wide != 0, wrap(colour, static_cast<int32_t>(kScreenColours.size()))};
}

int32_t screenColourIndex(int32_t colour) { return kScreenColours[static_cast<std::size_t>(colour - 1)]; }

void PLTPEN(int32_t style, int32_t wide, int32_t colour) {
  const Pen pen = reducePen(style, wide, colour);
  PlotLayer& layer = plotLayer();
  const PlotDevice& dev = layer.device;
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    screen.setLineStyle(pen.style);
    screen.setColourIndex(screenColourIndex(pen.colour));
    screen.setLineWidth(pen.wide ? kWideScreen : kThinScreen);
  }
  if (isRecording(dev)) recordScratch([&](std::string& out) { dev.hardcopy->pen(out, layer.pen, pen); });
}

}  // namespace varn
