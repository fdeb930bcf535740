// Reading an integer answer: one field of an optional sign and decimal digits.
#include "input/integer_field.h"

#include <limits>

namespace varn {

namespace {
constexpr std::size_t kMaxFieldWidth = 99;
}  // namespace

bool readIntegerField(std::string_view field, int32_t& value) {
  if (field.size() > kMaxFieldWidth) return false;
  bool negative = false;
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) {
    negative = field[0] == '-';
    field.remove_prefix(1);
  }
  // The limit is 2^31, one past the largest int32, so that -2147483648 can be read; checking after
  // each digit keeps magnitude below 10 * 2^31 + 9, far inside int64.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return false;
  }
  const int64_t signedValue = negative ? -magnitude : magnitude;
  // Only +2147483648 fails here; the same magnitude with a '-' is the int32 minimum and is
  // accepted.
  if (signedValue > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(signedValue);
  return true;
}

}  // namespace varn
