// Walking the header records of a raw data file: the start of the scan and the next header.
#pragma once

#include <cstdint>
#include <string_view>

#include "bank_header.h"
#include "raw_data_file.h"

namespace varn::morvite {

// Record 1, the title. A file without it ends the program with the run-time error report.
std::string_view titleRecord(const RawDataFile& file);

// Where the headers start: record 3 when record 2 names the instrument parameter file, else 2.
// A file of fewer than two records ends the program with the run-time error report.
int64_t firstScanRecord(const RawDataFile& file);

enum class ScanStep { Header, EndOfFile, Failed };

// From record pos on, skips comment records ('#' in column 1) and parses the next header; pos is
// left on it. A header that does not read is reported with the ERROR block and gives Failed with
// BANKHDR's error.
ScanStep nextHeader(const RawDataFile& file, int64_t& pos, BankHeader& header, int32_t& error);

// The record after a header's block of data records.
inline int64_t afterBlock(int64_t pos, const BankHeader& header) { return pos + header.records + 1; }

}  // namespace varn::morvite
