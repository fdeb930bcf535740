// The peak fit (MORVITE's command R) as a whole program: generated raw and instrument files, answers
// on standard input, screen option Z with PostScript hardcopy.
#include <gtest/gtest.h>

#include <string>

#include "peak_fit_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

const std::string kDone = "STOP MORVITE terminated successfully statement executed\n";
const std::string kMorvitePrompt = " Enter morvite command (<?>,B,C,E,F,I,K,L,O,P,R,S,T,V,X) >";
const std::string kShortPrompt = " Enter peak fit command (<?>,B,I,K,L,M,P,T,X) >";
const std::string kFullPrompt = " Enter peak fit command (<?>,B,C,D,E,G,I,K,L,M,O,P,R,T,V,X) >";

// Headless, the X-ray file and its bank, then the answers.
ProgramResult runXray(const TempDir& dir, const std::string& answers) {
  return runProgram("morvite", {}, "Z\nB\nXPEAK.RAW\n\n\n1\n" + answers, dir.path().string());
}

ProgramResult runFlight(const TempDir& dir, const std::string& answers) {
  return runProgram("morvite", {}, "Z\nB\nTPEAK.RAW\n\n\n1\n" + answers, dir.path().string());
}

// The output from the first R on.
std::string fromPeakFit(const std::string& out) {
  const std::size_t at = out.find(kMorvitePrompt + " Instrument profile coefficients:");
  return at == std::string::npos ? out : out.substr(at + kMorvitePrompt.size());
}

TEST(PeakFitProgram, Probe) {
  TempDir dir;
  writeXrayPeakFiles(dir);
  const ProgramResult r = runXray(dir, "R\nI 30\nR\n3\nO\nY\nRES.TXT\nX\nX\n");
  std::cout << fromPeakFit(r.out) << r.err;
  std::cout << dir.read("RES.TXT");
}

}  // namespace
}  // namespace varn::test
