// Text on the screen and in the hardcopy form chosen.
#include "plot/plot_text.h"

#include "plot/plot_device.h"
#include "plot/primitives.h"
#include "plot/scratch_file.h"
#include "plot/screen_device.h"

namespace varn {

namespace {

constexpr int32_t kScreenTextWidth = 1;
constexpr int32_t kScreenFont = 2;

}  // namespace

void PLTTXT(float X, float Y, float SIZE, float ANGLE, std::string_view TEXT) {
  const PlotDevice& dev = PLTDEV();
  if (hasScreen(dev)) {
    ScreenDevice& screen = screenDevice();
    const float height = SIZE * 72.0f / screen.pageHeight();
    screen.setLineWidth(kScreenTextWidth);
    screen.setFont(kScreenFont);
    screen.setCharacterHeight(height);
    screen.text(X, Y, ANGLE, TEXT);
  }
  PLTMOV(X, Y);
  if (isRecording(dev)) {
    recordScratch([&](std::string& out) { dev.hardcopy->text(out, SIZE, ANGLE, TEXT, dev.hardcopyWidth); });
  }
}

}  // namespace varn
