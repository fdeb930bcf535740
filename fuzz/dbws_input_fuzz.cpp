// Fuzz target: a DBWS data file through dbwsconv. A conversion that ends well with counts must leave
// a raw data file that the raw data reader reads back as one bank (a file without one whole data
// line gives a bank of no channels, which the reader refuses).
#include <cstdint>
#include <string>
#include <vector>

#include "dbwsconv_dialogue.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/raw_reading.h"
#include "support/program_run.h"
#include "support/workspace.h"
#include "util/field_format.h"
#include "util/program_stop.h"

namespace {

// The channel count of the BANK record, line 2 of the raw data file.
int32_t channelsWritten() {
  const std::string raw = varn::fuzz::readFile("FZ.RAW");
  const std::size_t second = raw.find('\n') + 1;
  int32_t channelCount = 0;
  varn::fmt::read("(7X,I5)", std::string_view(raw).substr(second, raw.find('\n', second) - second), {&channelCount});
  return channelCount;
}

void readBack() {
  varn::morvite::RawDataFile file;
  if (varn::morvite::openRawFile(file, "FZ.RAW") != 0) __builtin_trap();
  std::string title;
  int32_t pointCount = 0, error = 0;
  std::vector<float> x, y, var;
  varn::morvite::RDBANK(file, 1, "PXC ", title, pointCount, x, y, true, var, error);
  if (error != 0) __builtin_trap();
  varn::morvite::closeRawFile(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.DAT", input);
  const int status = varn::fuzz::runProgramOn("FZ.DAT FZ.RAW\n", {}, varn::dbwsconv::runDbwsconv);
  if (varn::fuzz::readFile("FZ.DAT") != input) __builtin_trap();
  if (status == varn::kExitOk && channelsWritten() > 0) varn::fuzz::runProgramOn("", {}, readBack);
  return 0;
}
