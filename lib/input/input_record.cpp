// Reading one record from the current input unit, with the answers to a failed read.
#include "input/input_record.h"

#include "input/dialogue_state.h"
#include "util/fixed_text.h"
#include "util/iofail.h"
#include "util/units.h"

namespace varn {

namespace {

// A line longer than this without a line end is taken as a failed read.
constexpr std::size_t kLongestInputLine = std::size_t{1} << 20;

}  // namespace

bool readInputRecord(std::string& text, int& terminalFailures) {
  MacroIo& io = MACIO();
  std::string record;
  const int ioStatus = units().readLine(io.inputUnit, record, text.size(), kLongestInputLine);
  if (ioStatus == 0) {
    assignFixed(text, record);
    return true;
  }
  if (io.inputUnit == io.terminalUnit) {
    // One end of input per call is forgiven; a second one would only loop.
    if (++terminalFailures > 1) IOFAIL(ioStatus, io.terminalUnit);
    return false;
  }
  units().close(io.inputUnit);
  io.inputUnit = io.terminalUnit;
  writeLineOrAbort(kConsoleOut, " The macro file is empty, reading from the terminal is resumed.");
  return false;
}

}  // namespace varn
