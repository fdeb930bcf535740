// One line of text on the console: a short name for writing it on the console unit.
#pragma once

#include <string_view>

#include "util/units.h"

namespace varn {

// A failure to write ends the program with the run-time error report.
inline void say(std::string_view line) { writeLineOrAbort(kConsoleOut, line); }

}  // namespace varn
