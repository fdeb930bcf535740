// BRENDIX's body for in-process runs, from the start of a run.
#include "brendix_dialogue.h"
#include "brendix_session.h"
#include "support/programs.h"

namespace varn::fuzz {

void brendixBody() {
  brendix::BrendixSession session;
  brendix::runBrendix(session);
}

}  // namespace varn::fuzz
