// BRENDIX's body for in-process runs, from the start of a run.
#include "brendix_dialogue.h"
#include "brendix_session.h"
#include "reflection_files.h"
#include "support/programs.h"

namespace varn::fuzz {

void brendixBody() {
  brendix::resetReflectionFiles();
  brendix::BrendixSession session;
  brendix::runBrendix(session);
}

}  // namespace varn::fuzz
