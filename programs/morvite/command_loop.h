// MORVITE's one-letter command loop.
#pragma once

#include "morvite_session.h"

namespace varn::morvite {

// The help listing of the commands.
void listCommands();

// Reads a raw data set and a bank, then asks for commands until X, which closes the plot output
// and stops the program.
void commandLoop(MorviteSession& session);

}  // namespace varn::morvite
