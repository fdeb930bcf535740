// KELDRAN's body for in-process runs.
#include "command_loop.h"
#include "keldran_session.h"
#include "keldran_startup.h"
#include "support/programs.h"

namespace varn::fuzz {

void keldranBody() {
  keldran::KeldranSession session;
  keldran::startKeldran(session);
  keldran::commandLoop(session);
}

}  // namespace varn::fuzz
