// The program's command line, kept for the routines that read the experiment name and the program file.
#pragma once

#include <string>

namespace varn {

// Called once by a program's main with its own arguments.
void setCommandLine(int argc, const char* const* argv);

// Arguments after the program's own path.
int commandArgumentCount();

// Argument i (0: the program's own path); "" when there is none.
std::string commandArgument(int i);

}  // namespace varn
