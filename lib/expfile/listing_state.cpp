// The listing state record.
#include "expfile/listing_state.h"

#include "util/run_state.h"

namespace varn {

ListingState& listingState() {
  static ListingState state;
  return state;
}

void resetListingState() { listingState() = ListingState{}; }

namespace {
[[maybe_unused]] const bool registered = registerRunState("listing", resetListingState);
}  // namespace

}  // namespace varn
