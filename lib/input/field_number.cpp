// FLDNUM: a text field's number through PRSNUM, with no implied decimals and 0.0 for a blank field.
#include "input/field_number.h"

#include <algorithm>

#include "input/number_syntax.h"

namespace varn {

float FLDNUM(std::string_view str, int32_t nchar, int32_t& ierr) {
  const auto length = static_cast<int32_t>(std::min<std::size_t>(str.size(), static_cast<std::size_t>(INT32_MAX)));
  const int32_t count = std::clamp(nchar, 0, length);
  int32_t ipos = 1;
  return PRSNUM(str.substr(0, static_cast<std::size_t>(count)), ipos, count, 0, 0.0f, ierr);
}

}  // namespace varn
