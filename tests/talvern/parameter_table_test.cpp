// The parameter table file: header with the cut x-axis label and names, G14.6 records.
#include <gtest/gtest.h>

#include "parameter_table.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"
#include "util/units.h"

namespace varn::talvern {
namespace {

using ParameterTable = test::FreshRunTest;

TEST_F(ParameterTable, HeaderAndRecords) {
  RunTable table;
  table.parameterCount = 2;
  table.runCount = 2;
  table.names = {"SCALE___", "CELL_A__"};
  table.runX[0] = 1.0f;
  table.runX[1] = 250.0f;
  table.value(1, 1) = 0.25f;
  table.sigma(1, 1) = 0.0f;
  table.value(1, 2) = 5.4321f;
  table.sigma(1, 2) = 1.5e-5f;
  table.value(2, 1) = -12345678.0f;
  table.sigma(2, 1) = 0.1f;
  table.value(2, 2) = 5.4325f;
  table.sigma(2, 2) = 2.0e-5f;

  test::TempDir dir;
  ASSERT_EQ(units().open(30, {dir.file("T.TXT"), FileStatus::Replace}), 0);
  writeParameterTable(30, table, "Temperature_K");
  units().close(30);

  EXPECT_EQ(dir.read("T.TXT"),
            " Temperature    SCALE___       sig          CELL_A__       sig  \n"
            "   1.00000      0.250000       0.00000       5.43210      0.150000E-04\n"
            "   250.000     -0.123457E+08  0.100000       5.43250      0.200000E-04\n");
}

// A line end or an escape in the label answered or in a name read from a run file would break the
// table for any reader.
TEST_F(ParameterTable, ControlCharactersInTheHeadingsAreBlanked) {
  RunTable table;
  table.parameterCount = 1;
  table.runCount = 1;
  table.names = {"\r\x1b" "ALE___"};
  table.runX[0] = 1.0f;
  table.value(1, 1) = 0.25f;

  test::TempDir dir;
  ASSERT_EQ(units().open(30, {dir.file("T.TXT"), FileStatus::Replace}), 0);
  writeParameterTable(30, table, "la\x1b[2J\nb");
  units().close(30);

  EXPECT_EQ(dir.read("T.TXT"),
            " la [2J b      ALE___       sig  \n"
            "   1.00000      0.250000       0.00000    \n");
}

}  // namespace
}  // namespace varn::talvern
