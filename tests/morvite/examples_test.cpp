// The shipped example session: MORVITE reads the example raw data and instrument files and plots them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(VARN_SOURCE_DIR) / "examples";

TEST(MorviteExamples, AnswerFilePlotsEveryExampleBank) {
  TempDir dir;
  for (const char* name : {"SILTOF.RAW", "SILTOF.PRM", "SILXRAY.RAW", "SILXRAY.PRM"})
    std::filesystem::copy_file(kExamples / "morvite" / name, dir.path() / name);
  std::ifstream answers(kExamples / "morvite-answers.txt");
  std::ostringstream input;
  input << answers.rdbuf();
  const ProgramResult r = runProgram("morvite", {}, input.str(), dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(r.out.find("not found"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" Data compressed to   999 channels by grouping  3 together\n"), std::string::npos);
  EXPECT_NE(r.out.find(" Scan  1 Lambda-1 =    1.54059 Lambda-2 =    1.54443\n"), std::string::npos);
  // Bank 2 of 3000 points: a header and a line for every channel but the last.
  const std::string table = dir.read("SILTOF-2.TXT");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3000);
  expectGhostscriptRenders(dir.path().string(), "MORVITE.PS");
}

}  // namespace
}  // namespace varn::test
