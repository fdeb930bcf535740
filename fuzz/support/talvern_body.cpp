// TALVERN's body for in-process runs.
#include "command_loop.h"
#include "support/programs.h"
#include "talvern_session.h"
#include "talvern_startup.h"

namespace varn::fuzz {

void talvernBody() {
  talvern::TalvernSession session;
  talvern::startTalvern(session);
  talvern::runCommandLoop(session);
}

}  // namespace varn::fuzz
