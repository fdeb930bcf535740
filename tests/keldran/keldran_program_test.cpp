// KELDRAN as a whole program: start-up, the command loop's texts, selection, stops and a real plot.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "keldran/profile_fixture.h"
#include "keldran/synthetic_pattern.h"
#include "support/exp_fixture.h"
#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/program_session.h"
#include "support/scoped_env.h"
#include "support/screen_pixels.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

// The prompt has no line end, so the output of each command continues on the prompt's line.
const std::string kPrompt = " Enter command (<?>,A,B,C,D,E,H,I,L,M,N,O,P,R,S,T,V,W,X) >";
// run() finds this title padded to 66 characters.
const std::string kTitle = "Three histograms";
// This is what a clean exit writes to the error stream.
const std::string kDone = "STOP KELDRAN terminated successfully statement executed\n";
// Screen option Z and PostScript hardcopy: no window, no questions at the plots.
const std::string kHeadless = "Z\nB\n";

// The help text is printed for ?, for an empty line, after an illegal letter, and for a comma
// right after H.
const std::string kHelp =
    " KELDRAN Commands:\n"
    "  <?> - Type this help listing\n"
    "  A   - ASCII output of plot data\n"
    "  B   - Toggle background subtraction control\n"
    "  C   - Toggle cursor control\n"
    "  D   - Difference curve toggle\n"
    "  E   - Plot resolution toggle\n"
    "  H n - Read powder histogram \"n\"\n"
    "  I   - I/Io or I on Y-axis toggle\n"
    "  L   - List histogram titles & plot options\n"
    "  M   - Mark reflection positions toggle\n"
    "  N   - Read next powder histogram\n"
    "  O   - Toggle the observed point plotting mode\n"
    "  P   - Plot histogram\n"
    "  R   - Plot radial distribution functions\n"
    "  S   - Set initial plot ranges toggle\n"
    "  T   - D-spacing or TOF/2-theta on X-axis toggle\n"
    "  V   - Enter up to 4 scale ranges for plot\n"
    "  W   - Weighted plot toggle\n"
    "  X   - Exit from KELDRAN\n";

// Histogram 1 constant wavelength X-ray, 2 single crystal, 3 time of flight, 4 not used; the
// profiles of 1 and 3 have 20 points, the first with calculated intensities.
void writeExperiment(const TempDir& dir) {
  // Histogram 1 has two ICONS wavelengths. Histogram 3 has a bank two-theta of 145 and a type
  // record. Histogram 4 has neither BANK nor ICONS, so its listing shows bank 0 and zero
  // wavelengths.
  ExpFixture()
      .title(kTitle)
      .histograms({"PXC ", "SXC ", "PNT ", "PXC*"})
      .records(
          "HST  1  HNAM  X-ray pattern\n"
          "HST  1 BANK     1\n"
          "HST  1 ICONS    1.5406    1.5444\n"
          "HST  1 CHANS                         20\n"
          "HST  3  HNAM  Neutron bank\n"
          "HST  3 BANK     2\n"
          "HST  3BNKPAR               145.0\n"
          "HST  3 ICONS   5000.0\n"
          "HST  3I ITYP               20000\n"
          "HST  3 CHANS                         20\n"
          "HST  4  HNAM  Raw pattern\n"
          "HST  4 CHANS                         20\n")
      .write(dir.file("ABC.EXP"));
  // Both profiles have 20 points to match their CHANS records. Only the sixth X-ray point carries
  // code 4. The neutron points keep 0 in the fourth field, where the X-ray points count up from 9.
  std::vector<ProfilePoint> xray(20), neutron(20);
  for (int i = 0; i < 20; ++i) {
    xray[i] = {i == 5 ? 4 : 0, 1000.0f + 100.0f * i, 10.0f + i, 9.0f + i, 1, 0, 1};
    neutron[i] = {0, 5000.0f + 500.0f * i, 20.0f + i, 0, 1, 0, 1};
  }
  writeProfileFile(dir.file("ABC.P01"), xray);
  writeProfileFile(dir.file("ABC.P03"), neutron);
}

