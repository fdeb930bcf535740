// TALVERN as a whole program: a generated series in a directory, answers on standard input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_file_fixture.h"
#include "support/exp_fixture.h"
#include "support/file_size_limit.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn::talvern {
namespace {

// No screen, PostScript hardcopy: the runs need no display.
const std::string kNoHardcopy = "Z\nB\n";
// The prompt has no line end, so whatever the program prints next follows it on the same line, as
// the expected texts below join it directly.
const std::string kPrompt = " Enter command (<?>,A,L,M,N,P,R,S,U,X) >";
// Printed for ? and after an illegal option, each time followed by the current parameter's name
// and the prompt again.
const std::string kCommandList =
    " TALVERN Commands:\n"
    "  <?> - Type this help listing\n"
    "  A   - ASCII output of parameter tables\n"
    "  L   - List parameter names\n"
    "  M   - Step to previous parameter\n"
    "  N   - Step to next parameter\n"
    "  P   - Plot selected parameter\n"
    "  R   - Replace run no. with different values\n"
    "  S   - Select parameter to plot\n"
    "  U   - Update parameters\n"
    "  X   - Exit from VORNEK\n";
// 22 characters long, so startLines pads it with 44 blanks to 66 columns.
const std::string kTitle = "Sequential test series";

// Printed before each prompt, with the current parameter's name padded to 8 characters.
std::string nameLine(const std::string& name) { return " Plot for parameter name: \"" + name + "\"\n"; }

// The output from the title on, where the banner's dates are behind.
std::string fromTitle(const std::string& out) {
  // Without a title line the whole output is returned, so a comparison then fails on the full text
  // rather than on an empty string.
  std::size_t at = out.find(" Experiment title:");
  return at == std::string::npos ? out : out.substr(at);
}

// The output from the title to the counts: the title indented by ten blanks and padded to 66
// columns, then each count in a five-wide field, such as "    3 parameters found".
std::string startLines(int parameters, int runs) {
  char counts[64];
  std::snprintf(counts, sizeof counts, "%5d parameters found\n%5d .PVE files found\n", parameters, runs);
  // Works only while the title is at most 66 characters long.
  return " Experiment title:\n          " + kTitle + std::string(66 - kTitle.size(), ' ') + "\n" + counts;
}

// Each test gets its own directory; series writes SEQ.EXP and the run files into it.
class Talvern : public ::testing::Test {
 protected:
  void series(int runs, int parameters) {
    test::writeSeries(dir.path().string(), "SEQ", kTitle, test::steadySeries(runs, parameters));
  }
  test::ProgramResult run(const std::string& input) {
    // The stem is answered in lower case while the files are named SEQ, so the program must still
    // find them from "seq".
    return test::runProgram("talvern", {"seq"}, kNoHardcopy + input, dir.path().string());
  }
  test::TempDir dir;
};

// Four runs are written, and SEQ_5.PVE lies beyond the missing SEQ_4.PVE, so the scan stops at the
// gap and finds 4 runs.
TEST_F(Talvern, StartsUpInOrderAndLoadsEveryRunUpToTheFirstMissing) {
  series(4, 3);
  // Replaces the experiment file that series wrote, adding a history record so the program has a
  // last history record to print.
  test::ExpFixture()
      .title(kTitle)
      .record("    HSTRY  1", "SUNDAL    Thu Jan 04 10:00:00 2024")
      .write(dir.file("SEQ.EXP"));
  // The run number given only changes the title record's text; the file must stay unread because
  // the gap at SEQ_4 ends the scan first.
  dir.write("SEQ_5.PVE", test::runFileText(6, test::steadySeries(1, 3)[0]));  // after the gap at _4
  auto r = run("X\n");
  // Banner, history record, screen option question and title must appear in this order.
  std::size_t banner = r.out.find("Program TALVERN Version");
  std::size_t history = r.out.find(" The last history record is :");
  std::size_t options = r.out.find("Enter graphic screen option");
  std::size_t title = r.out.find(" Experiment title:");
  EXPECT_LT(banner, history);
  EXPECT_LT(history, options);
  EXPECT_LT(options, title);
  EXPECT_NE(r.out.find("Plot results from SeqVARN runs"), std::string::npos);
  // With X as the only command, the output from the title on is the start lines, the first
  // parameter's name and one prompt.
  EXPECT_EQ(fromTitle(r.out), startLines(3, 4) + nameLine("PAR1____") + kPrompt);
  EXPECT_EQ(r.err, "STOP TALVERN terminated successfully statement executed\n");
  EXPECT_EQ(r.status, 0);
}

// A missing first file, a file holding only its title and a file whose first parameter does not
// read all leave no parameters, and the program stops with status 1.
TEST_F(Talvern, StopsWithoutAUsableFirstRunFile) {
  struct Case {
    const char* what;
    const char* firstFile;  // nullptr: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"title record only", " run 1\n"},
                        Case{"first parameter unreadable", " run 1\n   A        not a number\n"}}) {
    SCOPED_TRACE(c.what);
    // A separate directory for each case keeps one case's first file away from the next.
    test::TempDir here;
    test::ExpFixture().title(kTitle).write(here.file("SEQ.EXP"));
    if (c.firstFile) here.write("SEQ.PVE", c.firstFile);
    auto r = test::runProgram("talvern", {"SEQ"}, kNoHardcopy, here.path().string());
    EXPECT_EQ(fromTitle(r.out), " Experiment title:\n          " + kTitle + std::string(66 - kTitle.size(), ' ') +
                                    "\n **** ERROR - No .PVE files\n");
    EXPECT_EQ(r.err, "STOP TALVERN Aborted statement executed\n");
    EXPECT_EQ(r.status, 1);
  }
}

