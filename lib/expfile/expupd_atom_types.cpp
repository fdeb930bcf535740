// Conversion step from version 0: atom type records shortened and their scattering data added.
#include "expfile/atom_data.h"
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/expupd_support.h"
#include "input/dialogue.h"
#include "util/field_format.h"
#include "util/fixed_text.h"

namespace varn {

void updateAtomTypes(int32_t unit) {
  std::string key(kAtomTypeCountKey);
  std::string value(kValueLength, ' ');
  // With no atom type count record, this step writes nothing.
  if (EXPGET(unit, key, value) != 0) return;
  int32_t atomTypeCount = 0;
  fmt::read("(I5)", value, {&atomTypeCount});

  int32_t found = 0;
  // Type numbers 1 to 9 are tried, and missing records are skipped. The search ends once
  // atomTypeCount records have been found.
  for (int32_t t = 1; t <= 9 && found < atomTypeCount; ++t) {
    const std::string typeKey = fmt::write("(A,I1)", {" EXPR ATYP ", t});
    if (!recordValue(unit, typeKey, value)) continue;
    ++found;
    // The record keeps columns 1-10, then four blanks, then columns 51-68 of its old value.
    WRITEXP(unit, typeKey, value.substr(0, 10) + "    " + value.substr(50, 18));

    const std::string field = value.substr(0, 8);
    int32_t position = 1, tokenLength = 0;
    std::string token(8, ' ');
    // The first token of the value's first 8 columns is the name passed to ATMDAT.
    NXTTOK(field, position, token, tokenLength);
    int32_t error = 0;
    std::string sizeValues;
    ATMDAT(unit, token.substr(0, static_cast<std::size_t>(tokenLength)), error, sizeValues);
  }

  std::string formFactor = " EXPR FFAC";
  std::string remove = "DELETE";
  // The loop body is empty, because the EXPGET call does the work. The loop ends once it returns
  // nonzero for the " EXPR FFAC" key.
  while (EXPGET(unit, formFactor, remove) == 0) {
  }
}

}  // namespace varn
