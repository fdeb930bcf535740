// The parameter table's file name stem.
#include "table_file_stem.h"

#include <gtest/gtest.h>

namespace varn::talvern {
namespace {

TEST(TableFileStem, IsCutAtTheFirstPeriodOfTheLastPathPart) {
  struct Case {
    const char* answer;
    const char* stem;
  };
  // The period in "runs.v2" belongs to a directory part and stays, while "table.out.txt" loses
  // everything from its first period on.
  for (const Case& c : {Case{"table", "table"}, Case{"table.out.txt", "table"}, Case{"runs.v2/table", "runs.v2/table"},
                        Case{"runs.v2/table.txt", "runs.v2/table"}, Case{"table     ", "table"}, Case{".txt", ""}}) {
    EXPECT_EQ(tableFileStem(c.answer), c.stem) << c.answer;
  }
}

}  // namespace
}  // namespace varn::talvern
