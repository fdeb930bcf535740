// Start-up on an experiment: the name, the open modes, creation, refusal, version checks and listing.
#include <filesystem>

#include "expfile/exp_record.h"
#include "expfile/experiment_name.h"
#include "expfile/run_info.h"
#include "expfile/startup.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/units.h"

namespace varn::test {
namespace {

class StartupTest : public ExpfileTest {
 protected:
  struct Started {
    // iexp, ilst and itrm are the experiment, listing and terminal units that STRTRN sets.
    int32_t iexp = 0, ilst = 0, itrm = 0;
  };
  static Started start(std::string_view prog, std::string_view omode, std::string_view lmode) {
    Started s;
    STRTRN(prog, omode, lmode, s.iexp, s.ilst, s.itrm);
    return s;
  }
  // The directory EXPNAM reports is checked against the process's working directory.
  static std::string cwd() { return std::filesystem::current_path().string(); }
};

TEST_F(StartupTest, ExperimentNameFromTheCommandLineOrAsked) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string name;
    int32_t iflag;
    std::string output;
  };
  const std::string cue = " Enter the experiment name for KELDRAN >";
  const std::vector<Case> cases = {
      {{"abc.exp"}, "", "ABC", 0, ""},
      {{"run.expt1"}, "", "RUN.EXPT1", 0, ""},
      {{"garnet extra words"}, "", "GARNET", 0, ""},
      {{std::string(300, 'q')}, "", std::string(255, 'Q'), 0, ""},
      {{"   "}, "xyz.exp\n", "XYZ.EXP", 1, cue},
      {{}, "\nbeta gamma\n", "BETA", 1, cue + cue},
      // Only the name is upper-cased: the folders before it are found as typed.
      {{"/tmp/data.d/nacl.exp"}, "", "/tmp/data.d/NACL", 0, ""},
      {{"   "}, "Run/a.b/sample\n", "Run/a.b/SAMPLE", 1, cue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + (c.args.empty() ? "" : c.args[0]));
    freshRun();
    commandLine(c.args);
    ConsoleCapture console(c.input);
    std::string ename, dir;
    int32_t lname = 0, ldir = 0, iflag = -1;
    EXPNAM("KELDRAN", ename, lname, dir, ldir, iflag);
    // ename is always 255 columns wide; lname gives how many of them hold the name.
    EXPECT_EQ(ename.size(), 255u);
    EXPECT_EQ(ename.substr(0, static_cast<std::size_t>(lname)), c.name);
    EXPECT_EQ(iflag, c.iflag);
    EXPECT_EQ(dir.substr(0, static_cast<std::size_t>(ldir)), cwd());
    EXPECT_EQ(console.out(), c.output);
    // The name is also kept where experimentName() can read it later.
    EXPECT_EQ(experimentName().name, c.name);
  }
}

TEST_F(StartupTest, ReadModeOpensTheFileReadOnlyAndListsOnTheConsole) {
  ExpFixture().write("ABC.EXP");
  const std::string before = dir_.read("ABC.EXP");
  commandLine({"abc.exp"});
  ConsoleCapture console;
  const Started s = start("KELDRAN", "READ", "TERM");
  EXPECT_EQ(s.ilst, kConsoleOut);
  EXPECT_EQ(s.itrm, kConsoleOut);
  EXPECT_EQ(units().fileName(s.iexp), "ABC.EXP");
  // A write to the read-only experiment unit must fail with a nonzero status.
  EXPECT_NE(units().writeRecord(s.iexp, 9, std::string(82, 'x')), 0);
  EXPECT_EQ(console.out(), "");
  EXPECT_EQ(dir_.read("ABC.EXP"), before);
}

