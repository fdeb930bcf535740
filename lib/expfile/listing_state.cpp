// The listing state record.
#include "expfile/listing_state.h"
#include "util/run_state.h"

namespace varn {

PAGCOM& pagcom() {
  static PAGCOM state;
  return state;
}

void resetListingState() { pagcom() = PAGCOM{}; }

namespace {
[[maybe_unused]] const bool registered = registerRunState("listing", resetListingState);
}  // namespace

}  // namespace varn
