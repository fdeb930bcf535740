// Fuzz target: a reflection file through BRENDIX: the least-squares summary, the reflections read,
// sorted and laid out in table pages.
//
// Input: one byte choosing the histogram (1 and 2 powder .Rnn, 3 single crystal .Snn, 4 merged
// .Mnn), then the file. The experiment's count of that histogram's reflections is the file's records,
// a part record at its end counted as one.
#include <cstdint>
#include <string>
#include <string_view>

#include "support/program_run.h"
#include "support/programs.h"
#include "support/session_files.h"
#include "support/workspace.h"

namespace {

struct ReflectionFile {
  const char* name;
  std::size_t recordBytes;
  std::string_view answers;
};

constexpr std::string_view kPowderAnswers = "H\nL\nP\n1\n1\n6\n60\nY\n1\n1\n6\n60\nY\n";
constexpr std::string_view kCrystalAnswers = "H\nL\nS\nY\n1\n2\n5\n60\nY\n1\n2\n5\n60\nY\n";
constexpr ReflectionFile kFiles[] = {{"FZ.R01", 72, kPowderAnswers},
                                     {"FZ.R02", 72, kPowderAnswers},
                                     {"FZ.S03", 144, kCrystalAnswers},
                                     {"FZ.M04", 88, kCrystalAnswers}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int histogram = data[0] % 4 + 1;
  const ReflectionFile& file = kFiles[histogram - 1];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const varn::fuzz::InWorkspace here;
  static const bool kept = (varn::fuzz::keepBrendixFiles(), true);
  (void)kept;
  varn::fuzz::clearWorkspace();
  varn::fuzz::writeFile("FZ.EXP",
                        varn::fuzz::fluoriteExperiment(
                            histogram, static_cast<int>((bytes.size() + file.recordBytes - 1) / file.recordBytes)));
  varn::fuzz::writeFile(file.name, bytes);
  varn::fuzz::runProgramOn(file.answers, {"FZ"}, varn::fuzz::brendixBody);
  // BRENDIX adds records to the experiment but only reads the reflection files.
  if (varn::fuzz::readFile(file.name) != bytes) __builtin_trap();
  return 0;
}
