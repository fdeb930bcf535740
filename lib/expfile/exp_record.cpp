// The byte layout of one experiment-file record.
#include "expfile/exp_record.h"

#include "util/field_format.h"
#include "util/fixed_text.h"

namespace varn {

std::string formatRecord(std::string_view key, std::string_view value) {
  const std::string fixedKey = fixedText(key, kKeyLength);
  const std::string fixedValue = fixedText(value, kValueLength);
  return fmt::write("(3A)", {fixedKey, fixedValue, "\r\n"});
}

}  // namespace varn
