// Files for the whole-session targets, from the examples.
#include "support/session_files.h"

#include <string>

#include "support/fixtures.h"
#include "support/workspace.h"

namespace varn::fuzz {
namespace {

constexpr std::size_t kProfileBytes = 3 * 512;
constexpr std::size_t kRawRecords = 59;  // 56 records of data

}  // namespace

void keepKeldranFiles() {
  std::string experiment = sourceFile("examples/NACL.EXP");
  experiment = withRecord(experiment, "HST  1 CHANS", std::string(28, ' ') + "42");
  experiment = withRecord(experiment, "HST  2 CHANS", std::string(28, ' ') + "42");
  keepFile("FZ.EXP", experiment);
  keepFile("FZ.P01", sourceFile("examples/NACL.P01").substr(0, kProfileBytes));
  keepFile("FZ.P02", sourceFile("examples/NACL.P02").substr(0, kProfileBytes));
}

void keepTalvernFiles() {
  keepFile("FZ.EXP", sourceFile("examples/talvern/SEQDEMO.EXP"));
  keepFile("FZ.PVE", sourceFile("examples/talvern/SEQDEMO.PVE"));
  for (const std::string run : {"1", "2", "3"}) {
    keepFile("FZ_" + run + ".PVE", sourceFile("examples/talvern/SEQDEMO_" + run + ".PVE"));
  }
}

void keepMorviteFiles() {
  std::string xray = sourceFile("examples/morvite/SILXRAY.RAW").substr(0, kRawRecords * 82);
  const std::string header = "BANK 1 560 56 CONST 1500.0 2.0 0 0 STD";
  xray.replace(2 * 82, header.size(), header + std::string(80 - header.size(), ' '));
  keepFile("XRAY.RAW", xray);
  keepFile("TOF.RAW", sourceFile("examples/morvite/SILTOF.RAW").substr(0, kRawRecords * 82));
  keepFile("SILXRAY.PRM", sourceFile("examples/morvite/SILXRAY.PRM"));
  keepFile("SILTOF.PRM", sourceFile("examples/morvite/SILTOF.PRM"));
}

}  // namespace varn::fuzz
