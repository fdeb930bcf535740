// The shipped peak-fit sessions: a silicon peak of each example instrument inserted, refined and written
// out, its d-spacing close to silicon's (a = 5.4310 A) since data and instrument file agree.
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

struct ExampleFit {
  const char* stem;         // the raw data and instrument files copied for the session
  const char* answersFile;  // in examples/
  const char* lastCycle;    // the last cycle line, followed by " Parameters updated"
  const char* peakLine;     // the d-spacing and its esd in the results file
  const char* inputLines;   // the fitted position and the d-spacing as input lines
};

// Silicon 111 is at 3.135589 A, 220 at 1.920148 A: each fit is within an esd of it.
const ExampleFit kExampleFits[] = {
    {"SILXRAY", "morvite-peakfit-answers.txt",
     " Cycle   5 RP=   3.26     RPW=   5.62     CHISQ=  0.932     MARQ=    1.010\n",
     " Peak no.  1 D-spacing:    3.135573 Esd:    0.000057\n",
     " Input for MORVITE:\n I   28.427124\n Input for CRYSFIRE:\n    3.135573\n"},
    {"SILTOF", "morvite-tof-peakfit-answers.txt",
     " Cycle   7 RP=   3.00     RPW=   4.40     CHISQ=  0.916     MARQ=    1.011\n",
     " Peak no.  1 D-spacing:    1.920139 Esd:    0.000021\n",
     " Input for MORVITE:\n I   14.203814\n Input for CRYSFIRE:\n    1.920139\n"},
};

TEST(PeakFitExample, AnswerFilesFitTheSiliconPeaks) {
  for (const ExampleFit& fit : kExampleFits) {
    SCOPED_TRACE(fit.answersFile);
    TempDir dir;
    const std::string stem = fit.stem;
    for (const char* extension : {".RAW", ".PRM"})
      std::filesystem::copy_file(kExamples / "morvite" / (stem + extension), dir.path() / (stem + extension));
    std::ifstream answers(kExamples / fit.answersFile);
    std::ostringstream input;
    input << answers.rdbuf();
    const ProgramResult r = runProgram("morvite", {}, input.str(), dir.path().string());
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(std::string(fit.lastCycle) + " Parameters updated\n"), std::string::npos) << r.out;
    const std::string results = dir.read(stem + "-PEAK.TXT");
    EXPECT_NE(results.find(fit.peakLine), std::string::npos) << results;
    EXPECT_NE(results.find(fit.inputLines), std::string::npos) << results;
    expectGhostscriptRenders(dir.path().string(), "MORVITE.PS");
  }
}

}  // namespace
}  // namespace varn::test
