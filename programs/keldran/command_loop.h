// KELDRAN's one-letter command loop.
#pragma once

#include "keldran_session.h"

namespace varn::keldran {

// The help listing of the commands.
void listCommands();

// Asks for commands until X, which closes the plot output and stops the program.
void commandLoop(KeldranSession& session);

}  // namespace varn::keldran
