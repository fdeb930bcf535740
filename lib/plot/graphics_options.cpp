// The screen and hardcopy option dialogue.
#include "plot/graphics_options.h"

#include <array>
#include <string>

#include "expfile/experiment_files.h"
#include "input/dialogue.h"
#include "plot/plot_device.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

// Printed only after an answer that is not accepted, so '?' or any bad letter shows the list.
constexpr std::array<std::string_view, 6> kScreenOptionList{
    " Graphics screen option:",
    "  A    black on white graphics always on top",
    "  B    white on black graphics always on top",
    "  C    black on white graphics not on top",
    "  D    white on black graphics not on top",
    "  Z    No screen graphics; only hardcopy",
};

constexpr std::array<std::string_view, 6> kHardcopyOptionList{
    " High resolution hardcopy device:", "  A    HP Laserjet printer",      "  B    PostScript printer",
    "  C    EPS PostScript file",        "  D    Color PostScript printer", "  E    Color EPS PostScript file",
};

template <std::size_t N>
void writeLines(const std::array<std::string_view, N>& lines) {
  for (std::string_view line : lines) writeLineOrAbort(kConsoleOut, line);
}

// Compared as 8-character texts: from "A" up to "D" (longer texts in between included), or "Z".
bool acceptedScreenOption(const std::string& answer) {
  // The blank start value sorts below the padded "A", so it is never accepted.
  return (answer >= fixedText("A", 8) && answer <= fixedText("D", 8)) || answer == fixedText("Z", 8);
}

// A and C give one device name, B and D another. Z is kept unchanged.
std::string screenDeviceFor(const std::string& answer) {
  if (equalFixed(answer, "A") || equalFixed(answer, "C")) return fixedText("/GW", 8);
  if (equalFixed(answer, "B") || equalFixed(answer, "D")) return fixedText("/CGW", 8);
  return answer;
}

}  // namespace

void GRFOPT(std::string_view stem) {
  PlotLayer& layer = plotLayer();
  OptionMemory& memory = layer.options;
  PlotDevice& dev = layer.device;
  // The options are asked once per run: the done flag, set at the end, makes every later call
  // return before any question.
  if (memory.done) return;

  // Eight blanks are not accepted, so the screen question is asked at least once.
  dev.screenType = std::string(8, ' ');
  while (!acceptedScreenOption(dev.screenType)) {
    ASKSTR("Enter graphic screen option (<?>,A,B,C,D,Z)", 1, dev.screenType);
    UPCASE(dev.screenType);
    if (!acceptedScreenOption(dev.screenType)) writeLines(kScreenOptionList);
    dev.windowId = 0;
  }
  // C and D are the not-on-top choices. onTop must be read from the letter before the next line
  // replaces the letter with a device name.
  dev.onTop = (equalFixed(dev.screenType, "C") || equalFixed(dev.screenType, "D")) ? 0 : 1;
  dev.screenType = screenDeviceFor(dev.screenType);

  // Without a screen (Z), saving is forced to Y, so the run still has some graphics output.
  if (hasScreen(dev)) {
    memory.save = "N";
    ASKSTR("Do you want to save graphics output (Y,<N>)?", 1, memory.save);
    UPCASE(memory.save);
  } else {
    memory.save = "Y";
  }

  // Cleared first, so that an answer of N leaves no hardcopy form chosen.
  dev.hardcopy = nullptr;
  if (memory.save == "Y") {
    std::string option = " ";  // one letter
    // A blank sorts below "A", so the question is asked at least once. Only an answer from A to E
    // leaves the loop.
    while (!(option >= "A" && option <= "E")) {
      ASKSTR("Enter hardcopy option (<?>,A,B,C,D,E)", 1, option);
      UPCASE(option);
      if (!(option >= "A" && option <= "E")) writeLines(kHardcopyOptionList);
    }
    // hardcopyWriter returns a writer for each letter from A to E, so dev.hardcopy is set before
    // it is used on the next line.
    dev.hardcopy = hardcopyWriter(option);
    // EPS files are named per plot.
    dev.hardcopyFile = hardcopyFileName(trimRight(stem), dev.hardcopy->fileExtension());
  }
  memory.done = true;
}

}  // namespace varn
