// TALVERN's start-up: the experiment, its title, the graphics options and the first run's parameters.
#pragma once

#include "talvern_session.h"

namespace varn::talvern {

// Starts on the experiment named on the command line (or asked for) and reads the first run file;
// without a readable first run file the program stops.
void startTalvern(TalvernSession& session);

}  // namespace varn::talvern
