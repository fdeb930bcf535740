// Titles and labels that carry control characters: the readers of the hardcopy files run nothing
// from them and still draw the text.
#include <gtest/gtest.h>

#include "plot/coordinates.h"
#include "plot/graphics_options.h"
#include "plot/plot_finish.h"
#include "plot/plot_fixture.h"
#include "plot/plot_text.h"
#include "plot/plot_windows.h"
#include "plot/primitives.h"
#include "support/console_capture.h"
#include "support/hardcopy_readers.h"

namespace varn {
namespace {

struct InjectionCase {
  const char* name;
  std::string answers;  // options, then the EPS title and name
  std::string label;
  std::string file;
  std::string written;  // found in the file
};

void PrintTo(const InjectionCase& c, std::ostream* os) { *os << c.name; }

class HardcopyInjection : public test::PlotTest, public ::testing::WithParamInterface<InjectionCase> {};

TEST_P(HardcopyInjection, ReadersRunNothingFromTheText) {
  const InjectionCase& c = GetParam();
  {
    test::ConsoleCapture console(c.answers);
    GRFOPT("TEST");
    PLTBEG();
    PLTVPT(-1.0f, 13.0f, -1.7f, 8.3f);
    PLTMOV(0.0f, 0.0f);
    PLTDRW(10.0f, 7.0f);
    PLTTXT(1.0f, 1.0f, 0.3f, 0.0f, c.label);
    PLTFIN();
    PLTCLS();
  }
  EXPECT_NE(dir.read(c.file).find(c.written), std::string::npos) << dir.read(c.file);
  if (c.file.ends_with(".HGL")) {
    test::expectHp2xxReadsEveryPlot(dir.path().string(), c.file, 1);
  } else {
    test::expectGhostscriptRenders(dir.path().string(), c.file);
  }
}

// An ETX ends an HP-GL label; a CR or LF ends a DSC comment; in a PostScript string a line end is
// harmless but blanked all the same.
INSTANTIATE_TEST_SUITE_P(
    Texts, HardcopyInjection,
    ::testing::Values(InjectionCase{"HpglLabelTerminator", "Z\nA\n", "Phase\x03XX;PD9000,9000;", "TEST.HGL",
                                    "LBPhase XX;PD9000,9000;\x03\n"},
                      InjectionCase{"EpsTitleCarriageReturn", "Z\nC\nmy plot\r(INJECTED) print flush\nINJ\n", "Label",
                                    "INJ.EPS", "%%Title: my plot (INJECTED) print flush"},
                      InjectionCase{"EpsTitleAndLabelControls", "Z\nC\nx\x7f\x01y\nINJ\n", "a\n(INJECTED) print flush",
                                    "INJ.EPS", "%%Title: x  y"},
                      InjectionCase{"PostScriptString", "Z\nB\n", "a\r\n(INJECTED) print flush\x0c", "TEST.PS",
                                    "(a  (INJECTED) print flush ) s\n"}),
    [](const ::testing::TestParamInfo<InjectionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varn
