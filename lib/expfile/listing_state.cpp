// The listing state record.
#include "expfile/listing_state.h"

namespace varn {

PAGCOM& pagcom() {
  static PAGCOM state;
  return state;
}

void resetListingState() { pagcom() = PAGCOM{}; }

}  // namespace varn
