// Fuzz target: a DBWS data file through dbwsconv. A conversion that ends well must leave a raw data
// file that the raw data reader reads back as one bank; a refused input leaves no raw data file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dbwsconv_dialogue.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/raw_reading.h"
#include "support/program_run.h"
#include "support/workspace.h"
#include "util/program_stop.h"

namespace {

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
  if (status == varn::kExitOk)
    varn::fuzz::runProgramOn("", {}, readBack);
  else if (std::filesystem::exists("FZ.RAW"))
    __builtin_trap();
  return 0;
}
