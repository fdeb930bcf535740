// Reading one record from the current input unit, with the answers to a failed read.
#include "input/input_record.h"

#include "input/dialogue_state.h"
#include "util/fixed_text.h"
#include "util/iofail.h"
#include "util/units.h"

namespace varn {

bool readInputRecord(std::string& text, int& terminalFailures) {
  MacroIo& io = MACIO();
  std::string record;
  const int ios = units().readLine(io.inunit, record);
  if (ios == 0) {
    assignFixed(text, record);
    return true;
  }
  if (io.inunit == io.trmunit) {
    // One end of input per call is forgiven; a second one would only loop.
    if (++terminalFailures > 1) IOFAIL(ios, io.trmunit);
    return false;
  }
  units().close(io.inunit);
  io.inunit = io.trmunit;
  writeLineOrAbort(kConsoleOut, " The macro file is empty, reading from the terminal is resumed.");
  return false;
}

}  // namespace varn
