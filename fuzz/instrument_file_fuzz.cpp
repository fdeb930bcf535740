// Fuzz target: an instrument parameter file through MORVITE's keyed reading of it: histogram type,
// banks, instrument constants, bank names and incident spectrum, for a short X-ray raw data file
// that names it; then the peak fit, which reads the bank's profile sets, inserts a peak (at a position
// of the scan read as 2-theta, and at one read as time of flight) and refines it.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/programs.h"
#include "support/workspace.h"

namespace {

constexpr std::string_view kAnswers = "Z\nB\nFZ.RAW\n\n\n1\nP\n\nI\nT\nP\n\nB\n2\n1\nP\n\nR\nI 2\nI 20\nR\n\nX\nX\n";
constexpr std::size_t kRawRecords = 59;

std::string record(const std::string& text) { return text + std::string(80 - text.size(), ' ') + "\r\n"; }

// The example X-ray data, cut to 560 points, naming FZ.PRM as its instrument parameter file.
std::string rawData() {
  std::string raw = varn::fuzz::sourceFile("examples/morvite/SILXRAY.RAW").substr(0, kRawRecords * 82);
  raw.replace(82, 82, record("Instrument parameter      FZ.PRM"));
  raw.replace(2 * 82, 82, record("BANK 1 560 56 CONST 1500.0 2.0 0 0 STD"));
  return raw;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string parameters(reinterpret_cast<const char*>(data), size);
  const varn::fuzz::InWorkspace here;
  static const bool kept = [] {
    varn::fuzz::keepFile("FZ.RAW", rawData());
    return true;
  }();
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.PRM", parameters);
  varn::fuzz::runProgramOn(kAnswers, {}, varn::fuzz::morviteBody);
  if (varn::fuzz::readFile("FZ.PRM") != parameters) __builtin_trap();
  return 0;
}
