// Hardcopy of one plot: the dialogue, the file and page headers, and the copy of the scratch plot.
#include "plot/plot_finish.h"

#include <optional>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "plot/plot_device.h"
#include "plot/scratch_plot.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/output_name.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

void checked(int status, const char* operation, int32_t unit) {
  if (status != 0) runtimeError(operation, status, unit);
}

// The typed name without its extension, left-adjusted: a folder part (up to the last "/") as typed,
// then the name cut to the 8 characters of the name field and ended at its first blank. Nothing
// when that name holds a period: such a name is refused without a word.
std::optional<std::string> epsNameAnswer() {
  std::string line;
  GETLIN("Enter file name for EPS file (1-8chars. no extension) ", line);
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::string_view typed = trimRight(std::string_view(line).substr(first));
  const std::size_t slash = typed.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::string name = fixedText(typed.substr(nameStart), 8);
  if (name.find('.') != std::string::npos) return std::nullopt;
  return std::string(typed.substr(0, nameStart)) + name.substr(0, name.find(' '));
}

// Asks for the title and the file name of the plot's EPS file.
void askEpsFile(PlotDevice& dev, HardcopyMemory& memory) {
  GETLIN("Enter title: ", memory.epsTitle);
  memory.pagesTaken = 1;
  memory.epsName.clear();
  while (memory.epsName.empty()) {
    const std::optional<std::string> answer = epsNameAnswer();
    if (!answer) continue;
    const std::string file = *answer + ".EPS";
    if (refusedOutputName(*answer, {file})) continue;
    memory.epsName = *answer;
    dev.hardcopyFile = file;
    if (fileExists(dev.hardcopyFile)) {
      std::string overwrite = "N";
      ASKSTR("File exists, overwrite? (Y,<N>)", 1, overwrite);
      UPCASE(overwrite);
      if (overwrite != "Y") memory.epsName.clear();
    }
  }
}

void writeHardcopy(const PlotDevice& dev, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) writeLineOrAbort(dev.hardcopyUnit, line);
}

// A new page in the hardcopy file (a new file for EPS), up to its header.
void beginPage(PlotDevice& dev, HardcopyMemory& memory) {
  memory.pagesTaken += 1;
  if (dev.hardcopy->filePerPlot()) askEpsFile(dev, memory);
  if (dev.hardcopyUnit == 0) {
    dev.hardcopyUnit = 50;
    FREEUN(dev.hardcopyUnit);
    openOrAbort(dev.hardcopyUnit,
                OpenSpec{dev.hardcopyFile, FileStatus::Replace, FileAction::ReadWrite, FileAccess::Sequential, 0});
  }
  writeHardcopy(dev, dev.hardcopy->plotHeader(memory.pagesTaken, memory.epsTitle));
}

}  // namespace

void PLTFIN() {
  PlotLayer& layer = plotLayer();
  PlotDevice& dev = layer.device;
  HardcopyMemory& memory = layer.hardcopy;
  dev.windowId = 0;
  if (!dev.hardcopy) return;

  recordScratch([&](std::string& out) { dev.hardcopy->endPlot(out); });
  if (hasScreen(dev)) {
    ASKSTR("Do you want hardcopy of this plot (Y,<N>)", 1, memory.lastAnswer);
    UPCASE(memory.lastAnswer);
  } else {
    memory.lastAnswer.assign(1, 'Y');  // not = "Y": GCC 12 gives a false -Wrestrict there
  }
  const bool taken = memory.lastAnswer == "Y";
  if (taken) {
    beginPage(dev, memory);
    checked(units().writeText(dev.hardcopyUnit, scratchLines()), "WRITE", dev.hardcopyUnit);
    writeHardcopy(dev, dev.hardcopy->plotTrailer());
  }
  scratchLines().clear();

  if (!taken) return;
  if (dev.hardcopy->filePerPlot()) {
    closeOrAbort(dev.hardcopyUnit);
    dev.hardcopyUnit = 0;
  } else {
    // A run that ends in any way later still leaves every page taken so far on disk.
    checked(units().flush(dev.hardcopyUnit), "FLUSH", dev.hardcopyUnit);
  }
}

}  // namespace varn