// SEQ_2.PVE (run 3) holds one record of two, so the scan stops after two runs with a warning, and
// U scans again and warns again because the file is unchanged.
TEST_F(Talvern, AnUnreadableRunFileEndsTheScanAndIsTriedAgain) {
  series(4, 2);
  dir.write("SEQ_2.PVE", " run 3\n   PAR1              3.0             0.1\n");  // one record of two
  auto r = run("U\nX\n");
  const std::string warning = " **** WARNING - SEQ_2.PVE is incomplete or unreadable - not loaded\n";
  // The warning comes between the parameter count and the run count, at the start and again after
  // U.
  EXPECT_EQ(fromTitle(r.out), startLines(2, 2).substr(0, startLines(2, 2).find("    2 .PVE")) + warning +
                                  "    2 .PVE files found\n" + nameLine("PAR1____") + kPrompt + warning +
                                  "    2 .PVE files found\n" + nameLine("PAR1____") + kPrompt);
  EXPECT_EQ(r.status, 0);
}

// With three parameters, M and N wrap around; several commands on one line run in turn, an illegal
// one drops the rest of its line, and S asks again until an answer from 1 to 3 is given.
TEST_F(Talvern, StepsAndSelectsParametersWithPromptModes) {
  series(1, 3);
  struct Case {
    const char* what;
    const char* input;
    std::vector<std::string> names;  // shown before each prompt
  };
  const std::vector<Case> cases = {
      {"M on the first goes to the last", "M\nX\n", {"PAR1____", "PAR3____"}},
      {"N on the last goes to the first", "N\nN\nN\nX\n", {"PAR1____", "PAR2____", "PAR3____", "PAR1____"}},
      {"typed-ahead commands after the first prompt", "N\nN N\nX\n", {"PAR1____", "PAR2____", "PAR3____", "PAR1____"}},
      {"an illegal command drops the rest of the line", "N Q N\nX\n", {"PAR1____", "PAR2____", "PAR2____"}},
      {"S out of bounds asks again", "S\n0\n4\n3\nX\n", {"PAR1____", "PAR3____"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = run(c.input);
    std::vector<std::string> shown;
    const std::string marker = " Plot for parameter name: \"";
    // Takes the 8 characters after each marker, one name for each name line printed.
    for (std::size_t at = r.out.find(marker); at != std::string::npos; at = r.out.find(marker, at + 1))
      shown.push_back(r.out.substr(at + marker.size(), 8));
    EXPECT_EQ(shown, c.names);
    EXPECT_EQ(r.status, 0);
  }
}

// Each answer out of range is echoed in a five-wide field with "too small" or "too large", and the
// question is asked again.
TEST_F(Talvern, SelectionOutOfBoundsNamesTheValue) {
  series(1, 3);
  auto r = run("S\n0\n4\n3\nX\n");
  const std::string ask = " Enter selected parameter number >";
  EXPECT_NE(r.out.find(kPrompt + ask + " Value    0 too small\n" + ask + " Value    4 too large\n" + ask +
                       nameLine("PAR3____")),
            std::string::npos)
      << r.out;
}

TEST_F(Talvern, HelpListingAndIllegalOption) {
  series(1, 1);
  // ?, the illegal Q and the empty line each print the command list; the empty line is not
  // reported as illegal.
  auto r = run("?\nQ\n\nX\n");
  const std::string name = nameLine("PAR1____");
  EXPECT_EQ(fromTitle(r.out), startLines(1, 1) + name + kPrompt + kCommandList + name + kPrompt +
                                  " *** Illegal option - Q - try again ***\n" + kCommandList + name + kPrompt +
                                  kCommandList + name + kPrompt);
}

// Six parameters in one run: names are padded with underscores, the blank in "CELL A" becomes an
// underscore, and the sixth name starts a new line after five.
TEST_F(Talvern, ListsParameterNamesFiveToALine) {
  test::writeSeries(dir.path().string(), "SEQ", kTitle,
                    {{{"SCALE", 1, 0}, {"CELL A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"D", 1, 0}, {"EEEEEEEE", 1, 0}}});
  auto r = run("L\nX\n");
  EXPECT_NE(r.out.find(kPrompt +
                       "    1 \"SCALE___\"    2 \"CELL_A__\"    3 \"B_______\"    4 \"C_______\"    5 \"D_______\"\n"
                       "    6 \"EEEEEEEE\"\n" +
                       nameLine("SCALE___")),
            std::string::npos)
      << r.out;
}

// The empty name is refused and asked again; "out.dat" has its extension replaced by .TXT.
TEST_F(Talvern, WritesTheParameterTableAfterAnEmptyNameIsAskedAgain) {
  series(2, 2);
  auto r = run("A\n\nout.dat\nX\n");
  const std::string ask = " Enter file name for ASCII output of parameter table (no extension) >";
  EXPECT_NE(
      r.out.find(kPrompt + ask + " *** No file name given - try again ***\n" + ask + " Output file name is: out.TXT\n"),
      std::string::npos)
      << r.out;
  // The x column holds the run numbers under the default label Rawdata_no.; run 2, parameter 1 has
  // 2.01 with sigma 0.001 as steadySeries gives.
  EXPECT_EQ(dir.read("out.TXT"),
            " Rawdata_no.    PAR1____       sig          PAR2____       sig  \n"
            "   1.00000       1.01000      0.100000E-02   1.02000      0.200000E-02\n"
            "   2.00000       2.01000      0.100000E-02   2.02000      0.200000E-02\n");
}

// "/" (typed to keep a value) would write the table in that folder, and a folder named like the
// table cannot be written.
TEST_F(Talvern, RefusesAFolderAsTheTableName) {
  // Answers in turn: "/" alone, "sub/.x" which becomes the folder "sub/", "newdir/" which is
  // refused without creating anything, "tab" whose table tab.TXT is an existing folder, then
  // "sub/t.dat", accepted as sub/t.TXT.
  series(2, 2);
  std::filesystem::create_directory(dir.file("sub"));
  std::filesystem::create_directory(dir.file("tab.TXT"));
  // "sub/.x" is "sub/" once its extension is cut; "newdir/" is refused though the answer drops its "/"
  // (the "/" then answers nothing else).
  auto r = run("A\n/\nsub/.x\nnewdir/\ntab\nsub/t.dat\nX\n");
  const std::string ask = " Enter file name for ASCII output of parameter table (no extension) >";
  const auto refused = [](const std::string& name) {
    return " *** " + name + " is a folder, not a file name - try again ***\n";
  };
  EXPECT_NE(r.out.find(kPrompt + ask + refused("/") + ask + refused("sub/") + ask + refused("newdir/") + ask +
                       refused("tab.TXT") + ask + " Output file name is: sub/t.TXT\n"),
            std::string::npos)
      << r.out;
  // None of the refused answers may be left over and read as a command.
  EXPECT_EQ(r.out.find("Illegal option"), std::string::npos) << r.out;
  // Neither the refused name nor its .TXT form may be created.
  EXPECT_FALSE(std::filesystem::exists(dir.file("newdir")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("newdir.TXT")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("sub/t.TXT")));
  EXPECT_EQ(r.status, 0);
}

// A 100-byte file-size limit makes the table's output fail; it surfaces at the close, and the
// program ends with status 2, naming the unit and the file.
TEST_F(Talvern, AFailedCloseOfTheTableIsReported) {
  series(2, 2);
  test::ProgramResult r;
  {
    // The limit holds only within this block, while the program runs.
    test::FileSizeLimit limit(100);
    r = run("A\nout\nX\n");
  }
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Run-time error: CLOSE failed: File too large (status 27)\nUnit "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(", file \"out.TXT\"\n"), std::string::npos) << r.err;
}

// Eight runs get the x values 10 to 80 and a new label; t1, written after R, has 80 for run 8,
// while t2, written after U, has the run numbers back but keeps the label.
TEST_F(Talvern, ReplacesXValuesUntilTheNextUpdate) {
  series(8, 1);
  // The table heading cuts the label to 11 characters, so Temperature_K heads the x column as
  // Temperature.
  auto r = run("R\n10 20 30 40 50 60 70 80\nTemperature_K\nA\nt1\nU\nA\nt2\nX\n");
  // The run-number layout has no ":", so a short last group ends with the next group's "(".
  EXPECT_NE(r.out.find("Old x-axis values:\n"
                       "  (    1)    (    2)    (    3)    (    4)    (    5)    (    6)    (    7)\n"
                       "    1.0        2.0        3.0        4.0        5.0        6.0        7.0    \n"
                       "  (    8)    (\n"
                       "    8.0    \n"
                       "Enter     8 values for X-axis ('/' for no change)\n"),
            std::string::npos)
      << r.out;
  // Labels are shown padded to 20 characters.
  EXPECT_NE(r.out.find(" Old x-axis label: Rawdata_no.         \n"), std::string::npos);
  EXPECT_NE(r.out.find(" New x-axis label: Temperature_K       \n"), std::string::npos);
  std::string t1 = dir.read("t1.TXT");
  std::string t2 = dir.read("t2.TXT");
  EXPECT_EQ(t1.substr(0, t1.find('\n')), " Temperature    PAR1____       sig  ");
  // Run 8's row in t1: x value 80 and PAR1 value 8.01.
  EXPECT_NE(t1.find("\n   80.0000       8.01000"), std::string::npos) << t1;
  EXPECT_EQ(t2.substr(0, t2.find('\n')), " Temperature    PAR1____       sig  ");
  EXPECT_NE(t2.find("\n   8.00000       8.01000"), std::string::npos) << t2;
}

// "/" at the first X question keeps all three values and asks no more; the label answer "T N"
// takes T as the label and leaves N to be read as the next command, which steps to PAR2.
TEST_F(Talvern, HeldSlashKeepsEveryXValueAndALabelBlankLeavesTypeAhead) {
  series(3, 2);
  auto r = run("R\n/\nT N\nA\nt\nX\n");
  const std::string ask = " Enter next X-axis value >";
  // find and rfind agree only if the question appears once.
  EXPECT_EQ(r.out.find(ask), r.out.rfind(ask)) << "only the first X question reads a line";
  // "N" after the label is the next command: a typed-ahead answer writes no cue.
  EXPECT_NE(r.out.find(" New x-axis label: T                   \n" + nameLine("PAR1____") + nameLine("PAR2____") +
                       kPrompt + " Enter file name"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(dir.read("t.TXT"),
            " T              PAR1____       sig          PAR2____       sig  \n"
            "   1.00000       1.01000      0.100000E-02   1.02000      0.200000E-02\n"
            "   2.00000       2.01000      0.100000E-02   2.02000      0.200000E-02\n"
            "   3.00000       3.01000      0.100000E-02   3.02000      0.200000E-02\n");
}

// 1001 run files are written; the scan stops at 1000, and U is then refused as an illegal option.
TEST_F(Talvern, TheScanStopsAtAThousandRunsAndUpdateIsThenIllegal) {
  series(1001, 1);
  auto r = run("U\nX\n");
  EXPECT_NE(r.out.find(" 1000 .PVE files found\n"), std::string::npos);
  EXPECT_NE(r.out.find(kPrompt + " *** Illegal option - U - try again ***\n" + kCommandList), std::string::npos);
}

// Copies the example series from the source tree and checks its counts and the table heading;
// VARN_SOURCE_DIR must be defined when the test is built.
TEST(TalvernExample, TheExampleSeriesLoadsAndTabulates) {
  test::TempDir dir;
  std::filesystem::copy(std::string(VARN_SOURCE_DIR) + "/examples/talvern", dir.path(),
                        std::filesystem::copy_options::recursive);
  auto r = test::runProgram("talvern", {"seqdemo"}, "Z\nB\nA\nseqdemo\nX\n", dir.path().string());
  EXPECT_NE(r.out.find("    9 parameters found\n    8 .PVE files found\n"), std::string::npos) << r.out;
  std::string table = dir.read("seqdemo.TXT");
  EXPECT_EQ(table.substr(0, table.find('\n')),
            " Rawdata_no.    SCALE___       sig          CELL_A__       sig          ZERO____       sig          "
            "UISO_Sr_       sig          UISO_Ti_       sig          UISO_O__       sig          BKG1____       sig   "
            "       BKG2____       sig          Rwp_____       sig  ");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
}  // namespace varn::talvern
