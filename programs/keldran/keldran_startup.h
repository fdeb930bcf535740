// KELDRAN's start-up: the experiment, its banner and last history record, the histogram table,
// the graphics options and the title.
#pragma once

#include "keldran_session.h"

namespace varn::keldran {

void startKeldran(KeldranSession& session);

}  // namespace varn::keldran
