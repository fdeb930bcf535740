// U: run files added while TALVERN runs are loaded at the next update, and the X values are reset.
#include <gtest/gtest.h>

#include "run_file_fixture.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"
#include "talvern_commands.h"

namespace varn::talvern {
namespace {

using UpdateRuns = test::FreshRunTest;

TEST_F(UpdateRuns, LoadsRunsAddedSinceTheLastScan) {
  test::TempDir dir;
  auto series = test::steadySeries(6, 2);
  for (int run = 2; run <= 4; ++run)  // SEQ_1 to SEQ_3; SEQ_4 is still to come
    dir.write("SEQ_" + std::to_string(run - 1) + ".PVE", test::runFileText(run, series[run - 1]));

  TalvernSession session;
  session.stem = dir.file("SEQ");
  session.table.parameterCount = 2;
  session.table.runCount = 1;
  session.table.names = {"PAR1____", "PAR2____"};
  session.table.runX[0] = 42.0f;
  {
    test::ConsoleCapture console;
    updateRuns(session);
    EXPECT_EQ(console.out(), "    4 .PVE files found\n");
  }
  EXPECT_EQ(session.table.runCount, 4);
  EXPECT_EQ(session.table.runX[0], 1.0f);
  EXPECT_EQ(session.table.runX[3], 4.0f);
  EXPECT_EQ(session.table.value(4, 2), 4.02f);
  EXPECT_EQ(session.table.sigma(4, 2), 0.002f);

  dir.write("SEQ_4.PVE", test::runFileText(5, series[4]));
  {
    test::ConsoleCapture console;
    updateRuns(session);
    EXPECT_EQ(console.out(), "    5 .PVE files found\n");
  }
  EXPECT_EQ(session.table.runCount, 5);
  EXPECT_EQ(session.table.value(5, 1), 5.01f);
  EXPECT_EQ(session.table.runX[4], 5.0f);
}

}  // namespace
}  // namespace varn::talvern