// What KELDRAN writes after its start-up, for the answers given after the graphics options.
struct Session {
  std::string out;  // console output after the title lines
  std::string err;
  // The program's exit status.
  int status;
};

// Runs KELDRAN on ABC in dir, giving the headless answers first. Everything up to and including
// the title lines is cut off, so tests compare only what their own commands produce. If the title
// is not found, the whole output is returned and the expectation above fails.
Session run(const TempDir& dir, const std::string& commands) {
  ProgramResult r = runProgram("keldran", {"ABC"}, kHeadless + commands, dir.path().string());
  const std::string titleLines =
      " Experiment title:\n          " + kTitle + std::string(66 - kTitle.size(), ' ') + "\n";
  const std::size_t at = r.out.find(titleLines);
  EXPECT_NE(at, std::string::npos) << r.out;
  return {at == std::string::npos ? r.out : r.out.substr(at + titleLines.size()), r.err, r.status};
}

TEST(KeldranProgram, StartUpOrder) {
  TempDir dir;
  writeExperiment(dir);
  // This rewrites ABC.EXP with only a title and a history record, so the start-up has a last
  // history line to show.
  ExpFixture().title(kTitle).record("    HSTRY  1", "REFINE run").write(dir.file("ABC.EXP"));
  // The experiment is named in lower case and with its extension, and the run must still open
  // ABC.EXP.
  ProgramResult r = runProgram("keldran", {"abc.exp"}, kHeadless + "X\n", dir.path().string());
  std::vector<std::string> order{"Program KELDRAN",
                                 "Powder pattern plotting program",
                                 " The last history record is :",
                                 " Enter graphic screen option (<?>,A,B,C,D,Z) >",
                                 " Enter hardcopy option (<?>,A,B,C,D,E) >",
                                 " Experiment title:\n",
                                 kPrompt};
  // Each piece is searched from where the previous one ended, so the test checks their order and
  // not only their presence.
  std::size_t at = 0;
  for (const std::string& piece : order) {
    const std::size_t found = r.out.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << r.out;
    at = found + piece.size();
  }
  EXPECT_EQ(r.err, kDone);
  EXPECT_EQ(r.status, 0);
}

