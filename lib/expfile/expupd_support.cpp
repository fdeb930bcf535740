// Shared reads of the conversion steps.
#include "expfile/expupd_support.h"

#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "util/field_format.h"
#include "util/program_stop.h"

namespace varn {

ConversionTables readConversionTables(int32_t unit) {
  ConversionTables tables;
  // The table is sized kMaxHistograms+9 and filled with blank types, so powder(h) can be asked for
  // any h in that range even when there are no histograms.
  tables.types.assign(kMaxHistograms + 9, std::string(4, ' '));
  std::string key(kHistogramCountKey);
  std::string value(kValueLength, ' ');
  // A missing count record leaves histogramCount at 0, so the per-histogram loops do nothing.
  tables.hasHistograms = EXPGET(unit, key, value) == 0;
  if (tables.hasHistograms) HSTTYP(unit, tables.histogramCount, tables.types);

  // Missing phase flags stay 0. Flags that do not read stop the program through runtimeError.
  if (recordValue(unit, kPhaseFlagsKey, value)) {
    auto& flags = tables.phaseFlags;
    const int ioStatus =
        fmt::read("(9I5)", value,
                  {&flags[0], &flags[1], &flags[2], &flags[3], &flags[4], &flags[5], &flags[6], &flags[7], &flags[8]});
    if (ioStatus != 0) runtimeError("READ", ioStatus, unit);
  }
  return tables;
}

bool firstOfFamily(int32_t unit, std::string_view prefix, std::string& key, std::string& value) {
  std::string search(prefix);
  std::string rest(kValueLength, ' ');
  if (EXPGET(unit, search, rest) != 0) return false;
  // EXPGET returns the text after the prefix, so the whole key is the prefix plus the rest's first
  // (key length minus prefix length) characters. Prefix "LEQV PRFO" takes 3 more, for example. The
  // value is then read afresh under that key.
  key = search + rest.substr(0, kKeyLength - search.size());
  return recordValue(unit, key, value);
}

}  // namespace varn
