// The hardcopy files of a small run in every form: byte for byte against golden files, and read
// by Ghostscript (PostScript, EPS) and hp2xx (HP-GL).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <iterator>

#include "plot/graphics_options.h"
#include "plot/hardcopy_readers.h"
#include "plot/plot_finish.h"
#include "plot/plot_fixture.h"
#include "plot/plot_windows.h"
#include "plot/small_plot.h"
#include "support/console_capture.h"

namespace varn {
namespace {

using test::ConsoleCapture;

struct FormCase {
  const char* name;
  std::string input;  // the option dialogue, then the EPS questions
  int plots;
  std::string file;
  std::string golden;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class HardcopyForm : public test::PlotTest, public ::testing::WithParamInterface<FormCase> {};

std::string goldenPath(const std::string& name) { return std::string(VARN_SOURCE_DIR) + "/tests/plot/golden/" + name; }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_P(HardcopyForm, MatchesGoldenFileAndReadersAcceptIt) {
  const FormCase& c = GetParam();
  {
    ConsoleCapture console(c.input);
    GRFOPT("TEST");
    for (int plot = 1; plot <= c.plots; ++plot) {
      test::drawSmallPlot(plot);
      PLTFIN();
    }
    PLTCLS();
  }
  const std::string written = dir.read(c.file);
  ASSERT_FALSE(written.empty()) << c.file << " was not written";
  EXPECT_FALSE(std::filesystem::exists(dir.file("PLOTFL.TMP")));
  if (std::getenv("VARN_UPDATE_GOLDEN")) std::ofstream(goldenPath(c.golden), std::ios::binary) << written;
  EXPECT_TRUE(written == readFile(goldenPath(c.golden))) << c.file << " differs from golden/" << c.golden;

  const std::string kind = c.file.substr(c.file.rfind('.'));
  if (kind == ".HGL") {
    test::expectHp2xxReadsEveryPlot(dir.path().string(), c.file, c.plots);
  } else {
    test::expectGhostscriptRenders(dir.path().string(), c.file);
    if (kind == ".EPS") test::expectInkInsideBoundingBox(dir.path().string(), c.file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HardcopyForm,
    ::testing::Values(FormCase{"HpGl", "Z\nA\n", 2, "TEST.HGL", "small_plots.hgl"},
                      FormCase{"PostScript", "Z\nB\n", 2, "TEST.PS", "small_plots.ps"},
                      FormCase{"Eps", "Z\nC\nSmall plot (EPS\nSMALL\n", 1, "SMALL.EPS", "small_plot.eps"},
                      FormCase{"ColourPostScript", "Z\nD\n", 2, "TEST.PS", "small_plots_colour.ps"},
                      FormCase{"ColourEps", "Z\nE\nColour plot\nSMALLC\n", 1, "SMALLC.EPS", "small_plot_colour.eps"}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varn
