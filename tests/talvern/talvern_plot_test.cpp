// TALVERN's P command: the PostScript pages Ghostscript renders, and a real window under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "run_file_fixture.h"
#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn {
namespace {

bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

int countOf(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(TalvernPlot, PlotsGoToAPostScriptFileThatGhostscriptRenders) {
  test::TempDir dir;
  test::writeSeries(dir.path().string(), "SEQ", "Plot series", test::steadySeries(5, 3));
  // Two plots: parameter 1, then parameter 2 after N; each ends at the empty range answer.
  auto r = test::runProgram("talvern", {"SEQ"}, "Z\nB\nP\n\nN\nP\n\nX\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  std::string ps = dir.read("SEQ.PS");
  EXPECT_EQ(countOf(ps, "showpage"), 2);
  EXPECT_NE(ps.find("%%Trailer"), std::string::npos);
  EXPECT_EQ(countOf(r.out, "Give X-min and X-max for next plot"), 2);
  test::expectGhostscriptRenders(dir.path().string(), "SEQ.PS");
}

TEST(TalvernPlot, OpensAWindowUnderXvfb) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  test::TempDir dir;
  test::writeSeries(dir.path().string(), "SEQ", "Plot series", test::steadySeries(3, 2));
  dir.write("answers", "A\nN\nP\n\nX\n");
  // The X and font libraries keep memory until exit; that is not ours to report.
  std::string run = "cd '" + dir.path().string() + "' && ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a '" +
                    test::binaryPath("talvern") + "' SEQ < answers > out 2> err";
  int status = std::system(run.c_str());
  EXPECT_EQ(status, 0) << dir.read("err");
  EXPECT_NE(dir.read("out").find(" Plot number  1 is current\n"), std::string::npos) << dir.read("out");
}

}  // namespace
}  // namespace varn
