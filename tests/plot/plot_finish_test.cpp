// PLTFIN: the hardcopy question, page numbering, EPS file names, and the copy of the scratch plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "plot/coordinates.h"
#include "plot/graphics_options.h"
#include "plot/plot_device.h"
#include "plot/plot_finish.h"
#include "plot/plot_fixture.h"
#include "plot/plot_windows.h"
#include "plot/primitives.h"
#include "plot/scratch_plot.h"
#include "support/console_capture.h"
#include "support/file_size_limit.h"
#include "support/hardcopy_readers.h"
#include "util/program_stop.h"

namespace varn {
namespace {

using test::ConsoleCapture;

const std::string kHardcopyQuestion = " Do you want hardcopy of this plot (Y,<N>) >";
const std::string kTitleCue = " Enter title:  >";
const std::string kNameCue = " Enter file name for EPS file (1-8chars. no extension)  >";
const std::string kOverwriteCue = " File exists, overwrite? (Y,<N>) >";
std::string refusedFolder(const std::string& name) {
  return " *** " + name + " is a folder, not a file name - try again ***\n";
}
const std::string kNoName = " *** No file name given - try again ***\n";

class FinishTest : public test::PlotTest {
 protected:
  // Options chosen through the dialogue; a recording screen stands in for the windows.
  void choose(const std::string& answers) {
    // Screen calls go to the recording screen, so no window opens during the test.
    useRecordingScreen();
    ConsoleCapture console(answers);
    GRFOPT("TEST");
  }

  // One whole plot: a begin, the page rectangle, one line, then PLTFIN, which asks the hardcopy
  // question in the screen-with-save setup.
  void plotOnce() {
    PLTBEG();
    PLTVPT(-1.0f, 13.0f, -1.7f, 8.3f);
    PLTMOV(0.0f, 0.0f);
    PLTDRW(1.0f, 1.0f);
    PLTFIN();
  }

  // The names in the working folder, sorted.
  std::vector<std::string> filesInFolder() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // Restarting one past each match also counts matches that overlap.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(FinishTest, DeclinedPlotsLeaveNoTraceAndTakenOnesAreNumbered) {
  // Screen A with saving and PostScript. The four plots then get N, Y, a repeat of Y and N, so two
  // pages are taken.
  choose("A\nY\nB\n");
  // The lone "," repeats the previous plot's answer.
  ConsoleCapture console("N\nY\n,\nN\n");
  plotOnce();
  // A declined first plot leaves no file at all, not even an empty PostScript file.
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{});
  EXPECT_EQ(PLTDEV().windowId, 0);
  plotOnce();
  plotOnce();
  plotOnce();
  const std::string ps = dir.read("TEST.PS");
  // The file has one header and one showpage per taken plot, numbered 1 and 2. The first page
  // carries the page setup.
  EXPECT_EQ(count(ps, "%!PS-Adobe-3.0\n"), 1u);
  EXPECT_EQ(count(ps, "showpage\n"), 2u);
  EXPECT_EQ(count(ps, "%%Page:   1  1\n0.224 0.224 scale\n2550 0 t 90 r 75 -75 t\n"), 1u);
  EXPECT_EQ(count(ps, "%%Page:   2  2\n"), 1u);
  EXPECT_EQ(count(ps, "%%Page:   3"), 0u);
  EXPECT_EQ(count(console.out(), kHardcopyQuestion), 4u);
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"TEST.PS"});
}

// The scratch plot is the run's own: a user's file of the old fixed name is never touched.
TEST_F(FinishTest, AUsersPlotflTmpSurvivesAPlot) {
  dir.write("PLOTFL.TMP", "the user's own\n");
  choose("Z\nB\n");
  plotOnce();
  PLTCLS();
  EXPECT_EQ(dir.read("PLOTFL.TMP"), "the user's own\n");
  // Only the user's file and the hardcopy remain.
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"PLOTFL.TMP", "TEST.PS"}));
  test::expectGhostscriptRenders(dir.path().string(), "TEST.PS");
}

