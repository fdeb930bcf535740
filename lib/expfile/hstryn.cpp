// The experiment's last history record and the number of the next one.
#include "expfile/banner.h"
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/listing_state.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn {

void HSTRYN(int32_t experimentUnit, int32_t listingUnit, int32_t& next) {
  static constexpr std::string_view kHistoryPrefix = "    HSTRY";
  static constexpr std::string_view kLastHistoryKey = "    HSTRY999";

  // The history records follow the version record in key order.
  std::string key(kVersionKey);
  std::string value(kValueLength, ' ');
  EXPGET(experimentUnit, key, value);

  std::string lastRecord;
  int32_t lastNumber = 0;
  for (;;) {
    key.assign(kBlankKey);
    if (EXPGET(experimentUnit, key, value) != 0 || key > kLastHistoryKey) break;
    int32_t number = 0;
    // A history key whose number does not read is not a history record.
    if (key.starts_with(kHistoryPrefix) && fmt::read("(9X,I3)", key, {&number}) == 0) {
      lastRecord = key + value;
      lastNumber = number;
    }
  }

  next = 1;
  if (lastRecord.empty()) return;
  int32_t newPage = 0;
  LINCNT(listingUnit, 2, newPage);
  writeLineOrAbort(listingUnit, " The last history record is :");
  writeLineOrAbort(listingUnit, " " + lastRecord);
  next = lastNumber + 1;
}

}  // namespace varn
