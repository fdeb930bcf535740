// Fuzz target: a histogram profile file through KELDRAN's profile reader, the plot preparation,
// the profile plot into each hardcopy writer, and the text export.
//
// Input: one byte of options (histogram, hardcopy form, difference curve, background, X axis,
// reflection marks), then the profile file. The experiment declares the points the file holds.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/programs.h"
#include "support/workspace.h"
#include "util/field_format.h"

namespace {

constexpr int32_t kRecordBytes = 512;
constexpr int32_t kPointsPerRecord = 14;

std::string answersFor(uint8_t options, int32_t histogram) {
  const char hardcopy = static_cast<char>('A' + ((options >> 1) & 7) % 5);
  std::string answers = std::string("Z\n") + hardcopy + "\nH\n" + std::to_string(histogram) + "\n";
  if (options & 0x10) answers += "D\n";
  if (options & 0x20) answers += "B\n";
  if (options & 0x40) answers += "T\n";
  if (options & 0x80) answers += "M\n";
  // EPS plots ask for a title and a file name first.
  answers += hardcopy == 'C' || hardcopy == 'E' ? "P\nTitle\nFZPLOT\n\nN\n" : "P\n\nN\n";
  return answers + "A\nFZTEXT\nX\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  const std::string profile(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int32_t histogram = options & 1 ? 2 : 1;
  const int32_t points = static_cast<int32_t>(profile.size() / kRecordBytes) * kPointsPerRecord;
  static const std::string experiment = varn::fuzz::sourceFile("examples/NACL.EXP");
  const std::string key = histogram == 1 ? "HST  1 CHANS" : "HST  2 CHANS";
  const std::string image = varn::fuzz::withRecord(experiment, key, varn::fmt::write("(20X,I10)", {points}));

  const varn::fuzz::InWorkspace here;
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.EXP", image);
  const std::string profileName = histogram == 1 ? "FZ.P01" : "FZ.P02";
  varn::fuzz::writeFile(profileName, profile);
  varn::fuzz::runProgramOn(answersFor(options, histogram), {"FZ"}, varn::fuzz::keldranBody);
  if (varn::fuzz::readFile(profileName) != profile || varn::fuzz::readFile("FZ.EXP") != image) __builtin_trap();
  return 0;
}
