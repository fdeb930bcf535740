// The process-wide records of the dialogue: the type-ahead line and the input and macro units.
#pragma once

#include <cstdint>
#include <string>

#include "input/dialogue.h"
#include "util/units.h"

namespace varn {

inline constexpr std::size_t kMacroNameLength = 80;

// The line typed for the questions and the field last cut from it.
struct InputLine {
  int32_t position = 0;     // 0 until the first line of the run is read, then where the next field is looked for
  int32_t tokenLength = 0;  // length of the last field, without its delimiter
  std::string line = std::string(kLineLength, ' ');
  std::string token = std::string(kLineLength, ' ');  // the last field, its delimiter, then blanks
};

// Where lines come from and where they are recorded.
struct MacroIo {
  int32_t inputUnit = kConsoleIn;  // a macro file's unit while one is replayed
  int32_t recordingUnit = 0;       // the macro file being recorded; 0 when none is
  std::string macroName = std::string(kMacroNameLength, ' ');
  int32_t terminalUnit = kConsoleIn;
};

InputLine& INPLIN();
MacroIo& MACIO();

}  // namespace varn
