// Hardcopy of one plot: the dialogue, the file and page headers, and the copy of the scratch file.
#include "plot/plot_finish.h"

#include <string>

#include "input/dialogue.h"
#include "plot/hardcopy_headers.h"
#include "plot/plot_device.h"
#include "plot/scratch_file.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

void checked(int ios, const char* operation, int32_t unit) {
  if (ios != 0) runtimeError(operation, ios, unit);
}

// The typed name, left-adjusted and cut to the 8 characters of the name field.
std::string epsNameAnswer() {
  std::string line;
  GETLIN("Enter file name for EPS file (1-8chars. no extension) ", line);
  const std::size_t first = line.find_first_not_of(' ');
  return fixedText(first == std::string::npos ? std::string_view() : std::string_view(line).substr(first), 8);
}

// Asks for the title and the file name of the plot's EPS file.
void askEpsFile(PlotDevice& dev, HardcopyMemory& memory) {
  GETLIN("Enter title: ", memory.EPSTTL);
  memory.NHCPAG = 1;
  memory.EPSNAM = std::string(8, ' ');
  while (trimmedLength(memory.EPSNAM) == 0) {
    memory.EPSNAM = epsNameAnswer();
    if (memory.EPSNAM.find('.') != std::string::npos) {
      memory.EPSNAM = std::string(8, ' ');
      continue;
    }
    if (trimmedLength(memory.EPSNAM) == 0) continue;
    dev.HCFILE = memory.EPSNAM.substr(0, memory.EPSNAM.find(' ')) + ".EPS";
    if (fileExists(dev.HCFILE)) {
      std::string answer = "N";
      ASKSTR("File exists, overwrite? (Y,<N>)", 1, answer);
      UPCASE(answer);
      if (answer != "Y") memory.EPSNAM = std::string(8, ' ');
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
  checked(units().close(dev.IPLTU), "CLOSE", dev.IPLTU);
  openOrAbort(dev.IPLTU, OpenSpec{kScratchPlotFile, FileStatus::Old, FileAction::Read, FileAccess::Sequential, 0});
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
  checked(units().close(dev.IPLTU, true), "CLOSE", dev.IPLTU);

  if (!taken) return;
  if (isEps(dev)) {
    writeHardcopy(dev, kPostScriptTrailer);
    checked(units().close(dev.IHCU), "CLOSE", dev.IHCU);
    dev.IHCU = 0;
  } else {
    // A run that ends in any way later still leaves every page taken so far on disk.
    checked(units().flush(dev.IHCU), "FLUSH", dev.IHCU);
  }
}

}  // namespace varn
