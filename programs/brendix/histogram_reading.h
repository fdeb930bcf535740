// Reading the reflections of one histogram into the table's store: count record, scales, filters, values.
#pragma once

#include <cstdint>

#include "brendix_session.h"
#include "reflection_store.h"

namespace varn::brendix {

// Adds the accepted reflections of histogram n to the store. Histograms that are not used in the
// least squares, not flagged, or without a positive scale add nothing. More than kMaxReflections
// accepted reflections stop the program. A count that cannot be read skips the histogram, a record that
// cannot be read ends its reflections, indices beyond the sort keys leave a reflection out: each marks
// the session's reflectionsLeftOut.
void readHistogram(BrendixSession& session, int32_t n, ReflectionStore& store);

}  // namespace varn::brendix