TEST_F(FinishTest, EpsFileNames) {
  struct Case {
    const char* name;
    std::string answers;  // the title, then the name answers
    std::string file;
    std::string output;
  };
  // Each answer list is the title, then names until one is taken. A name is cut to 8 characters,
  // loses its leading blanks and ends at its first blank. OLD.EPS exists, so OLD needs Y; the
  // empty answer counts as N and asks for the name again.
  const std::vector<Case> cases{
      {"a name with a period is asked again without a word", "t\nPLOT.1\nPLOT1\n", "PLOT1.EPS",
       kTitleCue + kNameCue + kNameCue},
      {"longer names are cut to 8 characters", "t\nABCDEFGHIJ\n", "ABCDEFGH.EPS", kTitleCue + kNameCue},
      {"leading blanks are dropped", "t\n   LEAD\n", "LEAD.EPS", kTitleCue + kNameCue},
      {"the name ends at its first blank; an empty answer is refused", "t\n\nP2 X\n", "P2.EPS",
       kTitleCue + kNameCue + kNoName + kNameCue},
      {"an existing file is overwritten only after Y", "t\nOLD\n\nOLD\ny\n", "OLD.EPS",
       kTitleCue + kNameCue + kOverwriteCue + kNameCue + kOverwriteCue},
      // A folder is no file name; a folder part is the user's choice, the name after it cut as any.
      {"a lone slash, a name ending in a slash and a folder named like the file are refused",
       "t\n/\nsub/\nDIR\nsub/ABCDEFGHIJ\n", "sub/ABCDEFGH.EPS",
       kTitleCue + kNameCue + refusedFolder("/") + kNameCue + refusedFolder("sub/") + kNameCue +
           refusedFolder("DIR.EPS") + kNameCue},
      {"a folder named like the answer itself is no EPS file", "t\nsub\n", "sub.EPS", kTitleCue + kNameCue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run per case, with OLD.EPS and the folders sub and DIR.EPS made before the EPS
    // options are chosen.
    freshRun();
    dir.write("OLD.EPS", "old");
    std::filesystem::create_directory(dir.file("sub"));
    std::filesystem::create_directory(dir.file("DIR.EPS"));
    choose("Z\nC\n");
    ConsoleCapture console(c.answers);
    plotOnce();
    EXPECT_EQ(console.out(), c.output);
    EXPECT_TRUE(dir.read(c.file).starts_with("%!PS-Adobe-3.0 EPSF-3.0\n")) << c.file;
    EXPECT_TRUE(dir.read(c.file).ends_with("showpage\n%%Trailer\n")) << c.file;
    // The hardcopy unit is expected back at 0 once the EPS file is written.
    EXPECT_EQ(PLTDEV().hardcopyUnit, 0);
  }
}

TEST_F(FinishTest, EpsQuestionsLeaveTheTypedAheadAnswersAlone) {
  choose("A\nY\nE\n");
  // Y answers the hardcopy question and NEXT stays typed ahead. The title and name questions read
  // their own lines, and the ASKSTR after the plot gets NEXT.
  ConsoleCapture console("Y NEXT\nMy title\nPLOT1\n");
  plotOnce();
  std::string answer(4, ' ');
  ASKSTR("Next question", 1, answer);
  EXPECT_EQ(answer, "NEXT");
  // The title fills an 80-column field: 8 characters and 72 blanks.
  EXPECT_TRUE(dir.read("PLOT1.EPS").find("%%Title: My title" + std::string(72, ' ') + "\n") != std::string::npos);
}

TEST_F(FinishTest, ScratchLinesAreCopiedTrimmedAndCut) {
  choose("Z\nB\n");
  ConsoleCapture console;
  PLTBEG();
  // 300 characters are cut to 255, and an empty line is written as one blank. Trailing blanks and
  // the carriage return are dropped. A line break inside a text splits it, and a final one leaves
  // a blank line.
  writeScratch(std::string(300, 'x'));
  writeScratch("");
  writeScratch("abc   ");
  writeScratch("two\nlines  \n");
  writeScratch("carriage return \r");
  PLTFIN();
  EXPECT_TRUE(dir.read("TEST.PS").ends_with("[] 0 sd\n" + std::string(255, 'x') +
                                            "\n \nabc\ntwo\nlines\n \ncarriage return\nshowpage\n"));
}

TEST_F(FinishTest, EachPlotIsOnDiskWhenPltfinReturns) {
  choose("Z\nA\n");
  ConsoleCapture console;
  plotOnce();
  // Without PLTCLS the HP-GL file already holds its setup and the plot's closing commands.
  EXPECT_TRUE(dir.read("TEST.HGL").starts_with(" IN;PS10364,7961\n IP;SP1;VS;PA;WU0\n"));
  EXPECT_TRUE(dir.read("TEST.HGL")
                  .ends_with(" PU 1000,1000;SP0;PG;\n\x1b%0A\x1b"
                             "E\n"));
}

TEST_F(FinishTest, AFailureStopLeavesEveryTakenPageReadable) {
  choose("Z\nB\n");
  ConsoleCapture console;
  // The stop comes after the PLTBEG of a second plot. The file must still end with the first
  // plot's showpage and render.
  const int status = runProgram([&] {
    plotOnce();
    PLTBEG();
    stop("Error in the middle of a plot", kExitFailure);
  });
  EXPECT_EQ(status, kExitFailure);
  EXPECT_TRUE(dir.read("TEST.PS").ends_with("showpage\n"));
  test::expectGhostscriptRenders(dir.path().string(), "TEST.PS");
}

// The hardcopy is the largest file a run writes: a write or flush that fails is reported with the file's
// name and ends the run. A plot that fits the unit's buffer fails at the flush after it, a larger one at
// the copy of its lines.
TEST_F(FinishTest, AFailedWriteOfTheHardcopyIsReported) {
  struct Case {
    const char* what;
    int scratchLines;
    const char* operation;
  };
  // Ten lines of 255 characters already pass the 1000-byte limit, and 5000 lines pass the unit's
  // buffer as well.
  const std::vector<Case> cases = {
      {"a plot that fits the buffer", 10, "FLUSH"},
      {"a plot larger than the buffer", 5000, "WRITE"},
  };
  for (const Case& c : cases) {
    freshRun();
    choose("Z\nB\n");
    ConsoleCapture console;
    int status = 0;
    {
      // The limit ends with the block, before anything is read back.
      test::FileSizeLimit limit(1000);
      status = runProgram([&] {
        PLTBEG();
        for (int i = 0; i < c.scratchLines; ++i) writeScratch(std::string(255, 'x'));
        PLTFIN();
      });
    }
    // Both cases end with the run-time error status, and stderr names unit 50 and TEST.PS.
    EXPECT_EQ(status, kExitRuntimeError) << c.what;
    EXPECT_NE(console.err().find(std::string("Run-time error: ") + c.operation +
                                 " failed: File too large (status 27)\nUnit 50, file \"TEST.PS\"\n"),
              std::string::npos)
        << c.what << ": " << console.err();
  }
}

}  // namespace
}  // namespace varn
