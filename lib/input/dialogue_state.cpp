// The process-wide dialogue records and their reset to the start-of-run state.
#include "input/dialogue_state.h"

#include "util/run_state.h"

namespace varn {

InputLine& INPLIN() {
  static InputLine record;
  return record;
}

MacroIo& MACIO() {
  static MacroIo record;
  return record;
}

void resetDialogue() {
  MacroIo& io = MACIO();
  if (io.recordingUnit != 0) units().close(io.recordingUnit);
  if (io.inputUnit != io.terminalUnit) units().close(io.inputUnit);
  io = MacroIo{};
  INPLIN() = InputLine{};
}

namespace {
[[maybe_unused]] const bool registered = registerRunState("dialogue", resetDialogue);
}  // namespace

}  // namespace varn
