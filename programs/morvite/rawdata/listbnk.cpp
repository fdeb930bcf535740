// LISTBNK: prints the header records of a raw data file.
#include <string>

#include "header_scan.h"
#include "raw_reading.h"
#include "util/units.h"

namespace varn::morvite {

void LISTBNK(const RawDataFile& file) {
  int64_t pos = firstScanRecord(file);
  writeLineOrAbort(kConsoleOut, " Banks present on this raw data file are:");
  BankHeader header;
  while (file.records.has(pos)) {
    const std::string_view record = file.records.record(pos);
    if (record[0] == '#') {
      ++pos;
      continue;
    }
    // Every non-comment record the scan lands on is printed as it stands; the parsed header serves
    // only to find where the next header starts.
    int32_t error = 0;
    BANKHDR(record, header, error);
    writeLineOrAbort(kConsoleOut, " " + std::string(record));
    // For example, a header at record 3 with 4 data records moves the scan to record 8.
    pos = afterBlock(pos, header);
  }
}

}  // namespace varn::morvite
