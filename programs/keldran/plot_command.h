// Command P: the selected histogram prepared and drawn as a profile plot.
#pragma once

#include "keldran_session.h"

namespace varn::keldran {

// With exportOnly (command A) the prepared arrays are written as text instead of drawn.
void plotHistogram(KeldranSession& session, bool exportOnly = false);

}  // namespace varn::keldran
