// BRENDIX's fixed dialogue: start-up, index order, kind of data, phase, and the loop over its tables.
#pragma once

#include "brendix_session.h"

namespace varn::brendix {

// Runs BRENDIX from start-up to its stop "BRENDIX completed".
[[noreturn]] void runBrendix(BrendixSession& session);

}  // namespace varn::brendix
