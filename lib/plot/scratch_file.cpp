// The scratch plot file: opened per plot, written by the drawing primitives.
#include "plot/scratch_file.h"

#include "plot/plot_device.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/units.h"

namespace varn {

void openScratchFile() {
  PlotDevice& dev = PLTDEV();
  dev.IPLTU = 10;
  FREEUN(dev.IPLTU);
  openOrAbort(dev.IPLTU, OpenSpec{kScratchPlotFile, FileStatus::Replace, FileAction::ReadWrite,
                                  FileAccess::Sequential, 0});
  dev.IRECRD = 1;
}

namespace {

constexpr std::size_t kHardcopyLineLength = 255;

// One line as the hardcopy file takes it: a carriage return before the line end dropped, cut to
// 255 characters, without trailing blanks, and a blank for an empty line.
void writeHardcopyLine(int32_t unit, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  line = trimRight(line.substr(0, kHardcopyLineLength));
  writeLineOrAbort(unit, line.empty() ? std::string_view(" ") : line);
}

}  // namespace

void writeScratch(std::string_view text) {
  const int32_t unit = PLTDEV().IPLTU;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    writeHardcopyLine(unit, text.substr(0, end));
  }
  writeHardcopyLine(unit, text);
}

}  // namespace varn
