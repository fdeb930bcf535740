// Conversion step from version 4: atom and parameter numbers of constraint records right-aligned.
#include <initializer_list>

#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/expupd_support.h"
#include "util/field_format.h"

namespace varn {

namespace {

// Each 4-character field (I1,I3) at the given value columns is written back right-aligned when it
// reads and its two numbers add up to more than 0.
void normaliseFields(std::string& value, std::initializer_list<std::size_t> columns) {
  for (const std::size_t column : columns) {
    const std::size_t at = column - 1;
    int32_t first = 0, second = 0;
    if (fmt::read("(I1,I3)", std::string_view(value).substr(at, 4), {&first, &second}) != 0) continue;
    if (first + second <= 0) continue;
    value.replace(at, 4, fmt::write("(I1,I3)", {first, second}));
  }
}

}  // namespace

void updateConstraints(int32_t unit) {
  std::string key, value;
  // Rewrites in place keep the index order, so the walk in key order can go on after each one.
  for (bool found = firstOfFamily(unit, "LNCN", key, value); found && key.starts_with("LNCN");) {
    normaliseFields(value, {3, 19, 35, 51});
    WRITEXP(unit, key, value);
    key.assign(kBlankKey);
    found = EXPGET(unit, key, value) == 0;
  }

  for (bool found = firstOfFamily(unit, "LEQV HOLD", key, value); found;) {
    if (key[9] != 'L' && key[9] != 'B') {
      normaliseFields(value, {3, 11, 19, 27, 35, 43, 51, 59});
      WRITEXP(unit, key, value);
    }
    key.assign(kBlankKey);
    found = EXPGET(unit, key, value) == 0 && key.starts_with("LEQV HOLD ");
  }
}

}  // namespace varn
