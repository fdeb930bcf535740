// FLDNUM: a text field's number through PRSNUM, with no implied decimals and 0.0 for a blank field.
#include "input/field_number.h"

#include <algorithm>

#include "input/number_syntax.h"

namespace varn {

float FLDNUM(std::string_view text, int32_t charCount, int32_t& error) {
  const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(INT32_MAX)));
  const int32_t count = std::clamp(charCount, 0, length);
  int32_t position = 1;
  return PRSNUM(text.substr(0, static_cast<std::size_t>(count)), position, count, 0, 0.0f, error);
}

}  // namespace varn
