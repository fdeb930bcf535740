// TALVERN's P command: the PostScript pages Ghostscript renders, and a real window under Xvfb.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "run_file_fixture.h"
#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/program_session.h"
#include "support/screen_pixels.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace varn::talvern {
namespace {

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

using TalvernWindow = test::ScreenTest;

TEST_F(TalvernWindow, ShowsThePlotUnderXvfb) {
  test::TempDir dir;
  test::writeSeries(dir.path().string(), "SEQ", "Plot series", test::steadySeries(3, 2));
  test::ProgramSession talvern("talvern", {"SEQ"}, dir.path().string());
  // Screen option A, no hardcopy; parameter 1 plotted and looked at while the range question waits.
  talvern.send("A\nN\nP\n");
  ASSERT_TRUE(talvern.waitFor("Give X-min and X-max for next plot")) << talvern.out();
  const test::XwdImage shot =
      test::XwdImage::captureWhen("TALVERN plot 1", dir.path().string(), [](const test::XwdImage& image) {
        return test::showsPlot(image, {{test::red, 0.8}});
      });
  talvern.send("\nX\n");
  const test::ProgramResult r = talvern.finish();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(" Plot number  1 is current\n"), std::string::npos) << r.out;

  const std::optional<test::FrameBox> frame = test::findFrame(shot);
  ASSERT_TRUE(frame.has_value()) << "no plot frame in the window";
  test::expectFrameSides(shot, *frame);
  // The values as a line with error bars across the plot.
  EXPECT_GT(test::columnCoverage(shot, *frame, test::red), 0.8);
}

}  // namespace
}  // namespace varn::talvern
