// Raw data files for the reader's tests: records in each physical form, data records in each
// layout, and a test base with a fresh run state and a captured console.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rawdata/raw_data_file.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"

namespace varn::test {

enum class RawForm { CrLf, Bare, Text };

// The records as a file of that form: 80 characters and CR LF, 80 characters, or lines ending in LF.
std::string rawBytes(const std::vector<std::string>& records, RawForm form);

// STD records, ten (counters, counts) pairs each, (10(I2,F6.0)) with whole counts.
std::vector<std::string> stdRecords(const std::vector<std::pair<int, int>>& points);
// ESD records, five (counts, esd) pairs each in F8.x fields.
std::vector<std::string> esdRecords(const std::vector<std::pair<double, double>>& points);
// ALT records, four points each: 32 x in F8.0, y in F7.4 and e in F5.4 without points (4 implied decimals).
struct AltPoint {
  int x32;
  int y10000;
  int e10000;
};
std::vector<std::string> altRecords(const std::vector<AltPoint>& points);

class RawDataTest : public FreshRunTest {
 protected:
  RawDataTest();

  // Writes the records as name in the test's folder and opens them as the raw data file.
  morvite::RawDataFile open(const std::vector<std::string>& records, RawForm form = RawForm::CrLf,
                            const std::string& name = "RAW.GSA");
  void resetConsole(const std::string& input = "");
  std::string out() const { return console_->out(); }

  TempDir dir_;

 private:
  WorkingDirectory cwd_;
  std::unique_ptr<ConsoleCapture> console_;
};

}  // namespace varn::test
