// The hardcopy files of a small run in every form: byte for byte against golden files, and read
// by Ghostscript (PostScript, EPS) and hp2xx (HP-GL).
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "plot/graphics_options.h"
#include "plot/plot_finish.h"
#include "plot/plot_fixture.h"
#include "plot/plot_windows.h"
#include "plot/small_plot.h"
#include "support/console_capture.h"
#include "support/hardcopy_readers.h"

namespace varn {
namespace {

using test::ConsoleCapture;

struct FormCase {
  const char* name;
  std::string input;  // the option dialogue, then the EPS questions
  // The number of plots drawn into the file; the EPS cases draw one.
  int plots;
  std::string file;
  std::string golden;
};

// Gives the case name in failure messages instead of the raw bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class HardcopyForm : public test::PlotTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(HardcopyForm, MatchesGoldenFileAndReadersAcceptIt) {
  const FormCase& c = GetParam();
  {
    ConsoleCapture console(c.input);
    GRFOPT("TEST");
    // Each plot is finished on its own before PLTCLS ends the hardcopy. The capture closes with
    // the block, before the checks.
    for (int plot = 1; plot <= c.plots; ++plot) {
      test::drawSmallPlot(plot);
      PLTFIN();
    }
    PLTCLS();
  }
  // Exactly one entry in the folder: nothing else is left beside the hardcopy.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "only " << c.file;
  test::expectGoldenAndReadersAccept(dir.path().string(), c.file, c.golden, c.plots);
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
