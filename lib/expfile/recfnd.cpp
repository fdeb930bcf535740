// Looking a key up in the lines of one element read from the atom data file.
#include "expfile/atom_data.h"
#include "expfile/exp_record.h"
#include "util/fixed_text.h"

namespace varn {

int32_t RECFND(std::span<const std::string> table, int32_t lineCount, std::string_view key, std::string& value) {
  value.assign(kValueLength, ' ');
  for (int32_t i = 0; i < lineCount && static_cast<std::size_t>(i) < table.size(); ++i) {
    const std::string line = fixedText(table[static_cast<std::size_t>(i)], kKeyLength + kValueLength);
    if (std::string_view(line).substr(0, kKeyLength) == key) {
      value = line.substr(kKeyLength);
      return 0;
    }
  }
  return 1;
}

}  // namespace varn