// Every case is a separate run, so toggles do not carry over from one case to the next.
TEST(KeldranProgram, CommandTexts) {
  struct Case {
    const char* what;
    std::string commands;  // X is added
    std::string out;       // between the first prompt and X's prompt
  };
  const std::string P = kPrompt;
  const std::string erased = " Previous scale ranges have been erased\n";
  const std::string range = " Enter next scale range position and multiplier (zero or / to stop) >";
  const std::string mult = " Enter multiplier >";
  // These are the lines L prints for the toggles, all in their starting state. The axis line, when
  // there is one, comes before optionsTail.
  const std::string options =
      " Background will not be subtracted\n Difference curves will not be plotted\n"
      " Plot in low resolution mode (fast)\n Reflection positions will not be marked\n"
      " Intensities will not be divided by incident spectrum\n Unweighted profile will be plotted\n";
  const std::string optionsTail =
      " Full scale plot will be displayed\n Observed points will be plotted as\"+\"\n Cursor will not be active\n";
  // All four histograms are listed with titles padded to 60 characters. Histogram 2 shows only its
  // number, and histogram 4 shows bank 0 and zero wavelengths and is marked not used.
  const std::string listing =
      " Histogram no.   1 Bank no.  1 Lambda1,lambda2 =  1.54060 1.54440\n Title: X-ray pattern" +
      std::string(47, ' ') +
      "\n **** Histogram will be used in least-squares\n"
      " Histogram no.   2\n Title: " +
      std::string(60, ' ') +
      "\n **** Histogram will be used in least-squares\n"
      " Histogram no.   3 Bank no.  2 Two-theta =   145.00\n Title: Neutron bank" +
      std::string(48, ' ') +
      "\n **** Histogram will be used in least-squares\n"
      " Histogram no.   4 Bank no.  0 Lambda1,lambda2 =  0.00000 0.00000\n Title: Raw pattern" +
      std::string(49, ' ') + "\n **** Histogram will not be used in least-squares\n";
  // An illegal letter prints its message and the help, then drops the rest of the line, so the P
  // after Q never runs. T before any H prints nothing, and L then has no axis line. After V, L
  // reports d-spacing; the T that leaves d-spacing erases the ranges, and the T that returns
  // prints only the axis line. V −3 stops at once. V alone asks for a position and a multiplier on
  // fresh lines until a zero position is given.
  const std::vector<Case> cases{
      {"help for ? and an empty line", "?\n\n", kHelp + P + kHelp},
      // Letters typed ahead are taken without a prompt.
      {"toggles typed ahead, lower case", "b d e\n",
       " Background will be subtracted\n Difference curves will be plotted\n Plot in high resolution mode (slow)\n"},
      {"a word counts by its first letter", "Weights\n", " Weighted intensities will be plotted\n"},
      {"a lone comma repeats", "B\n,\n",
       " Background will be subtracted\n" + P + " Background will not be subtracted\n"},
      {"option word bits", "O\nS\nC\nO\n",
       " Points will be plotted as \".\"\n" + P + " Plot scale will be requested before plot\n" + P +
           " Cursor will be active\n" + P + " Points will be plotted as \"+\"\n"},
      {"marks and spectrum", "M I\n",
       " Reflection positions will be marked\n Intensities will be divided by incident spectrum\n"},
      {"illegal letter drops the rest of the line", "Q P\n", " *** Illegal option - Q - try again ***\n" + kHelp},
      {"plot without a histogram", "P\n", " No histogram selected for output - ERROR\n"},
      {"T before H names no unit; L then has no axis line", "T\nL\n", P + listing + " \n" + options + optionsTail},
      {"V from one line, then L and T", "V 10 2 20 4 0\nL\nT\n",
       erased + P + listing + " \n" + options + " Plot will use D-spacing in angstroms\n" + optionsTail +
           " Plot scale ranges are:\n Plot scaled by    2.0 beyond   10.0\n Plot scaled by    4.0 beyond   20.0\n" + P +
           erased},
      {"V stops after four ranges; T back erases nothing", "V 1 1 2 2 3 3 4 4\nT\nT\n",
       erased + P + erased + P + " Plot will use D-spacing in angstroms\n"},
      {"V ends at a negative position", "V -3\n", erased},
      {"V asks on fresh lines", "V\n5\n3\n0\nL\n",
       erased + range + mult + range + P + listing + " \n" + options + " Plot will use D-spacing in angstroms\n" +
           optionsTail + " Plot scale ranges are:\n Plot scaled by    3.0 beyond    5.0\n"},
  };
  TempDir dir;
  writeExperiment(dir);
  for (const Case& c : cases) {
    const Session s = run(dir, c.commands + "X\n");
    // The expected text sits between the first prompt and the prompt that reads the appended X.
    EXPECT_EQ(s.out, P + c.out + P) << c.what;
    EXPECT_EQ(s.err, kDone) << c.what;
  }
}

