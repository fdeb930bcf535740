// Settling the page layout of a table with the user, and the summary and column notes that describe it.
#pragma once

#include <cstdint>

#include "brendix_session.h"
#include "reflection_store.h"

namespace varn::brendix {

// Shows the table's maxima; unless the layout is settled (and still wide enough for this table's
// values), asks for margin, scale, columns and page length until the user agrees; then writes the
// column notes, and settles the layout when the tables go to a file.
void settleLayout(BrendixSession& session, const ReflectionStore& store, int32_t headings);

}  // namespace varn::brendix
