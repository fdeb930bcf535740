// Building raw data files for the reader's tests, and the tests' fresh run state.
#include "morvite/rawdata/raw_file_fixture.h"

#include <cstdio>

#include "input/dialogue.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/time_map.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn::test {

namespace {

// Cuts a stream of fixed fields into records of perRecord fields.
std::vector<std::string> recordsOfFields(const std::vector<std::string>& fields, std::size_t perRecord) {
  // The last record takes whatever fields remain, so it may be shorter; no fields give no records.
  std::vector<std::string> records;
  for (std::size_t k = 0; k < fields.size(); k += perRecord) {
    std::string record;
    for (std::size_t j = k; j < fields.size() && j < k + perRecord; ++j) record += fields[j];
    records.push_back(record);
  }
  return records;
}

// snprintf writes into a 64-byte buffer, so longer output would be cut short.
std::string printed(const char* format, auto... values) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

// CrLf pads or cuts each record to 80 columns and ends it with CR LF. Bare pads to 80 with no
// terminator, so only the length divides records. Text writes each record as given with LF.
std::string rawBytes(const std::vector<std::string>& records, RawForm form) {
  std::string bytes;
  for (const std::string& r : records) {
    switch (form) {
      case RawForm::CrLf: bytes += fixedText(r, 80) + "\r\n"; break;
      case RawForm::Bare: bytes += fixedText(r, 80); break;
      case RawForm::Text: bytes += r + "\n"; break;
    }
  }
  return bytes;
}

std::vector<std::string> stdRecords(const std::vector<std::pair<int, int>>& points) {
  std::vector<std::string> fields;
  // Each field is 2 + 6 = 8 columns, so 10 fields fill an 80-column record. ESD fields are 16
  // columns, 5 per record, and ALT fields are 20 columns, 4 per record.
  for (const auto& [counters, counts] : points) fields.push_back(printed("%2d%6d", counters, counts));
  return recordsOfFields(fields, 10);
}

std::vector<std::string> esdRecords(const std::vector<std::pair<double, double>>& points) {
  std::vector<std::string> fields;
  for (const auto& [counts, esd] : points) fields.push_back(printed("%8.2f%8.3f", counts, esd));
  return recordsOfFields(fields, 5);
}

std::vector<std::string> altRecords(const std::vector<AltPoint>& points) {
  std::vector<std::string> fields;
  for (const AltPoint& p : points) fields.push_back(printed("%8d%7d%5d", p.x32, p.y10000, p.e10000));
  return recordsOfFields(fields, 4);
}

// Each test gets its own directory as the working directory and a fresh console capture.
RawDataTest::RawDataTest() : cwd_(dir_.path()), console_(std::make_unique<ConsoleCapture>()) {}

void RawDataTest::resetConsole(const std::string& input) {
  // The old capture is destroyed before the new one, which holds the given input, is made.
  console_.reset();
  console_ = std::make_unique<ConsoleCapture>(input);
}

// The file is written under name in the test directory. A failed open is recorded by EXPECT_EQ,
// and the file is returned either way.
morvite::RawDataFile RawDataTest::open(const std::vector<std::string>& records, RawForm form, const std::string& name) {
  dir_.write(name, rawBytes(records, form));
  morvite::RawDataFile file;
  EXPECT_EQ(morvite::openRawFile(file, name), 0);
  return file;
}

}  // namespace varn::test
