// Every file named after the experiment: the stem and the names built on it.
#include "expfile/experiment_files.h"

#include "expfile/file_names.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr int32_t kHighestBackup = 255;

std::string withExtension(std::string_view stem, std::string_view extension) {
  return std::string(stem) + std::string(extension);
}

// <stem> + letter + the number in two digits with a leading zero.
std::string numbered(std::string_view stem, std::string_view letter, int32_t number) {
  // For example, stem "RUN", letter ".P" and number 3 give "RUN.P03".
  return fmt::write("(A,I2.2)", {withExtension(stem, letter), number});
}

}  // namespace

// "RUN.EXP  " gives "RUN" and "A.EXP.EXP" gives "A.EXP". The match is case-sensitive, so a
// lower-case ".exp" stays.
std::string experimentStem(std::string_view experimentFileName) {
  std::string_view name = trimRight(experimentFileName);
  if (name.ends_with(kExperimentExtension)) name.remove_suffix(kExperimentExtension.size());
  return std::string(name);
}

std::string experimentFileName(std::string_view stem) { return withExtension(stem, kExperimentExtension); }
std::string listingFileName(std::string_view stem) { return withExtension(stem, ".LST"); }
std::string reformatSourceName(std::string_view stem) { return withExtension(stem, ".CRP"); }
std::string copyFileName(std::string_view stem) { return withExtension(stem, ".NEW"); }

std::string backupFileName(std::string_view stem, int32_t n) { return withExtension(stem, ".O") + HEXSTR(n).substr(2); }

// Scans down from 255, and the highest existing backup decides. With .O01 and .O05 present the
// result is .O06, and gaps below are never refilled. Number 0 is never checked or returned.
std::optional<std::string> nextBackupName(std::string_view stem) {
  for (int32_t n = kHighestBackup; n > 0; --n) {
    if (fileExists(backupFileName(stem, n))) {
      if (n == kHighestBackup) return std::nullopt;
      return backupFileName(stem, n + 1);
    }
  }
  return backupFileName(stem, 1);
}

std::string profileFileName(std::string_view stem, int32_t histogram) { return numbered(stem, ".P", histogram); }

std::string runFileName(std::string_view stem, int32_t run) {
  std::string name(stem);
  // Run 3 gives "<stem>_2.PVE". Run 1, 0 or a negative run gives "<stem>.PVE".
  if (run > 1) name += "_" + std::to_string(run - 1);
  return name + ".PVE";
}

std::string reflectionTableFileName(std::string_view stem) { return withExtension(stem, ".TBL"); }
std::string textTableFileName(std::string_view stem) { return withExtension(stem, ".TXT"); }
std::string plotScriptFileName(std::string_view stem) { return withExtension(stem, ".PLT"); }

std::string hardcopyFileName(std::string_view stem, std::string_view extension) {
  return withExtension(stem, extension);
}

std::string reflectionFileName(std::string_view stem, ReflectionKind kind, int32_t histogram) {
  switch (kind) {
    case ReflectionKind::Powder: return numbered(stem, ".R", histogram);
    case ReflectionKind::MergedSingleCrystal: return numbered(stem, ".M", histogram);
    // Falls through to the final return, which also serves any value outside the listed kinds.
    case ReflectionKind::SingleCrystal: break;
  }
  return numbered(stem, ".S", histogram);
}

}  // namespace varn
