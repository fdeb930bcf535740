// The header scan shared by the bank and time-map readers and the bank list.
#include "header_scan.h"

#include "util/program_stop.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// Gives record n, or ends the program with the run-time READ end-of-file error on the file's unit
// when the file has fewer than n records.
std::string_view recordOrAbort(const RawDataFile& file, int64_t n) {
  if (!file.records.has(n)) runtimeError("READ", kIosEnd, file.unit);
  return file.records.record(n);
}

// The echo shows at most the first 79 of the record's 80 characters.
void reportBadHeader(std::string_view record) {
  writeLineOrAbort(kConsoleOut, " **** ERROR *****");
  writeLineOrAbort(kConsoleOut, " Translation of the header record failed. Record read was");
  writeLineOrAbort(kConsoleOut, " " + std::string(record.substr(0, 79)));
  writeLineOrAbort(kConsoleOut, " **** ERROR *****");
  writeLineOrAbort(kConsoleOut, "");
}

// Only the first 20 characters are compared, so any text may follow them in record 2.
bool namesInstrumentFile(std::string_view record) { return record.substr(0, 20) == "Instrument parameter"; }

}  // namespace

std::string_view titleRecord(const RawDataFile& file) { return recordOrAbort(file, 1); }

int64_t firstScanRecord(const RawDataFile& file) { return namesInstrumentFile(recordOrAbort(file, 2)) ? 3 : 2; }

ScanStep nextHeader(const RawDataFile& file, int64_t& pos, BankHeader& header, int32_t& error) {
  while (file.records.has(pos) && file.records.record(pos)[0] == '#') ++pos;
  // After the comment skip, pos either names a non-comment record or lies past the last record.
  if (!file.records.has(pos)) return ScanStep::EndOfFile;
  const std::string_view record = file.records.record(pos);
  // pos stays on the header record, so callers step over its data with afterBlock(pos, header)
  // before scanning on.
  BANKHDR(record, header, error);
  if (error == 0) return ScanStep::Header;
  reportBadHeader(record);
  return ScanStep::Failed;
}

}  // namespace varn::morvite
