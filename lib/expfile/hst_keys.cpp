// Histogram and phase-histogram key prefixes and the histogram type table.
#include "expfile/hst_keys.h"

#include <algorithm>

#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {
// Each HTYP record holds 12 types: 4 characters in each 5-column slot, starting at column 3.
constexpr int32_t kTypesPerRecord = 12;
constexpr std::size_t kTypeLength = 4;
}  // namespace

// The number is right-aligned in I2: HSTKEY(3) gives "HST  3", and HAPKEY(2, 5) gives "HAP2 5".
std::string HSTKEY(int32_t histogramNumber) { return fmt::write("(A,I2)", {"HST ", histogramNumber}); }

std::string HAPKEY(int32_t phaseNumber, int32_t histogramNumber) {
  return fmt::write("(A,I1,I2)", {"HAP", phaseNumber, histogramNumber});
}

void HSTTYP(int32_t unit, int32_t& histogramCount, std::span<std::string> histogramTypes) {
  std::string key(kHistogramCountKey);
  std::string value(kValueLength, ' ');
  // The count is set to 0 before the look-up, so a missing count record returns 0.
  histogramCount = 0;
  if (EXPGET(unit, key, value) != 0) return;
  if (fmt::read("(I5)", value, {&histogramCount}) != 0) {
    writeLineOrAbort(kConsoleOut, " *** ERROR *** The number of histograms does not read: " + value);
    stop("Damaged experiment file", kExitFailure);
  }

  // The usable count is the smaller of 99 and the caller's table size.
  const int32_t capacity = std::min<int32_t>(kMaxHistograms, static_cast<int32_t>(histogramTypes.size()));
  if (histogramCount > capacity) {
    writeLineOrAbort(kConsoleOut, " **** WARNING ***** The file lists " + std::to_string(histogramCount) +
                                      " histograms; only " + std::to_string(capacity) + " are used");
    histogramCount = capacity;
  }

  // The number of records is (count-1)/12+1: 13 histograms read HTYP1 and HTYP2. A count of 0
  // still reads HTYP1, because integer division truncates -1/12 to 0.
  for (int32_t r = 1; r <= (histogramCount - 1) / kTypesPerRecord + 1; ++r) {
    std::string typeKey = fmt::write("(A,I1)", {" EXPR  HTYP", r});
    std::string types(kValueLength, ' ');
    // The status is ignored, so a missing type record fills its entries from a blank value.
    EXPGET(unit, typeKey, types);
    for (int32_t k = 0; k < kTypesPerRecord; ++k) {
      // Slot k of record r goes to entry 12(r-1)+k. This stops at the end of histogramTypes,
      // though entries past histogramCount in the last record are still filled.
      const auto entry = static_cast<std::size_t>(kTypesPerRecord * (r - 1) + k);
      if (entry >= histogramTypes.size()) break;
      // Slot k starts at column 3+5k: k = 0 reads columns 3-6, and k = 1 reads columns 8-11.
      histogramTypes[entry] =
          fixedText(std::string_view(types).substr(2 + 5 * static_cast<std::size_t>(k), kTypeLength), kTypeLength);
    }
  }
}

}  // namespace varn
