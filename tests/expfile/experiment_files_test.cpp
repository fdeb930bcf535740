// The names of the files that belong to an experiment, all built on its one stem.
#include <gtest/gtest.h>

#include "expfile/experiment_files.h"

namespace varn::test {
namespace {

// Only the last extension is dropped, after trailing blanks: dots in a directory name or earlier
// in the file name stay, and a name with no dot comes back whole.
TEST(ExperimentFiles, StemDropsOnlyTheTrailingExtension) {
  struct Case {
    const char* fileName;
    const char* stem;
  };
  for (const Case& c : {Case{"SEQ.EXP", "SEQ"}, Case{"SEQ.EXP   ", "SEQ"}, Case{"NACL.EXPX.EXP", "NACL.EXPX"},
                        Case{"/data/OLD.EXPERIMENTS/SEQ.EXP", "/data/OLD.EXPERIMENTS/SEQ"},
                        Case{"run/GARNET.EXP", "run/GARNET"}, Case{"PLAIN", "PLAIN"}}) {
    EXPECT_EQ(experimentStem(c.fileName), c.stem) << c.fileName;
  }
}

// Every name is the stem plus a suffix. Backup numbers are two upper-case hex digits (255 gives
// OFF), profile numbers two decimal digits; run 1 has no suffix and run n gets _(n - 1), held at
// _999 for 1000. Powder, merged single-crystal and single-crystal reflections use R, M and S.
TEST(ExperimentFiles, NamesBuiltOnTheStem) {
  struct Case {
    std::string name;
    const char* expected;
  };
  const std::string stem = "run/NACL.EXPX";
  for (const Case& c : {
           Case{experimentFileName(stem), "run/NACL.EXPX.EXP"},
           Case{listingFileName(stem), "run/NACL.EXPX.LST"},
           Case{reformatSourceName(stem), "run/NACL.EXPX.CRP"},
           Case{copyFileName(stem), "run/NACL.EXPX.NEW"},
           Case{backupFileName(stem, 1), "run/NACL.EXPX.O01"},
           Case{backupFileName(stem, 255), "run/NACL.EXPX.OFF"},
           Case{profileFileName(stem, 3), "run/NACL.EXPX.P03"},
           Case{profileFileName(stem, 12), "run/NACL.EXPX.P12"},
           Case{runFileName(stem, 1), "run/NACL.EXPX.PVE"},
           Case{runFileName(stem, 2), "run/NACL.EXPX_1.PVE"},
           Case{runFileName(stem, 11), "run/NACL.EXPX_10.PVE"},
           Case{runFileName(stem, 1000), "run/NACL.EXPX_999.PVE"},
           Case{reflectionTableFileName(stem), "run/NACL.EXPX.TBL"},
           Case{textTableFileName(stem), "run/NACL.EXPX.TXT"},
           Case{plotScriptFileName(stem), "run/NACL.EXPX.PLT"},
           Case{hardcopyFileName(stem, ".HGL"), "run/NACL.EXPX.HGL"},
           Case{reflectionFileName(stem, ReflectionKind::Powder, 1), "run/NACL.EXPX.R01"},
           Case{reflectionFileName(stem, ReflectionKind::MergedSingleCrystal, 7), "run/NACL.EXPX.M07"},
           Case{reflectionFileName(stem, ReflectionKind::SingleCrystal, 42), "run/NACL.EXPX.S42"},
       }) {
    EXPECT_EQ(c.name, c.expected);
  }
}

}  // namespace
}  // namespace varn::test
