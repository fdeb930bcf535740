// Reading a chosen histogram (commands H and N): its checks, listing, constants, titles and profile.
#pragma once

#include "keldran_session.h"

namespace varn::keldran {

// Reads histogram histogramNumber into the session's histogram and builds title lines 1 and 2. A
// histogram that is not ready for plotting, or has no points, is refused: the session's histogram
// number becomes 0, the arrays of the histogram read before stay.
void readChosenHistogram(KeldranSession& session, int32_t histogramNumber);

}  // namespace varn::keldran
