// The macro commands "@M", "@Q" and "@R", and the help block for any other "@" line.
#include "input/macro_commands.h"

#include <string>

#include "input/dialogue_state.h"
#include "input/input_record.h"
#include "util/console_line.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr int32_t kRecordUnitHint = 40;
constexpr int32_t kReplayUnitHint = 30;
constexpr std::string_view kAskMacroName = " Enter the name of your macro file: ";

// An existing file is never overwritten: a name that cannot be created leaves recording off.
void startRecording(int& terminalFailures) {
  MacroIo& io = MACIO();
  if (io.recordingUnit != 0) {
    say(" You are already writing a macro to" + io.macroName);
    return;
  }
  writeTextOrAbort(kConsoleOut, kAskMacroName);
  if (!readInputRecord(io.macroName, terminalFailures)) return;
  int32_t unit = kRecordUnitHint;
  FREEUN(unit);
  const OpenSpec macroFile{std::string(trimRight(io.macroName)), FileStatus::New, FileAction::ReadWrite,
                           FileAccess::Sequential};
  if (units().open(unit, macroFile) != 0) {
    say(" Macro file could not be created\a");
    return;
  }
  io.recordingUnit = unit;
}

void stopRecording() {
  MacroIo& io = MACIO();
  if (io.recordingUnit == 0) {
    say(" You are NOT writing to a macro file!\a");
    return;
  }
  const int32_t unit = io.recordingUnit;
  io.recordingUnit = 0;
  closeOrAbort(unit);
}

void startReplay(int& terminalFailures) {
  MacroIo& io = MACIO();
  for (;;) {
    writeTextOrAbort(kConsoleOut, kAskMacroName);
    if (!readInputRecord(io.macroName, terminalFailures)) return;
    if (io.macroName.starts_with("QUIT")) {
      say(" Commands will be read from the terminal");
      return;
    }
    int32_t unit = kReplayUnitHint;
    FREEUN(unit);
    const OpenSpec macroFile{std::string(trimRight(io.macroName)), FileStatus::Old, FileAction::Read,
                             FileAccess::Sequential};
    // A file the program holds open, the macro being recorded above all, is not replayed: its
    // replayed lines would be recorded into it again and the replay would never end.
    if (!units().isConnected(macroFile.name) && units().open(unit, macroFile) == 0) {
      io.inputUnit = unit;
      say(" The commands will be read from " + io.macroName);
      return;
    }
    say(" File NOT found!!\a Enter \"QUIT\" to resume terminal input");
  }
}

void writeHelp() {
  const std::string rule = " " + std::string(80, '-');
  say("");
  say(rule);
  say(" The commands for creating and reading a macro file are:");
  say("  @M - Create a macro file");
  say("       The name of a file to hold the macro will be requested");
  say("  @Q - Terminate the macro file");
  say("  @R - Open and read a Macro file");
  say("       The name of the file containing the macro will be requested");
  say(rule);
  say("");
}

}  // namespace

void runMacroCommand(std::string_view line, int& terminalFailures) {
  const MacroIo& io = MACIO();
  if (line.starts_with("@M")) {
    startRecording(terminalFailures);
  } else if (line.starts_with("@Q")) {
    stopRecording();
  } else if (line.starts_with("@R") && io.inputUnit == io.terminalUnit) {
    startReplay(terminalFailures);
  } else {
    writeHelp();
  }
}

}  // namespace varn
