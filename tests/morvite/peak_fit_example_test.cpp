// The shipped peak-fit session: silicon 111 of the example X-ray scan inserted, refined and written out.
#include <gtest/gtest.h>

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

TEST(PeakFitExample, AnswerFileFitsTheSilicon111Peak) {
  TempDir dir;
  for (const char* name : {"SILXRAY.RAW", "SILXRAY.PRM"})
    std::filesystem::copy_file(kExamples / "morvite" / name, dir.path() / name);
  std::ifstream answers(kExamples / "morvite-peakfit-answers.txt");
  std::ostringstream input;
  input << answers.rdbuf();
  const ProgramResult r = runProgram("morvite", {}, input.str(), dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find(" Cycle   6 RP=   4.60     RPW=   6.76     CHISQ=   1.37     MARQ=    1.010\n"
                       " Parameters updated\n"),
            std::string::npos)
      << r.out;
  // The scan was made without its instrument file's zero point (-0.015 degrees), so the d-spacing of the
  // 111 peak comes out a little short of silicon's 3.1355 A.
  const std::string results = dir.read("SILXRAY-PEAK.TXT");
  EXPECT_NE(results.find(" Peak no.  1 D-spacing:    3.133902 Esd:    0.000066\n"), std::string::npos) << results;
  EXPECT_NE(results.find(" Input for MORVITE:\n I   28.442608\n Input for CRYSFIRE:\n    3.133902\n"),
            std::string::npos)
      << results;
  expectGhostscriptRenders(dir.path().string(), "MORVITE.PS");
}

}  // namespace
}  // namespace varn::test
