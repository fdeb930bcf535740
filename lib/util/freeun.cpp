// The free unit number for a new file.
#include "util/freeun.h"

#include "util/iofail.h"
#include "util/units.h"

namespace varn {

namespace {
// The status IOFAIL reports when no unit is left.
constexpr int32_t kNoFreeUnit = 9999;
}  // namespace

void FREEUN(int32_t& unit) {
  if (unit < 11 || unit > 90) unit = 11;
  for (int32_t candidate = unit; candidate <= kMaxUnit; ++candidate) {
    if (!units().isOpen(candidate)) {
      unit = candidate;
      return;
    }
  }
  IOFAIL(kNoFreeUnit, unit);
}

}  // namespace varn
