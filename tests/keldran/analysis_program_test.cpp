// KELDRAN's export, error analysis and radial distribution commands run as a whole program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "keldran/profile_fixture.h"
#include "support/exp_fixture.h"
#include "support/external_tools.h"
#include "support/file_size_limit.h"
#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

const std::string kPrompt = " Enter command (<?>,A,B,C,D,E,H,I,L,M,N,O,P,R,S,T,V,W,X) >";
const std::string kDone = "STOP KELDRAN terminated successfully statement executed\n";
// Screen option Z and PostScript hardcopy: no window, no questions at the plots.
const std::string kHeadless = "Z\nB\n";

// Histogram 1: three 2-theta points at 10, 11 and 12 degrees whose residuals are 3, -1 and 2 with
// weights `weight`; histogram 2: the same without calculated intensities.
void writeExperiment(const TempDir& dir, float weight = 1.0f) {
  ExpFixture()
      .title("Analyses")
      .histograms({"PXC ", "PXC "})
      .records(
          "HST  1  HNAM  Three points\n"
          "HST  1 ICONS    1.5406    1.5444\n"
          "HST  1 CHANS                          3\n"
          "HST  2  HNAM  Observed only\n"
          "HST  2 ICONS    1.5406    1.5444\n"
          "HST  2 CHANS                          3\n")
      .write(dir.file("ABC.EXP"));
  const std::vector<float> observed{13, 9, 12};
  std::vector<ProfilePoint> calculated(3), bare(3);
  for (std::size_t i = 0; i < 3; ++i) {
    calculated[i] = {0, 1000.0f + 100.0f * float(i), observed[i], 10.0f, 1, 0, weight};
    bare[i] = {0, 1000.0f + 100.0f * float(i), observed[i], 0.0f, 1, 0, weight};
  }
  writeProfileFile(dir.file("ABC.P01"), calculated);
  writeProfileFile(dir.file("ABC.P02"), bare);
}

