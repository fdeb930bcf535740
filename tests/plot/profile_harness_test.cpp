// The profile plot run as a program from standard input with screen option Z: the hardcopy files
// against golden files, and read by Ghostscript and hp2xx.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn {
namespace {

struct HarnessCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;  // option dialogue, then the plot dialogue
  std::string file;
  int plots;
  std::string golden;
};

class ProfileHarness : public ::testing::TestWithParam<HarnessCase> {};

TEST_P(ProfileHarness, HardcopyMatchesGoldenAndReadersAcceptIt) {
  const HarnessCase& c = GetParam();
  test::TempDir dir;
  const test::ProgramResult run = test::runProgram("prfplt_harness", c.args, c.input, dir.path().string());
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  test::expectGoldenAndReadersAccept(dir.path().string(), c.file, c.golden, c.plots);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Plots, ProfileHarness,
    ::testing::Values(
        // Observed line, calculated "+" markers, difference and three tick rows; redrawn over a
        // narrower range with the same scaling.
        HarnessCase{"DifferenceAndTicks", {"second=difference", "reflectionRows=28", "optionBits=5"},
                    "Z\nB\n40 60\nS\n\n", "TEST.PS", 2, "profile_difference.ps"},
        HarnessCase{"ColourRowsOfNinePhases",
                    {"second=difference", "reflectionRows=2044", "optionBits=4", "descending"}, "Z\nD\n\n",
                    "TEST.PS", 1, "profile_phases_colour.ps"},
        HarnessCase{"ErrorBarsEps", {"second=errors", "optionBits=37", "points=40"}, "Z\nC\nError bars\nBARS\n\n",
                    "BARS.EPS", 1, "profile_error_bars.eps"},
        HarnessCase{"HpGlWithCurveAndRevisedScale", {"second=curve", "reflectionRows=4", "optionBits=4"},
                    "Z\nA\n/\nR\n0 500\n-20 12\n\n", "TEST.HGL", 2, "profile_curves.hgl"}),
    [](const ::testing::TestParamInfo<HarnessCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace varn