// Each case passes if its piece is found anywhere in the output. "H 0 1" shows that an
// out-of-range number drops the rest of the line, so the number is asked for again. N from nothing
// goes to 1, and the next N steps over single-crystal 2 to reach 3. From 3, N skips unused 4 and
// wraps to 1 with the warning.
TEST(KeldranProgram, ChoosingHistograms) {
  struct Case {
    const char* what;
    std::string commands;
    std::string expected;  // found in the output
  };
  const std::string ask = "  Enter histogram number >";
  const std::string readX = " Reading histogram - please wait\n";
  const std::vector<Case> cases{
      {"H with the number typed ahead", "H 3\nT\n",
       kPrompt +
           " New histogram selected\n The selected histogram is:\n Histogram no.   3 Bank no.  2 Two-theta =   145.00\n"
           " Title: Neutron bank" +
           std::string(48, ' ') + "\n **** Histogram will be used in least-squares\n" + readX + kPrompt +
           " Plot will use TOF in msec\n"},
      {"H 0 asks again on a fresh line", "H 0 1\n1\n",
       " Histogram number out of range\n" + ask + " New histogram selected\n"},
      {"H on a single crystal histogram", "H 2\n1\n",
       " New histogram selected\n Not a powder histogram - try again\n" + ask},
      {"H on a histogram not ready", "H 4\nP\n",
       " New histogram selected\n Requested histogram not ready for plotting\n" + kPrompt +
           " No histogram selected for output - ERROR\n"},
      {"N steps over single crystals", "N\nN\n", kPrompt + " The selected histogram is:\n Histogram no.   3 "},
      {"N skips unused histograms and wraps", "H 3\nN\n",
       kPrompt + " **** No more histograms available ****\n The selected histogram is:\n Histogram no.   1 "},
      {"a comma after H shows the help", "H 1\n,\n", readX + kPrompt + kHelp},
      {"a held slash answers a refused histogram once, then a fresh line is read", "H 2\n/\n1\n",
       " New histogram selected\n Not a powder histogram - try again\n" + ask +
           " New histogram selected\n Not a powder histogram - try again\n" + ask + " New histogram selected\n"},
  };
  TempDir dir;
  writeExperiment(dir);
  for (const Case& c : cases) {
    const Session s = run(dir, c.commands + "X\n");
    EXPECT_NE(s.out.find(c.expected), std::string::npos) << c.what << "\n" << s.out;
    EXPECT_EQ(s.err, kDone) << c.what;
  }
}

// For each case, the last line of standard output, the error text and the exit status are checked.
// With no powder histogram, N stops with a message on the error stream and status 1. A missing or
// short profile prints its error on standard output, leaves the error stream empty and also exits
// with 1.
TEST(KeldranProgram, Stops) {
  struct Case {
    const char* what;
    std::vector<std::string> types;
    std::string chans;  // the point count of histogram 1 (I10)
    int profilePoints;  // points in ABC.P01; no file when negative
    std::string commands;
    std::string lastLine;
    std::string err;
    int status;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"N without powder histograms", {"SXC ", "SNT "}, "         5", -1, "N\n", kPrompt,
       "STOP No powder histograms found. KELDRAN terminated. statement executed\n", 1},
      {"missing profile file", {"PXE "}, "         5", -1, "H 1\n",
       " **** Histogram will be used in least-squares\n FORTRAN error number   2 on unit 12\n",
       "", 1},
      // The damaged count must not have memory taken for it before the file is found short.
      {"point count far beyond the profile file", {"PXE "}, "2147483647", 3, "H 1\n",
       " Reading histogram - please wait\n **** Profile read error on record     2\n"
       " FORTRAN error number  -1 on unit 12\n",
       "", 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    TempDir dir;
    ExpFixture()
        .title(kTitle)
        .histograms(c.types)
        .record("HST  1 CHANS", std::string(20, ' ') + c.chans)
        .write(dir.file("ABC.EXP"));
    // A negative count writes no profile file. Three points leave the file far shorter than the
    // 2147483647 points claimed, and the read must fail at record 2.
    if (c.profilePoints >= 0) writeProfileFile(dir.file("ABC.P01"), std::vector<ProfilePoint>(c.profilePoints));
    const Session s = run(dir, c.commands);
    // This assertion comes first so that the size subtraction in the substr below cannot wrap
    // around.
    ASSERT_GE(s.out.size(), c.lastLine.size()) << c.what;
    EXPECT_EQ(s.out.substr(s.out.size() - c.lastLine.size()), c.lastLine) << c.what;
    EXPECT_EQ(s.err, c.err) << c.what;
    EXPECT_EQ(s.status, c.status) << c.what;
  }
}

