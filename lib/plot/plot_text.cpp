// Text on the screen and in the hardcopy form chosen.
#include "plot/plot_text.h"

#include "plot/plot_device.h"
#include "plot/primitives.h"
#include "plot/scratch_plot.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

constexpr int32_t kScreenTextWidth = 1;
constexpr int32_t kScreenFont = 2;

}  // namespace

void PLTTXT(float x, float y, float size, float angle, std::string_view text) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    // The screen's character height is the page-unit size times 72, divided by the screen's page
    // height.
    const float height = size * 72.0f / screen.pageHeight();
    screen.setLineWidth(kScreenTextWidth);
    screen.setFont(kScreenFont);
    screen.setCharacterHeight(height);
    screen.text(x, y, angle, text);
  }
  // The pen is moved to the text point even without a screen, before the hardcopy text is
  // recorded. The hardcopy text is sized against the hardcopy page width.
  PLTMOV(x, y);
  if (isRecording(dev)) {
    recordScratch([&](std::string& out) { dev.hardcopy->text(out, size, angle, text, dev.hardcopyWidth); });
  }
}

}  // namespace varn
