// Hardcopy of one plot: the dialogue, the file and page headers, and the copy of the scratch file.
#include "plot/plot_finish.h"

#include <optional>
#include <string>

#include "input/dialogue.h"
#include "plot/hardcopy_headers.h"
#include "plot/plot_device.h"
#include "plot/scratch_file.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/output_name.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

void checked(int ios, const char* operation, int32_t unit) {
  if (ios != 0) runtimeError(operation, ios, unit);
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
  GETLIN("Enter title: ", memory.EPSTTL);
  memory.NHCPAG = 1;
  memory.EPSNAM.clear();
  while (memory.EPSNAM.empty()) {
    const std::optional<std::string> answer = epsNameAnswer();
    if (!answer) continue;
    const std::string file = *answer + ".EPS";
    if (refusedOutputName(*answer, {file})) continue;
    memory.EPSNAM = *answer;
    dev.HCFILE = file;
    if (fileExists(dev.HCFILE)) {
      std::string overwrite = "N";
      ASKSTR("File exists, overwrite? (Y,<N>)", 1, overwrite);
      UPCASE(overwrite);
      if (overwrite != "Y") memory.EPSNAM.clear();
    }
  }
}

void writeHardcopy(const PlotDevice& dev, std::string_view line) { writeLineOrAbort(dev.IHCU, line); }

void writeHeaders(const PlotDevice& dev, const HardcopyMemory& memory) {
  if (isHpgl(dev)) {
    writeHardcopy(dev, kHpglPlotStart);
    return;
  }
  if (memory.NHCPAG == 1) {
    for (const std::string& line : isEps(dev) ? epsFileHeader(memory.EPSTTL) : postScriptFileHeader())
      writeHardcopy(dev, line);
  }
  if (!isEps(dev)) {
    for (const std::string& line : postScriptPageHeader(memory.NHCPAG)) writeHardcopy(dev, line);
  }
}

// Appends the scratch file as it is: its lines went in in the hardcopy's form.
void copyScratch(const PlotDevice& dev) {
  checked(units().rewind(dev.IPLTU), "REWIND", dev.IPLTU);
  std::string block;
  int ios = 0;
  while ((ios = units().readBlock(dev.IPLTU, block)) == 0) checked(units().writeText(dev.IHCU, block), "WRITE", dev.IHCU);
  if (ios != kIosEnd) runtimeError("READ", ios, dev.IPLTU);
}

void takeIntoHardcopy(PlotDevice& dev, HardcopyMemory& memory) {
  memory.NHCPAG += 1;
  if (isEps(dev)) askEpsFile(dev, memory);
  if (dev.IHCU == 0) {
    dev.IHCU = 50;
    FREEUN(dev.IHCU);
    openOrAbort(dev.IHCU, OpenSpec{dev.HCFILE, FileStatus::Replace, FileAction::ReadWrite, FileAccess::Sequential, 0});
  }
  writeHeaders(dev, memory);
  copyScratch(dev);
  if (isHpgl(dev)) writeHardcopy(dev, kHpglPrinterReset);
}

}  // namespace

void PLTFIN() {
  PlotLayer& layer = plotLayer();
  PlotDevice& dev = layer.device;
  HardcopyMemory& memory = layer.hardcopy;
  dev.IPLTID = 0;
  if (dev.HCOPT == " ") return;

  writeScratch(isHpgl(dev) ? kHpglPlotEnd : kPostScriptPlotEnd);
  if (hasScreen(dev)) {
    ASKSTR("Do you want hardcopy of this plot (Y,<N>)", 1, memory.HCANS);
    UPCASE(memory.HCANS);
  } else {
    memory.HCANS.assign(1, 'Y');  // not = "Y": GCC 12 gives a false -Wrestrict there
  }
  const bool taken = memory.HCANS == "Y";
  if (taken) takeIntoHardcopy(dev, memory);
  closeOrAbort(dev.IPLTU);

  if (!taken) return;
  if (isEps(dev)) {
    writeHardcopy(dev, kPostScriptTrailer);
    closeOrAbort(dev.IHCU);
    dev.IHCU = 0;
  } else {
    // A run that ends in any way later still leaves every page taken so far on disk.
    checked(units().flush(dev.IHCU), "FLUSH", dev.IHCU);
  }
}

}  // namespace varn
