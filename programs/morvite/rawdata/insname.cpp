// INSNAME: the instrument parameter file a raw data file names in its record 2.
#include "header_scan.h"
#include "raw_reading.h"
#include "util/fixed_text.h"

namespace varn::morvite {

namespace {
constexpr std::size_t kNameColumn = 27;
constexpr std::size_t kNameLength = 66;
}  // namespace

void INSNAME(const RawDataFile& file, std::string& name) {
  const bool named = firstScanRecord(file) == 3;
  name = fixedText(named ? file.records.record(2).substr(kNameColumn - 1) : "", kNameLength);
}

}  // namespace varn::morvite