TEST_F(StartupTest, MissingFileEndsWithTheFailureReport) {
  struct Case {
    std::string mode;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"READ", " ERROR - File ABC.EXP does not exist - check your directory\n"},
      {"OLD", " ERROR - File ABC.EXP does not exist - check your directory\n"},
      {"NOTNEEDED", " ERROR - File ABC.EXP is in error or else not accessible\n"},
  };
  commandLine({"abc"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ConsoleCapture console;
    const auto stopped = stopOf([&] { start("KELDRAN", c.mode, "TERM"); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->text, "");
    EXPECT_EQ(stopped->status, kExitFailure);
    EXPECT_EQ(console.out(), c.message + " FORTRAN error number   2 on unit 11\n");
  }
}

TEST_F(StartupTest, NewModeCreatesTheFileOnlyWhenTheUserAgrees) {
  commandLine({"abc"});
  const std::string asked =
      " Experiment - ABC - was not found in directory\n " + cwd() + "\n Do you wish to create it (Y/<N>)? >";
  {
    // Answering "n" stops the run and no file is created.
    ConsoleCapture console("n\n");
    const auto stopped = stopOf([] { start("BRENDIX", "NEW", "TERM"); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->text, "Run terminated in STRTRN");
    EXPECT_EQ(stopped->status, kExitFailure);
    EXPECT_EQ(console.out(), asked);
    EXPECT_FALSE(fileExists("ABC.EXP"));
  }
  freshRun();
  ConsoleCapture console("y\nGarnet at 300K\n");
  const Started s = start("BRENDIX", "NEW", "TERM");
  EXPECT_EQ(console.out(), asked +
                               " The new experiment - ABC - has been created.\n"
                               "  Enter a title for this experiment\n   >");
  EXPECT_EQ(units().fileName(s.iexp), "ABC.EXP");
  std::string date;
  PRGDAT(date);
  // The created file holds the version record with today's date from PRGDAT, then the end record,
  // then the title in a DESCR record after it.
  EXPECT_EQ(dir_.read("ABC.EXP"), expFileBytes({recordText("     VERSION", "    6     " + date),
                                                recordText("ZZZZZZZZZZZZ", "  Last EXP file record"),
                                                recordText("      DESCR ", "  Garnet at 300K")}));
}

TEST_F(StartupTest, IncompleteFileStopsEveryProgramButTheEditor) {
  struct Case {
    std::string prog;
    std::string input;
    std::string stopText;
    std::string output;
  };
  const std::string incomplete = " *** ERROR - Experiment file is incomplete ***\n";
  // VOLMAR is the only program that offers to reformat; the others stop at once.
  const std::string asked = incomplete + " Do you wish to try reformatting it (Y/<N>)? >";
  const std::vector<Case> cases = {
      {"KELDRAN", "", " Run terminated in STRTRN", incomplete},
      {"TALVERN", "", " Run terminated in STRTRN", incomplete},
      {"BRENDIX", "", " Run terminated in STRTRN", incomplete},
      {"VOLMAR", "n\n", "Run terminated in STRTRN", asked},
      // Reformatting cannot supply a missing end record.
      {"VOLMAR", "y\n", " Run terminated in STRTRN",
       asked + "\n File ABC.EXP Renamed to ABC.CRP\n\n"
               " File is apparently sequential access format\n"
               " conversion to DOS direct access attempted\n"
               " Conversion complete\n"
               " *** ERROR - Experiment file is still incomplete ***\n"},
  };
  commandLine({"abc"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prog + " " + c.input);
    freshRun();
    // Each case removes ABC.CRP first, because reformatting refuses to replace an existing one.
    std::filesystem::remove("ABC.CRP");
    ExpFixture().noEndRecord().write("ABC.EXP");
    ConsoleCapture console(c.input);
    const auto stopped = stopOf([&] { start(c.prog, "READ", "TERM"); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->text, c.stopText);
    EXPECT_EQ(stopped->status, kExitFailure);
    EXPECT_EQ(console.out(), c.output);
  }
}

TEST_F(StartupTest, EditorReformatsAFileOfBareRecords) {
  const ExpFixture file = ExpFixture().record("HST  1  HNAM", "name");
  // Records written in the unix direct layout with no end record are seen as incomplete, which
  // triggers the reformat offer.
  file.write("ABC.EXP", ExpLayout::UnixDirect);
  const std::string original = dir_.read("ABC.EXP");
  commandLine({"abc"});
  ConsoleCapture console("y\n");
  const Started s = start("VOLMAR", "OLD", "TERM");
  EXPECT_EQ(console.out(),
            " *** ERROR - Experiment file is incomplete ***\n"
            " Do you wish to try reformatting it (Y/<N>)? >\n"
            " File ABC.EXP Renamed to ABC.CRP\n"
            "\n"
            " File is apparently unix direct access format\n"
            " conversion to DOS direct access attempted\n"
            " Conversion complete\n");
  // Reformatting rewrites the records in the DOS direct layout and keeps the untouched original as
  // ABC.CRP.
  EXPECT_EQ(dir_.read("ABC.EXP"), file.bytes());
  EXPECT_EQ(dir_.read("ABC.CRP"), original);
  EXPECT_EQ(units().fileName(s.iexp), "ABC.EXP");
}

TEST_F(StartupTest, ReformattingReadsTextLinesAndRefusesWithoutAFile) {
  const ExpFixture file = ExpFixture().records(R"(
HST  1  HNAMname
 EXPR  NHST    1
)");
  file.write("ABC.EXP", ExpLayout::TextLines);
  {
    ConsoleCapture console;
    int32_t ios = -1;
    // EXPFMT takes the name padded to 255 columns together with its used length, 3, and sets ios
    // to 0 when it succeeds.
    EXPFMT(std::string("ABC") + std::string(252, ' '), 3, ios);
    EXPECT_EQ(ios, 0);
    EXPECT_NE(console.out().find(" File is apparently sequential access format\n"), std::string::npos);
  }
  EXPECT_EQ(dir_.read("ABC.EXP"), file.bytes());
  EXPECT_EQ(dir_.read("ABC.CRP"), file.bytes(ExpLayout::TextLines));

  // An existing .CRP is never replaced.
  ConsoleCapture console;
  int32_t ios = 0;
  // ABC.CRP now exists, so the second call fails with a nonzero ios and leaves both files as they
  // were.
  EXPFMT("ABC", 3, ios);
  EXPECT_NE(ios, 0);
  EXPECT_EQ(dir_.read("ABC.CRP"), file.bytes(ExpLayout::TextLines));
  EXPECT_EQ(dir_.read("ABC.EXP"), file.bytes());
}

TEST_F(StartupTest, VersionRecordDecidesWarningConversionOrStop) {
  const std::string warning =
      " **** WARNING *****   This is an old EXP file\n"
      "  It is version   5 and current files are version   6\n"
      " Use VOLMAR to convert it.\n";
  const std::string later =
      " ******\a  This file is from a later version of VARN than this one.\n"
      " \a It cannot be processed with this version of VARN.\n";
  struct Case {
    std::string version;
    std::string mode;
    std::string output;
    std::string stopText;
    std::string versionAfter;
  };
  const std::vector<Case> cases = {
      {"    5", "READ", warning, "", "    5"},
      {"    5", "OLD", warning + "The EXP file was converted to version 6\n", "", "    6"},
      // The read-only open warns before the fresh copy is converted.
      {"    5", "COPY", warning + "The EXP file was converted to version 6\n", "", "    6"},
      {"    7", "READ", later, "Program terminated in OPNEXP", "    7"},
      {"  abc", "OLD", later, "Program terminated in OPNEXP", "  abc"},
      {"   -1", "READ", later, "Program terminated in OPNEXP", "   -1"},
  };
  commandLine({"abc"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version + " " + c.mode);
    freshRun();
    // The backup files are removed first, so the existence check below reflects only this case.
    std::filesystem::remove("ABC.O01");
    std::filesystem::remove("ABC.O02");
    ExpFixture().versionText(c.version).write("ABC.EXP");
    const std::string original = dir_.read("ABC.EXP");
    {
      ConsoleCapture console;
      const auto stopped = stopOf([&] { start("BRENDIX", c.mode, "TERM"); });
      // A run that does not stop is compared as empty stop text.
      EXPECT_EQ(stopped ? stopped->text : "", c.stopText);
      EXPECT_EQ(console.out(), c.output);
    }
    EXPECT_EQ(recordTextsOf("ABC.EXP")[0], recordText("     VERSION", c.versionAfter));
    // A conversion is detected by a changed version record, and only then must ABC.O01 exist and
    // hold the original bytes.
    const bool converted = c.versionAfter != c.version;
    EXPECT_EQ(fileExists("ABC.O01"), converted);
    if (converted) {
      EXPECT_EQ(dir_.read("ABC.O01"), original);
    }
  }
}

TEST_F(StartupTest, ListingGoesToTheListFileOnlyForANamedExperiment) {
  ExpFixture().write("ABC.EXP");
  dir_.write("ABC.LST", "earlier run\n");
  {
    commandLine({"abc"});
    ConsoleCapture console;
    const Started s = start("BRENDIX", "OLD", "LIST");
    EXPECT_NE(s.ilst, kConsoleOut);
    EXPECT_EQ(units().fileName(s.ilst), "ABC.LST");
    units().writeLine(s.ilst, "this run");
  }
  // The listing file is opened for appending, so the earlier run's text stays in front of this
  // run's line.
  EXPECT_EQ(dir_.read("ABC.LST"), "earlier run\nthis run\n");

  freshRun();
  commandLine({});
  ConsoleCapture console("abc\n");
  // The name is typed at the prompt, so the listing stays on the console even in "LIST" mode.
  const Started s = start("BRENDIX", "OLD", "LIST");
  EXPECT_EQ(s.ilst, kConsoleOut);
  EXPECT_EQ(console.out(), " Enter the experiment name for BRENDIX >");
}

TEST_F(StartupTest, LeastSquaresNeedsAHistogramWithData) {
  struct Case {
    std::string type;
    bool stops;
  };
  commandLine({"abc"});
  // The first histogram is always "PNTX". A second of type "PNT " or "PNTD" lets SUNDAL start, but
  // two "PNTX" histograms stop it.
  for (const Case& c : {Case{"PNT ", false}, Case{"PNTD", false}, Case{"PNTX", true}}) {
    SCOPED_TRACE(c.type);
    freshRun();
    ExpFixture().histograms({"PNTX", c.type}).write("ABC.EXP");
    ConsoleCapture console;
    const auto stopped = stopOf([] { start("SUNDAL", "READ", "TERM"); });
    EXPECT_EQ(stopped.has_value(), c.stops);
    if (c.stops) {
      EXPECT_EQ(stopped->text, " Run terminated in STRTRN");
      EXPECT_EQ(console.out(), " *** ERROR - No data available for least squares\n");
    }
  }
}

}  // namespace
}  // namespace varn::test
