// TALVERN's command loop: one-letter commands until X.
#pragma once

#include "talvern_session.h"

namespace varn::talvern {

// Loads the further runs (command U), then carries out commands until X ends the program.
[[noreturn]] void runCommandLoop(TalvernSession& session);

}  // namespace varn::talvern
