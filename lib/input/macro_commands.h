// The macro commands of the dialogue: "@M" record, "@Q" end recording, "@R" replay, help for the rest.
#pragma once

#include <string_view>

namespace varn {

// Handles a line starting with "@", its first two characters already upper-cased. The names of
// macro files are read like answers, so their failed reads count in terminalFailures.
void runMacroCommand(std::string_view line, int& terminalFailures);

}  // namespace varn
