// The screen and hardcopy option dialogue.
#include "plot/graphics_options.h"

#include <array>
#include <string>

#include "input/dialogue.h"
#include "plot/plot_device.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr std::array<std::string_view, 6> kScreenOptionList{
    " Graphics screen option:",
    "  A    black on white graphics always on top",
    "  B    white on black graphics always on top",
    "  C    black on white graphics not on top",
    "  D    white on black graphics not on top",
    "  Z    No screen graphics; only hardcopy",
};

constexpr std::array<std::string_view, 6> kHardcopyOptionList{
    " High resolution hardcopy device:",
    "  A    HP Laserjet printer",
    "  B    PostScript printer",
    "  C    EPS PostScript file",
    "  D    Color PostScript printer",
    "  E    Color EPS PostScript file",
};

template <std::size_t N>
void writeLines(const std::array<std::string_view, N>& lines) {
  for (std::string_view line : lines) writeLineOrAbort(kConsoleOut, line);
}

// Compared as 8-character texts: from "A" up to "D" (longer texts in between included), or "Z".
bool acceptedScreenOption(const std::string& scrdev) {
  return (scrdev >= fixedText("A", 8) && scrdev <= fixedText("D", 8)) || scrdev == fixedText("Z", 8);
}

std::string screenDeviceFor(const std::string& answer) {
  if (equalFixed(answer, "A") || equalFixed(answer, "C")) return fixedText("/GW", 8);
  if (equalFixed(answer, "B") || equalFixed(answer, "D")) return fixedText("/CGW", 8);
  return answer;
}

}  // namespace

void GRFOPT(std::string_view NAME) {
  PlotLayer& layer = plotLayer();
  OptionMemory& memory = layer.options;
  PlotDevice& dev = layer.device;
  if (memory.done) return;

  dev.SCRDEV = std::string(8, ' ');
  while (!acceptedScreenOption(dev.SCRDEV)) {
    ASKSTR("Enter graphic screen option (<?>,A,B,C,D,Z)", 1, dev.SCRDEV);
    UPCASE(dev.SCRDEV);
    if (!acceptedScreenOption(dev.SCRDEV)) writeLines(kScreenOptionList);
    dev.IPLTID = 0;
  }
  dev.ONTOP = (equalFixed(dev.SCRDEV, "C") || equalFixed(dev.SCRDEV, "D")) ? 0 : 1;
  dev.SCRDEV = screenDeviceFor(dev.SCRDEV);

  if (hasScreen(dev)) {
    memory.save = "N";
    ASKSTR("Do you want to save graphics output (Y,<N>)?", 1, memory.save);
    UPCASE(memory.save);
  } else {
    memory.save = "Y";
  }

  dev.HCOPT = " ";
  if (memory.save == "Y") {
    while (!(dev.HCOPT >= "A" && dev.HCOPT <= "E")) {
      ASKSTR("Enter hardcopy option (<?>,A,B,C,D,E)", 1, dev.HCOPT);
      UPCASE(dev.HCOPT);
      if (!(dev.HCOPT >= "A" && dev.HCOPT <= "E")) writeLines(kHardcopyOptionList);
    }
    if (dev.HCOPT == "A") memory.extension = ".HGL";
    if (dev.HCOPT == "B" || dev.HCOPT == "D") memory.extension = ".PS ";
    // The file is named without the extension's trailing blank; EPS files are named per plot.
    dev.HCFILE = std::string(trimRight(NAME)) + std::string(trimRight(memory.extension));
  }
  memory.done = true;
}

}  // namespace varn