// After histogram 1 is plotted, the error-analysis question appears, followed directly by the
// command prompt.
TEST(KeldranProgram, PlotQuestionOnlyWithCalculatedIntensities) {
  TempDir dir;
  writeExperiment(dir);
  const std::string question = " Do you wish to see error analysis (Y/<N>)? >";
  // Histogram 3 has no calculated intensities: no question, even with the difference curve.
  const Session without = run(dir, "H 3\nP\n\nD\nP\n\nX\n");
  EXPECT_EQ(without.out.find(question), std::string::npos) << without.out;
  const Session with = run(dir, "H 1\nP\n\nN\nX\n");
  EXPECT_NE(with.out.find(question + kPrompt), std::string::npos) << with.out;
  EXPECT_EQ(with.err, kDone);
}

// Both plot titles and the TOF axis label must appear as PostScript strings in NACL.PS, and the
// file must render under Ghostscript.
TEST(KeldranProgram, ExamplePlotsIntoPostScript) {
  TempDir dir;
  writeSyntheticExperiment(dir.path().string(), "NACL", 2001);
  // Difference curve and marks on the X-ray histogram, then the neutron histogram by time of flight.
  ProgramResult r =
      runProgram("keldran", {"NACL"}, kHeadless + "H 1\nD M B\nP\n\n\nN\nT\nP\n\n\nX\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  const std::string ps = dir.read("NACL.PS");
  EXPECT_NE(ps.find("(Lambda 1.5406 A, L-S cycle   12          Obsd. and Diff. Profiles )"), std::string::npos);
  EXPECT_NE(ps.find("(Bank  1, 2-Theta    90.0, L-S cycle   12 Obsd. and Diff. Profiles )"), std::string::npos);
  EXPECT_NE(ps.find("(TOF, msec"), std::string::npos);
  expectGhostscriptRenders(dir.path().string(), "NACL.PS");
}

// The graphics libraries take longer to load than a whole short run: a run that plots only into a
// file, or does not plot, must not load them. The dynamic loader's log names every library it opens.
TEST(KeldranProgram, RunsWithoutAWindowLoadNoGraphicsLibrary) {
  // LD_DEBUG=files makes the glibc dynamic loader log each library it opens to the error stream.
  // Finding libc.so there shows the log is on, so a missing graphics library name means it really
  // was not loaded.
  struct Case {
    const char* what;
    std::string commands;
  };
  const Case cases[] = {
      {"plot into PostScript", kHeadless + "H 1\nD M B\nP\n\n\nX\n"},
      {"no plot", kHeadless + "H 1\nX\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeSyntheticExperiment(dir.path().string(), "NACL", 201);
    ScopedEnv loaderLog("LD_DEBUG", "files");
    const ProgramResult r = runProgram("keldran", {"NACL"}, c.commands, dir.path().string());
    ASSERT_EQ(r.status, 0) << c.what << r.err << r.out;
    ASSERT_NE(r.err.find("libc.so"), std::string::npos) << c.what << ": no loader log\n" << r.err;
    // Any of these names in the log means a graphics library or the screen module was opened.
    for (const char* library : {"libgiza", "libcpgplot", "libX11", "libcairo", "varn_screen"}) {
      EXPECT_EQ(r.err.find(library), std::string::npos) << c.what << " loaded " << library;
    }
  }
}

// Two runs plotting at once in one folder each keep their own scratch file: both write every page
// whole, as each writes it alone.
TEST(KeldranProgram, TwoRunsPlottingAtOnceInOneFolder) {
  // Four plots of the same histogram give each run several pages to write.
  std::string commands = kHeadless + "H 1\nD M B\n";
  for (int plot = 0; plot < 4; ++plot) commands += "P\n\n\n";
  commands += "X\n";
  TempDir alone, together;
  // Each stem first runs alone in its own folder to give the reference PostScript. Both
  // experiments are also written into the shared folder.
  for (const std::string stem : {"ONE", "TWO"}) {
    writeSyntheticExperiment(alone.path().string(), stem, 2001);
    writeSyntheticExperiment(together.path().string(), stem, 2001);
    ASSERT_EQ(runProgram("keldran", {stem}, commands, alone.path().string()).status, 0) << stem;
  }
  ProgramSession one("keldran", {"ONE"}, together.path().string());
  ProgramSession two("keldran", {"TWO"}, together.path().string());
  // Both sessions get their commands before either is finished, so the two runs overlap in the
  // shared folder.
  one.send(commands);
  two.send(commands);
  const ProgramResult first = one.finish();
  const ProgramResult second = two.finish();
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(second.status, 0) << second.err;
  for (const std::string file : {"ONE.PS", "TWO.PS"}) {
    // Comparing with == inside EXPECT_TRUE reports only the file name on a mismatch, not both
    // PostScript texts.
    EXPECT_TRUE(together.read(file) == alone.read(file)) << file << " differs from a run alone";
  }
}

// An experiment in a folder of mixed case, whose name holds ".EXP" before its extension: every file
// comes from the folder as typed and the whole stem, none from NACL.P01 or NACL.PS beside it.
TEST(KeldranProgram, ExperimentInAFolderWithExpInsideItsName) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("Data/run1"));
  // The stem is NACL.EXPX, and the NACL.P01 beside it holds plain text that would break the run if
  // it were read as the profile.
  writeSyntheticExperiment(dir.file("Data/run1"), "NACL.EXPX", 201);
  dir.write("Data/run1/NACL.P01", "belongs to another experiment\n");
  // Only the file name is typed in lower case; the folder is given as stored.
  ProgramResult r = runProgram("keldran", {"Data/run1/nacl.expx"}, kHeadless + "H 1\nP\n\n\nX\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(r.err, kDone);
  expectGhostscriptRenders(dir.file("Data/run1"), "NACL.EXPX.PS");
  // The PostScript must be NACL.EXPX.PS. A NACL.PS would show that the stem had been cut at
  // ".EXP".
  EXPECT_FALSE(std::filesystem::exists(dir.file("Data/run1/NACL.PS")));
}

using KeldranWindow = ScreenTest;

// Screen option A with no hardcopy draws into a window. The run is held at the range question, so
// the window shows a finished plot when it is captured.
TEST_F(KeldranWindow, ShowsThePlotUnderXvfb) {
  TempDir dir;
  writeExperiment(dir);
  ProgramSession keldran("keldran", {"ABC"}, dir.path().string());
  // Screen option A, no hardcopy; the plot of histogram 1 with its difference curve, looked at
  // while the range question waits.
  keldran.send("A\nN\nH 1\nD\nP\n");
  ASSERT_TRUE(keldran.waitFor("Give X-min and X-max for next plot")) << keldran.out();
  // The capture is named "KELDRAN plot 1" and taken once showsPlot accepts the image for the same
  // three colour shares that are checked at the end.
  const XwdImage shot = XwdImage::captureWhen("KELDRAN plot 1", dir.path().string(), [](const XwdImage& image) {
    return showsPlot(image, {{red, 0.1}, {green, 0.8}, {magenta, 0.8}});
  });
  // The blank lines answer the waiting plot questions, and X then ends the run.
  keldran.send("\n\nX\n");
  const ProgramResult r = keldran.finish();
  EXPECT_EQ(r.status, 0) << r.err;
  // The plot made in the window is reported on standard output as plot number 1.
  EXPECT_NE(r.out.find(" Plot number  1 is current\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, kDone);

  // The plot frame must be found first, because the colour coverage is measured inside it.
  const std::optional<FrameBox> frame = findFrame(shot);
  ASSERT_TRUE(frame.has_value()) << "no plot frame in the window";
  expectFrameSides(shot, *frame);
  // Observed points, calculated line and difference line across the plot.
  EXPECT_GT(columnCoverage(shot, *frame, red), 0.1);
  EXPECT_GT(columnCoverage(shot, *frame, green), 0.8);
  EXPECT_GT(columnCoverage(shot, *frame, magenta), 0.8);
}

}  // namespace
}  // namespace varn::test
