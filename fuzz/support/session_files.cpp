// Files for the whole-session targets, from the examples.
#include "support/session_files.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/fixtures.h"
#include "support/workspace.h"

namespace varn::fuzz {
namespace {

// Three 512-byte profile records. At 14 points per record that makes the 42 points the experiment
// declares below.
constexpr std::size_t kProfileBytes = 3 * 512;
constexpr std::size_t kRawRecords = 59;  // 56 records of data
// The limit applies to every reflection file, whatever its record size.
constexpr std::size_t kShortReflections = 20;

}  // namespace

void keepKeldranFiles() {
  std::string experiment = sourceFile("examples/NACL.EXP");
  // The 12-character key is followed by 28 blanks and "42", right-aligned in 30 columns.
  experiment = withRecord(experiment, "HST  1 CHANS", std::string(28, ' ') + "42");
  experiment = withRecord(experiment, "HST  2 CHANS", std::string(28, ' ') + "42");
  keepFile("FZ.EXP", experiment);
  // Only the first three records are kept, matching the 42 points set above.
  keepFile("FZ.P01", sourceFile("examples/NACL.P01").substr(0, kProfileBytes));
  keepFile("FZ.P02", sourceFile("examples/NACL.P02").substr(0, kProfileBytes));
}

void keepTalvernFiles() {
  keepFile("FZ.EXP", sourceFile("examples/talvern/SEQDEMO.EXP"));
  keepFile("FZ.PVE", sourceFile("examples/talvern/SEQDEMO.PVE"));
  // These names follow the series target's own naming, FZ_<n>.PVE.
  for (const std::string run : {"1", "2", "3"}) {
    keepFile("FZ_" + run + ".PVE", sourceFile("examples/talvern/SEQDEMO_" + run + ".PVE"));
  }
}

void keepMorviteFiles() {
  // Keeps the first 59 82-byte records.
  std::string xray = sourceFile("examples/morvite/SILXRAY.RAW").substr(0, kRawRecords * 82);
  const std::string header = "BANK 1 560 56 CONST 1500.0 2.0 0 0 STD";
  xray.replace(2 * 82, header.size(), header + std::string(80 - header.size(), ' '));
  keepFile("XRAY.RAW", xray);
  keepFile("TOF.RAW", sourceFile("examples/morvite/SILTOF.RAW").substr(0, kRawRecords * 82));
  // Banks whose positions span nothing: bank 1 as dbwsconv writes it (no start and step, every
  // position 0), bank 2 of one point. The file names no instrument file: the session gives one.
  keepFile("FLAT.RAW", "Flat scan as dbwsconv writes it" + std::string(49, ' ') +
                           "\nBANK 1    16    2 CONST\n"
                           "      50      51      52      53      54      55      56      57      50      51\n"
                           "      52      53      54      55      56      57       0       0       0       0\n"
                           "BANK 2 1 1 CONS 1500.0 2.0 0 0 STD\n"
                           " 1    50\n");
  keepFile("SILXRAY.PRM", sourceFile("examples/morvite/SILXRAY.PRM"));
  keepFile("SILTOF.PRM", sourceFile("examples/morvite/SILTOF.PRM"));
}

// The count goes into the 5 columns right after the 12-character key, right-aligned; 7 becomes "
// 7". Histogram 4 uses the NREFM key and the others NREF. The key is searched anywhere in the
// image, and an absent key aborts.
std::string fluoriteExperiment(int h, int count) {
  static const std::string image = sourceFile("examples/brendix/FLUORITE.EXP");
  const std::string key = h == 4 ? "HST  4 NREFM" : "HST  " + std::to_string(h) + " NREF ";
  const std::size_t at = image.find(key);
  if (at == std::string::npos) std::abort();
  std::string changed = image;
  const std::string number = std::to_string(count);
  // A count longer than five digits keeps its first five: 123456 gives "12345" with no blanks.
  changed.replace(at + 12, 5, std::string(5 - std::min<std::size_t>(5, number.size()), ' ') + number.substr(0, 5));
  return changed;
}

// The record sizes match the reflection target's table, so a cut file holds whole records.
void keepBrendixFiles() {
  const struct {
    const char* name;
    std::size_t recordBytes;
  } files[] = {{"R01", 72}, {"R02", 72}, {"S03", 144}, {"M04", 88}};
  for (int h = 1; h <= 4; ++h) {
    const std::string bytes = sourceFile(std::string("examples/brendix/FLUORITE.") + files[h - 1].name)
                                  .substr(0, kShortReflections * files[h - 1].recordBytes);
    keepFile(std::string("FZ.") + files[h - 1].name, bytes);
  }
  // Each count matches its short file.
  std::string image = sourceFile("examples/brendix/FLUORITE.EXP");
  for (int h = 1; h <= 4; ++h) {
    // Histogram 1's count is set to 16 and the others to 20.
    const std::string once = fluoriteExperiment(h, h == 1 ? 16 : kShortReflections);
    const std::string key = h == 4 ? "HST  4 NREFM" : "HST  " + std::to_string(h) + " NREF ";
    const std::size_t at = once.find(key);
    // Each fluoriteExperiment call changes only one record, so the changed 82 bytes are copied
    // into one shared image to gather all four counts.
    image.replace(at, 82, once.substr(at, 82));
  }
  keepFile("FZ.EXP", image);
}

}  // namespace varn::fuzz