ProgramResult run(const TempDir& dir, const std::string& commands) {
  return runProgram("keldran", {"ABC"}, kHeadless + commands + "X\n", dir.path().string());
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(AnalysisProgram, ExportWritesTableAndScript) {
  TempDir dir;
  writeExperiment(dir);
  // An empty name is refused; the extension typed is dropped and the case kept.
  const ProgramResult r = run(dir, "H 1\nT\nA\n\npat1.dat\n");
  const std::string ask = " Enter name for ascii plot file (<= 8 char., no extension) >";
  EXPECT_NE(r.out.find(kPrompt + ask + " *** No file name given - try again ***\n" + ask +
                       " Output file name is: pat1.TXT\n" + kPrompt),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.err, kDone);
  // Whole titles: the histogram's number, the curve description, a blank scaling line.
  const std::string title1 = "Analyses" + std::string(49, ' ') + " Hist  1 ";
  const std::string title2 = "Lambda 1.5406 A" + std::string(25, ' ') + " Obsd. and Calc. Profiles ";
  const std::string title3(66, ' ');
  EXPECT_EQ(dir.read("pat1.TXT"), "#TITLE(1) = " + title1 + "\n#TITLE(2) = " + title2 + "\n#TITLE(3) = " + title3 +
                                      "\n"
                                      "#X-AXIS LABEL = 2-Theta, deg        \n"
                                      "#Y-AXIS LABEL = Counts              \n"
                                      "#       X            YOBS           YCALC          YDIFF           ICODE\n"
                                      "    1    10.0000        13.0000        10.0000        3.00000             0\n"
                                      "    2    11.0000        9.00000        10.0000       -1.00000             0\n"
                                      "    3    12.0000        12.0000        10.0000        2.00000             0\n");
  EXPECT_EQ(dir.read("pat1.PLT"), "set title \"" + title1 + "\"\n#TITLE(2) = " + title2 + "\n#TITLE(3) = " + title3 +
                                      "\n"
                                      "set xlabel \"2-Theta, deg        \"\n"
                                      "set ylabel \"Counts              \"\n"
                                      "plot \"pat1.TXT\" us 2:3 wi po, \"\" us 2:4 wi li, \"\" us 2:5 wi li\n");
  EXPECT_EQ(r.out.find("error analysis"), std::string::npos);
}

// "/" (typed to keep a value) would write the files in that folder, and a folder named like either
// file cannot be written; a name with a folder part writes there, its extension cut from the name
// only.
TEST(AnalysisProgram, ExportRefusesAFolderAsTheName) {
  TempDir dir;
  writeExperiment(dir);
  std::filesystem::create_directory(dir.file("sub"));
  std::filesystem::create_directory(dir.file("s.d"));
  std::filesystem::create_directory(dir.file("pat.PLT"));
  // "sub/.x" is "sub/" once its extension is cut; "newdir/" is refused though the answer drops its "/"
  // (the "/" then answers nothing else).
  const ProgramResult r = run(dir, "H 1\nT\nA\n/\nsub/.x\nnewdir/\npat\ns.d/p.x\n");
  const std::string ask = " Enter name for ascii plot file (<= 8 char., no extension) >";
  const auto refused = [](const std::string& name) {
    return " *** " + name + " is a folder, not a file name - try again ***\n";
  };
  EXPECT_NE(r.out.find(kPrompt + ask + refused("/") + ask + refused("sub/") + ask + refused("newdir/") + ask +
                       refused("pat.PLT") + ask + " Output file name is: s.d/p.TXT\n" + kPrompt),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("Illegal option"), std::string::npos) << r.out;
  for (const char* name : {"pat.TXT", "newdir", "newdir.TXT", "newdir.PLT"}) {
    EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
  }
  EXPECT_NE(dir.read("s.d/p.PLT").find("plot \"s.d/p.TXT\""), std::string::npos);
  EXPECT_EQ(r.err, kDone);
}

// A name that is the experiment file under another name (a link) would replace it by the table: it is
// refused while the run has the file open, and asked again.
TEST(AnalysisProgram, ExportRefusesAFileTheRunHasOpen) {
  TempDir dir;
  writeExperiment(dir);
  std::filesystem::create_symlink("ABC.EXP", dir.file("pat.TXT"));
  const std::string experiment = dir.read("ABC.EXP");
  const ProgramResult r = run(dir, "H 1\nT\nA\npat\npat2\n");
  const std::string ask = " Enter name for ascii plot file (<= 8 char., no extension) >";
  EXPECT_NE(r.out.find(ask + " *** The output file cannot be a file this program has open ***\n" + ask +
                       " Output file name is: pat2.TXT\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(dir.read("ABC.EXP"), experiment);
  EXPECT_EQ(r.err, kDone);
}

// The table's last block goes out at its close; a failure there is reported, not lost.
TEST(AnalysisProgram, AFailedCloseOfTheTableIsReported) {
  TempDir dir;
  writeExperiment(dir);
  ProgramResult r;
  {
    FileSizeLimit limit(300);
    r = run(dir, "H 1\nT\nA\npat1\n");
  }
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Run-time error: CLOSE failed: File too large (status 27)\nUnit "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(", file \"pat1.TXT\"\n"), std::string::npos) << r.err;
  EXPECT_EQ(dir.read("pat1.TXT").size(), 300u);
}

TEST(AnalysisProgram, ErrorAnalysisResultLine) {
  struct Case {
    const char* what;
    std::string range;  // answers to the range question
    std::string result;
    bool secondPrompt;
  };
  const std::vector<Case> cases{
      {"/ keeps -2 and 2: all three points", "/\n", "    2.9665    1.3333", false},
      {"both limits on one line", "0 1\n", "    1.4833    2.0000", false},
      {"the upper limit on its own line", "0\n1\n", "    1.4833    2.0000", true},
  };
  TempDir dir;
  writeExperiment(dir);
  for (const Case& c : cases) {
    // P, end of the plot, Y; the residual plot and the probability plot each end on an empty line.
    const ProgramResult r = run(dir, "H 1\nP\n\nY\n\n\n" + c.range);
    EXPECT_NE(r.out.find(" Range of expected deltas to be used for slope/intercept calculation: -2.00  2.00\n"
                         " New values ?(/ to accept) >"),
              std::string::npos)
        << c.what << r.out;
    EXPECT_NE(r.out.find(" The slope & intercept of the normal probability plot are" + c.result + "\n" + kPrompt),
              std::string::npos)
        << c.what << r.out;
    EXPECT_EQ(r.out.find(" New XMAX? >") != std::string::npos, c.secondPrompt) << c.what;
    EXPECT_EQ(r.err, kDone) << c.what;
  }
  TempDir unweighted;
  writeExperiment(unweighted, 0.0f);
  const ProgramResult r = run(unweighted, "H 1\nP\n\nY\n");
  EXPECT_NE(r.out.find(" No data available for error analysis\n" + kPrompt), std::string::npos) << r.out;
}

TEST(AnalysisProgram, RadialDistributionsRefusedWithoutCalculation) {
  TempDir dir;
  writeExperiment(dir);
  const ProgramResult r = run(dir, "H 2\nR\n");
  // Nothing is asked: the next prompt follows, and it is the last.
  const std::string tail =
      kPrompt + " Radial distributions will not be plotted\n No calculated intensities available\n" + kPrompt;
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
  EXPECT_EQ(r.err, kDone);
}

// A lone "," at R's question keeps the last yes/no answer; an export leaves "N" behind.
TEST(AnalysisProgram, CommaRepeatsTheSharedAnswer) {
  const std::string patterns = "R\nY\n7\n20\n6\n30\n8\n\n\n";
  const std::string repeated = "R\n,\n7\n20\n\n6\n\n";  // as for the residuals
  const std::string fromPatterns = " Radial distributions from observed and calculated patterns will be plotted\n";
  const std::string fromDeltas = " Radial distribution from deltas will be plotted\n";
  struct Case {
    const char* what;
    std::string commands;
    std::size_t patternRuns, deltaRuns;
  };
  const std::vector<Case> cases{
      {"R repeats Y", "H 1\n" + patterns + "R\n,\n7\n20\n6\n30\n8\n\n\n", 2, 0},
      {"after A it is N", "H 1\n" + patterns + "A\npat\n" + repeated, 1, 1},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeExperiment(dir);
    const ProgramResult r = run(dir, c.commands);
    EXPECT_EQ(r.err, kDone) << c.what << r.out;
    EXPECT_EQ(count(r.out, fromPatterns), c.patternRuns) << c.what;
    EXPECT_EQ(count(r.out, fromDeltas), c.deltaRuns) << c.what;
  }
}

TEST(AnalysisProgram, RadialDistributionsPlotted) {
  VARN_REQUIRE_TOOL("gs");
  struct Case {
    const char* what;
    std::string answers;  // after R
    std::string announced;
    std::size_t radiusQuestions, smoothingQuestions;
    std::vector<std::string> titles;  // in the PostScript
  };
  // clang-format off
  const std::vector<Case> cases{
      {"from the residuals", "N\n/\n20\n\n/\n\n", " Radial distribution from deltas will be plotted\n", 2, 1,
       {" Residual intensities", " Radial dist. function", "(Q*M(Q)*(Yo-Yc)(Q)", "(radius, A"}},
      // Different radii in the two transforms: both curves drawn on the second.
      {"from observed and calculated patterns", "Y\n7\n20\n6\n30\n8\n\n\n",
       " Radial distributions from observed and calculated patterns will be plotted\n"
       " Refined background will be subtracted\n",
       3, 2, {" Modified intensities", " Radial dist. function", "(Q*M(Q)*Y(Q)", "(D(r), arb. units"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    TempDir dir;
    writeExperiment(dir);
    const ProgramResult r = run(dir, "H 1\nR\n" + c.answers);
    EXPECT_EQ(r.err, kDone) << c.what << r.out;
    EXPECT_NE(r.out.find(c.announced), std::string::npos) << c.what;
    EXPECT_EQ(count(r.out, " Enter maximum radial distance (default=10.0) >"), c.radiusQuestions) << c.what;
    EXPECT_EQ(count(r.out, " Enter smoothing factor (default = 10) >"), c.smoothingQuestions) << c.what;
    EXPECT_EQ(count(r.out, " Converting data to Q, rebinning and smoothing\n"), c.smoothingQuestions) << c.what;
    const std::string ps = dir.read("ABC.PS");
    for (const std::string& title : c.titles) EXPECT_NE(ps.find(title), std::string::npos) << c.what << title;
    expectGhostscriptRenders(dir.path().string(), "ABC.PS");
  }
}

}  // namespace
}  // namespace varn::test
