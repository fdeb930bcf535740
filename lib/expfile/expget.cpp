// Reading an experiment-file record by key, by walk, or deleting it.
#include "expfile/expget.h"

#include "expfile/exp_record.h"
#include "expfile/key_index.h"

namespace varn {

int32_t EXPGET(int32_t unit, std::string& key, std::string& value) {
  // Any value other than exactly "DELETE" is a plain read.
  if (value != "DELETE") return ISAMRD(unit, key, value);

  std::string found(kValueLength, ' ');
  const int32_t result = ISAMRD(unit, key, found);
  if (result == 0) {
    // ISAMRD returns the record from column key.size() + 1, so the full 12-character key is
    // rebuilt from the given key and the value's first 12 - key.size() characters. A 5-character
    // key takes 7 characters.
    const std::size_t rest = key.size() < kKeyLength ? kKeyLength - key.size() : 0;
    ISAMDL(unit, key + found.substr(0, rest));
  }
  return result;
}

bool recordValue(int32_t unit, std::string_view key, std::string& value) {
  std::string fullKey(key);
  // Resetting to 68 blanks sets the result's size, and a value left as "DELETE" can never delete
  // the record.
  value.assign(kValueLength, ' ');
  return EXPGET(unit, fullKey, value) == 0;
}

}  // namespace varn
