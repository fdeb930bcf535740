// The names of run files and of the parameter table.
#include "run_file_names.h"

#include <gtest/gtest.h>

namespace varn {
namespace {

// The count in the name is one less than the run number, so run 11 ends in _10 and run 1000 ends
// in _999.
TEST(RunFileNames, FirstRunHasNoCountAndLaterRunsCountFromOne) {
  EXPECT_EQ(runFileName("SEQ", 1), "SEQ.PVE");
  EXPECT_EQ(runFileName("SEQ", 2), "SEQ_1.PVE");
  EXPECT_EQ(runFileName("SEQ", 11), "SEQ_10.PVE");
  EXPECT_EQ(runFileName("SEQ", 1000), "SEQ_999.PVE");
}

TEST(RunFileNames, ExperimentStemDropsOnlyTheTrailingExtension) {
  EXPECT_EQ(experimentFileStem("SEQ.EXP"), "SEQ");
  // A period inside a directory name is kept, and only the final ".EXP" is removed.
  EXPECT_EQ(experimentFileStem("/data/OLD.EXPERIMENTS/SEQ.EXP"), "/data/OLD.EXPERIMENTS/SEQ");
}

TEST(RunFileNames, TableStemIsCutAtTheFirstPeriodOfTheLastPathPart) {
  struct Case {
    const char* answer;
    const char* stem;
  };
  // Trailing blanks are dropped before the cut, and an answer that starts with a period leaves an
  // empty stem.
  for (const Case& c : {Case{"table", "table"}, Case{"table.out.txt", "table"}, Case{"runs.v2/table", "runs.v2/table"},
                        Case{"runs.v2/table.txt", "runs.v2/table"}, Case{"table     ", "table"}, Case{".txt", ""}}) {
    EXPECT_EQ(tableFileStem(c.answer), c.stem) << c.answer;
  }
}

}  // namespace
}  // namespace varn
