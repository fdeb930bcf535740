// The peak fit (MORVITE's command R) as a whole program: generated raw and instrument files, answers
// on standard input, screen option Z with PostScript hardcopy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "peak_fit_fixture.h"
#include "support/exp_fixture.h"
#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

const std::string kDone = "STOP MORVITE terminated successfully statement executed\n";
const std::string kMorvitePrompt = " Enter morvite command (<?>,B,C,E,F,I,K,L,O,P,R,S,T,V,X) >";
const std::string kShortPrompt = " Enter peak fit command (<?>,B,I,K,L,M,P,T,X) >";
const std::string kFullPrompt = " Enter peak fit command (<?>,B,C,D,E,G,I,K,L,M,O,P,R,T,V,X) >";

const std::string kXrayProfileListing =
    " Instrument profile coefficients:\n"
    " Peak profile type no. 2 Number of coefficients: 18\n"
    " Profile coefficients for Simpson's rule integration of pseudovoigt function\n"
    " C.J. Howard (1982) J. Appl. Cryst. 15, 615-620\n"
    " P. Thompson, D.E. Cox & J.B. Hastings (1987) J. Appl. Cryst. 20, 79-83\n"
    " #1(GU)   =    0.000   #2(GV)   =    0.000   #3(GW)   =   25.000  \n"
    " #4(LX)   =    1.000   #5(LY)   =    0.000   #6(trns) =    0.000  \n"
    " #7(asym) =   0.0000   #8(shft) =   0.0000   #9(GP)   =    0.000  \n"
    " #10(stec)=     0.00   #11(ptec)=     0.00   #12(sfec)=     0.00  \n"
    " #13(L11) =    0.000   #14(L22) =    0.000   #15(L33) =    0.000  \n"
    " #16(L12) =    0.000   #17(L13) =    0.000   #18(L23) =    0.000  \n";

const std::string kEmptyListing =
    " No. background terms = 1 refine Y\n"
    " Coeff.    0.000    \n"
    " Selected d-spacing range is from  2.882432 to  3.076510\n"
    " Selected scan range is from   29.0000 to   31.0000\n"
    " Peak list is empty\n";

const std::string kShortHelp =
    " Peak fit commands:\n"
    "  <?> - Type this help listing\n"
    "  B   - Select order of polynomial for background and refinement flags\n"
    "  I   - Insert peak to be fitted\n"
    "  K   - Toggle cursor control\n"
    "  L   - List results of peak fit\n"
    "  M   - Select range for peak fit\n"
    "  P   - Plot histogram\n"
    "  T   - Select new profile function type\n"
    "  X   - Exit from peak fitting\n";

const std::string kFullHelp =
    " Peak fit commands:\n"
    "  <?> - Type this help listing\n"
    "  B   - Select order of polynomial for background and refinement flags\n"
    "  C p - Change parameters for peak\n"
    "  D p - Delete peak from list\n"
    "  E   - Erase peak list\n"
    "  G   - Global setting of peak fit variable flags\n"
    "  I   - Insert peak to be fitted\n"
    "  K   - Toggle cursor control\n"
    "  L   - List results of peak fit\n"
    "  M   - Select range for peak fit\n"
    "  O   - Output fitted peak list\n"
    "  P   - Plot histogram\n"
    "  R   - Refine peak profiles\n"
    "  T   - Select new profile function type\n"
    "  V p - Set refinement flags for peak fit\n"
    "  X   - Exit from peak fitting\n";

// Headless, the X-ray scan (one instrument set, so no set question), then the answers.
ProgramResult runXray(const TempDir& dir, const std::string& answers) {
  return runProgram("morvite", {}, "Z\nB\nXPEAK.RAW\n\n\n1\n" + answers, dir.path().string());
}

ProgramResult runFlight(const TempDir& dir, const std::string& answers, const std::string& bank = "1") {
  return runProgram("morvite", {}, "Z\nB\nTPEAK.RAW\n\n\n" + bank + "\n" + answers, dir.path().string());
}

// The output from the first R on.
std::string fromPeakFit(const std::string& out) {
  const std::size_t at = out.find(kMorvitePrompt + " Instrument profile coefficients:");
  return at == std::string::npos ? out : out.substr(at + kMorvitePrompt.size());
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

class PeakFitProgram : public ::testing::Test {
 protected:
  PeakFitProgram() {
    writeXrayPeakFiles(dir_);
    writeFlightPeakFiles(dir_);
  }
  TempDir dir_;
};

TEST_F(PeakFitProgram, FirstCallListsTheProfileSetThenAnEmptyPeakList) {
  // C needs a peak: illegal, and the rest of its line is dropped.
  const ProgramResult r = runXray(dir_, "R\n?\nC 1 L\nL\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  EXPECT_EQ(fromPeakFit(r.out), kXrayProfileListing + kEmptyListing + kShortPrompt + kShortHelp + kShortPrompt +
                                    " *** Illegal option - C - try again ***\n" + kShortHelp + kShortPrompt +
                                    kEmptyListing + kShortPrompt + kMorvitePrompt);
}

// Every question answered on a line of its own, so that each prompt shows.
TEST_F(PeakFitProgram, CommandTextsWithPeaks) {
  const ProgramResult r = runXray(dir_,
                                  "R\nI\n30\n?\nC\n1\n30.01/\n/\nD\n5\nV\n1\nY Y\n/\nE\nN\nM\n29.5\n30.5\n"
                                  "O\n\nRES.TXT\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::string listing =
      " No. background terms = 1 refine Y\n"
      " Coeff.    0.000    \n"
      " Selected d-spacing range is from  2.882432 to  3.076510\n"
      " Selected scan range is from   29.0000 to   31.0000\n"
      " Selected peak list:\n"
      " Peak profile type no. 2 Number of coefficients:  5\n"
      " Peak no.  1 d-spacing  2.975228 Coeff.:\n";
  EXPECT_EQ(fromPeakFit(r.out),
            kXrayProfileListing + kEmptyListing + kShortPrompt + " Enter position of Ka1 peak only >" +
                " D-spacing for this peak is:    2.9762\n" + kFullPrompt + kFullHelp + kFullPrompt +
                " Enter peak no. to change > Enter new values for pos and int >"
                " Enter new values for asy, sig and gam >" +
                kFullPrompt + " Enter peak no. to delete > Requested peak no. out of range\n" + listing +
                " #1(pos) =   3.0010E+01 N #2(int) =   1.7198E+04 Y\n"
                " #3(asy) =   0.0000E+00 N #4(sig) =   2.5000E+01 N #5(gam) =   1.0353E+00 N\n" +
                kFullPrompt +
                " Enter peak no. to set refinement flags > Enter refinement flags for pos and int (Y/<N>) >"
                " Enter refinement flags for asy, sig and gam (Y/<N>) >" +
                kFullPrompt + " Are you sure you want to erase peak list (Y/<N>)? >" + listing +
                " #1(pos) =   3.0010E+01 Y #2(int) =   1.7198E+04 Y\n"
                " #3(asy) =   0.0000E+00 N #4(sig) =   2.5000E+01 N #5(gam) =   1.0353E+00 N\n" +
                kFullPrompt +
                " Enter minimum and maximum of scan for peak fit > Enter maximum of scan for peak fit >"
                " Selected d-spacing range is from  2.928536 to  3.025493\n"
                " Selected scan range is from   29.5000 to   30.5000\n" +
                kFullPrompt +
                " Do you want observed & fitted profile appended to list file (Y,<N>)? > Enter output file name >" +
                kFullPrompt + kMorvitePrompt);
  // The empty answer to the profile question leaves the profile table out.
  EXPECT_TRUE(dir_.read("RES.TXT").ends_with(" Input for CRYSFIRE:\n    2.975228\n"));

  // Data of another kind than X-rays with Ka2 ask for the peak's position alone.
  const ProgramResult flight = runFlight(dir_, "R\nI\n5\nX\nX\n");
  ASSERT_EQ(flight.err, kDone) << flight.out;
  EXPECT_NE(
      flight.out.find(kShortPrompt + " Enter position of peak > D-spacing for this peak is:    1.0000\n" + kFullPrompt),
      std::string::npos)
      << flight.out;
}

TEST_F(PeakFitProgram, RefinesThePeakAndWritesTheResultsFile) {
  // Range 29.8 to 30.3, the peak at 30 with position, intensity and widths refined, three cycles.
  const ProgramResult r = runXray(dir_, "R\nM 29.8 30.3\nI 30\nV 1\nY Y\nN Y Y\nR\n3\nO\nY\nRES.TXT\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::string out = fromPeakFit(r.out);
  EXPECT_NE(out.find(kShortPrompt +
                     " Selected d-spacing range is from  2.947410 to  2.995715\n"
                     " Selected scan range is from   29.8000 to   30.3000\n" +
                     kShortPrompt + " D-spacing for this peak is:    2.9762\n" + kFullPrompt +
                     " Enter refinement flags for pos and int (Y/<N>) >"
                     " Enter refinement flags for asy, sig and gam (Y/<N>) >"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" Enter number of refinement cycles >"
                     " Cycle   1 RP=   35.2     RPW=   35.4     CHISQ=   117.     MARQ=    1.010\n"
                     " Cycle   2 RP=   1.56     RPW=   2.43     CHISQ=  0.549     MARQ=    1.010\n"
                     " Cycle   3 RP=  0.146     RPW=  0.273     CHISQ=  0.694E-02 MARQ=    1.010\n"
                     " Parameters updated\n"
                     " No. background terms = 1 refine Y\n"
                     " Coeff.    28.15    \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" Peak no.  1 d-spacing  2.976200 Coeff.:\n"
                     " #1(pos) =   3.0000E+01 Y #2(int) =   2.5181E+04 Y\n"
                     " #3(asy) =   0.0000E+00 N #4(sig) =   2.4643E+01 Y #5(gam) =   1.1386E-01 Y\n"),
            std::string::npos)
      << out;
  // The peak's point is the channel holding its refined position (just below 30); 5 marks the Ka2 copy.
  EXPECT_EQ(dir_.read("RES.TXT"), " Peak fit results for X-ray peak fixture" + std::string(48, ' ') +
                                      "\n"
                                      " Bank no.  1 Profile fxn type  2\n"
                                      " No. background terms = 1\n"
                                      " Coeff.    28.15    \n"
                                      " Esd      0.5288    \n"
                                      " Peak no.  1 D-spacing:    2.976200 Esd:    0.000004\n"
                                      " Parm.           1           2           3           4           5\n"
                                      " Value       30.0000     25181.4     0.00000     24.6427    0.113862    \n"
                                      " Esd          3.9279E-05   34.35       0.000      0.1054      3.1232E-02\n"
                                      " Input for MORVITE:\n"
                                      " I   29.999975\n"
                                      " Input for CRYSFIRE:\n"
                                      "    2.976200\n"
                                      "    Pos        ICODE       Y(obs)       Y(calc)       Weight\n"
                                      "    29.8000        0     31.000         30.552        0.32258E-01\n"
                                      "    29.8200        0     33.000         33.478        0.30303E-01\n"
                                      "    29.8400        0     42.000         42.838        0.23810E-01\n"
                                      "    29.8600        0     70.000         70.796        0.14286E-01\n"
                                      "    29.8800        0     143.00         143.27        0.69930E-02\n"
                                      "    29.9000        0     303.00         302.04        0.33003E-02\n"
                                      "    29.9200        0     594.00         591.62        0.16835E-02\n"
                                      "    29.9400        0     1028.0         1025.5        0.97276E-03\n"
                                      "    29.9600        0     1549.0         1548.7        0.64558E-03\n"
                                      "    29.9800        4     2032.0         2035.7        0.49213E-03\n"
                                      "    30.0000        0     2341.0         2346.4        0.42717E-03\n"
                                      "    30.0200        0     2406.0         2407.5        0.41563E-03\n"
                                      "    30.0400        0     2250.0         2248.0        0.44444E-03\n"
                                      "    30.0600        5     1951.0         1949.5        0.51256E-03\n"
                                      "    30.0800        0     1583.0         1583.2        0.63171E-03\n"
                                      "    30.1000        0     1195.0         1195.1        0.83682E-03\n"
                                      "    30.1200        0     826.00         825.18        0.12107E-02\n"
                                      "    30.1400        0     515.00         514.08        0.19417E-02\n"
                                      "    30.1600        0     289.00         288.66        0.34602E-02\n"
                                      "    30.1800        0     150.00         150.11        0.66667E-02\n"
                                      "    30.2000        0     78.000         78.261        0.12821E-01\n"
                                      "    30.2200        0     46.000         46.722        0.21739E-01\n"
                                      "    30.2400        0     35.000         34.838        0.28571E-01\n"
                                      "    30.2600        0     31.000         30.836        0.32258E-01\n"
                                      "    30.2800        0     30.000         29.488        0.33333E-01\n"
                                      "    30.3000        0     30.000         28.923        0.33333E-01\n");
}

// The caption comes from the raw data file: a control character in it would reach the results file.
TEST_F(PeakFitProgram, ControlCharactersOfTheCaptionAreBlankedInTheResultsFile) {
  std::string raw = dir_.read("XPEAK.RAW");
  const std::size_t title = raw.find("X-ray peak fixture");
  ASSERT_NE(title, std::string::npos);
  raw.replace(title, 18,
              "X-ray\fpeak\x1b"
              "fixture");
  dir_.write("XPEAK.RAW", raw);
  const ProgramResult r = runXray(dir_, "R\nO\n\nRES.TXT\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::string results = dir_.read("RES.TXT");
  EXPECT_EQ(results.substr(0, results.find('\n')), " Peak fit results for X-ray peak fixture" + std::string(48, ' '));
}

TEST_F(PeakFitProgram, ExistingResultsFileIsAppendedToWrittenAnewOrKept) {
  // O with an empty peak list writes the background and the two empty input sections.
  const std::string results = " Peak fit results for X-ray peak fixture" + std::string(48, ' ') +
                              "\n"
                              " Bank no.  1 Profile fxn type  2\n"
                              " No. background terms = 1\n"
                              " Coeff.    0.000    \n"
                              " Esd       0.000    \n"
                              " Input for MORVITE:\n"
                              " Input for CRYSFIRE:\n";
  const std::string old = "an earlier fit\n";
  struct Case {
    const char* what;
    std::string answer;
    std::string kept;
    std::string other;
  };
  const std::vector<Case> cases{
      {"empty answer appends", "\n", old + results, ""},
      {"A appends", "A\n", old + results, ""},
      {"O writes anew", "o\n", results, ""},
      {"N asks for another name", "N\nOTHER.TXT\n", old, results},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeXrayPeakFiles(dir);
    dir.write("RES.TXT", old);
    const ProgramResult r = runXray(dir, "R\nO\n\nRES.TXT\n" + c.answer + "X\nX\n");
    EXPECT_EQ(r.err, kDone) << c.what << r.out;
    EXPECT_NE(r.out.find(" Enter output file name > Do you want to append or overwrite your results to this file"
                         " (<A>/O/N)? >"),
              std::string::npos)
        << c.what << r.out;
    EXPECT_EQ(dir.read("RES.TXT"), c.kept) << c.what;
    if (!c.other.empty()) {
      EXPECT_EQ(dir.read("OTHER.TXT"), c.other) << c.what;
    }
  }
}

// An empty name or a folder (one typed with a last "/" too) is no results file: refused with a line,
// the name asked again.
TEST_F(PeakFitProgram, ResultsFileNameThatNamesNoFileIsAskedAgain) {
  TempDir dir;
  writeXrayPeakFiles(dir);
  std::filesystem::create_directory(dir.file("sub"));
  const ProgramResult r = runXray(dir, "R\nO\n\n\nsub\nnewdir/\nRES.TXT\nX\nX\n");
  EXPECT_EQ(r.err, kDone) << r.out;
  const std::string ask = " Enter output file name >";
  EXPECT_NE(r.out.find(ask + " *** No file name given - try again ***\n" + ask +
                       " *** sub is a folder, not a file name - try again ***\n" + ask +
                       " *** newdir/ is a folder, not a file name - try again ***\n" + ask),
            std::string::npos)
      << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.file("newdir")));
  EXPECT_TRUE(dir.read("RES.TXT").starts_with(" Peak fit results for X-ray peak fixture"));
}

// Appended to or written anew, a results file would spoil a file being read: its name, under any name
// for the file, is refused with a line before the append-or-overwrite question and asked again.
TEST_F(PeakFitProgram, ResultsFileRefusesTheFilesBeingRead) {
  std::filesystem::create_directory(dir_.file("sub"));
  std::filesystem::create_symlink("../XPEAK.PRM", dir_.file("sub/LINK.PRM"));
  const std::string raw = dir_.read("XPEAK.RAW");
  const std::string instrument = dir_.read("XPEAK.PRM");
  // The name typed, and what the refusal calls the file.
  const std::pair<std::string, std::string> cases[] = {
      {"./XPEAK.PRM", "instrument parameter file"},
      {"sub/LINK.PRM", "instrument parameter file"},
      {"sub/../XPEAK.RAW", "raw data file"},
  };
  const std::string ask = " Enter output file name >";
  for (const auto& [answer, file] : cases) {
    SCOPED_TRACE(answer);
    std::filesystem::remove(dir_.file("RES.TXT"));
    const ProgramResult r = runXray(dir_, "R\nO\n\n" + answer + "\nRES.TXT\nX\nX\n");
    EXPECT_EQ(r.err, kDone) << r.out;
    const std::string refusal = " *** The output file cannot be the " + file + " ***\n";
    EXPECT_NE(r.out.find(ask + refusal + ask + kShortPrompt), std::string::npos) << r.out;
    EXPECT_EQ(dir_.read("XPEAK.PRM"), instrument);
    EXPECT_EQ(dir_.read("XPEAK.RAW"), raw);
    EXPECT_TRUE(dir_.read("RES.TXT").starts_with(" Peak fit results for X-ray peak fixture"));
  }
}

// dbwsconv writes no scan start and step, so every position of its bank is 0; a bank of one point spans
// nothing either. Such a bank has no fit range: M is refused with a line, the rest of its line dropped,
// and the peak fit goes on.
TEST_F(PeakFitProgram, FitRangeOfABankThatSpansNothingIsRefused) {
  std::string counts;
  for (int i = 0; i < 16; ++i) counts += "      5" + std::to_string(i % 10) + (i % 8 == 7 ? "\n" : "");
  dir_.write("IN.DAT", "Flat DBWS scan\n" + counts);
  const ProgramResult converted = runProgram("dbwsconv", {}, "IN.DAT\nFLAT.RAW\n", dir_.path().string());
  ASSERT_EQ(converted.status, 0) << converted.out << converted.err;
  dir_.write("ONE.RAW", expFileBytes({"One point", "Instrument parameter      XPEAK.PRM",
                                      "BANK 1 1 1 CONS 2900.0 2.0 0 0 STD", " 1    50"}));
  struct Case {
    std::string what;
    std::string files;  // the raw file and instrument file dialogue, and the bank
  };
  // Off the zero point, position 0 has a d-spacing: the peak fit starts and only the range is refused.
  std::string shifted = dir_.read("XPEAK.PRM");
  shifted.replace(shifted.find("     0.000"), 10, "    -1.500");
  dir_.write("ZPEAK.PRM", shifted);
  const std::vector<Case> cases{
      {"dbwsconv's output", "FLAT.RAW\n\nZPEAK.PRM\n1\n"},
      {"a bank of one point", "ONE.RAW\n\n\n1\n"},
  };
  const std::string refused = " The positions of this bank span nothing - no fit range can be chosen\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramResult r =
        runProgram("morvite", {}, "Z\nB\n" + c.files + "R\nM 29 31\nM\nX\nX\n", dir_.path().string());
    EXPECT_EQ(r.err, kDone) << r.out;
    EXPECT_NE(r.out.find(kShortPrompt + refused + kShortPrompt + refused + kShortPrompt + kMorvitePrompt),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find(" Enter minimum and maximum of scan for peak fit"), std::string::npos) << r.out;
  }
}

TEST_F(PeakFitProgram, SecondCallContinuesWithTheKeptPeaks) {
  // The first call refines and then flags the position; the second starts with the intensity flag only,
  // and its refinement of the unchanged fit stops after one cycle.
  const ProgramResult r = runXray(dir_, "R\nI 30\nR\n5\nV 1\nY Y\nN N N\nX\nR\n\nR\n3\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::string second = r.out.substr(r.out.rfind(kMorvitePrompt + " Instrument profile coefficients:"));
  EXPECT_NE(second.find(kXrayProfileListing + " Scan range & peak fit coefficients from previous fit\n"
                                              " Enter <CR> to continue > No. background terms = 1 refine Y\n"),
            std::string::npos)
      << second;
  EXPECT_NE(second.find(" #1(pos) =   3.0000E+01 N #2(int) ="), std::string::npos) << second;
  EXPECT_EQ(count(second, " Cycle"), 1u) << second;
  EXPECT_NE(second.find(" Cycle   1 RP="), std::string::npos) << second;
}

TEST_F(PeakFitProgram, TimeOfFlightPointsWithoutSpectrumHaveNoWeight) {
  // Bank 1's spectrum starts at 4.84 ms: the ten points before it have value and weight 0. Bank 2
  // has no spectrum at all, and is shorter than the range kept from bank 1.
  const ProgramResult r = runFlight(dir_, "R\nI 5.0\nR\n3\nO\nY\nRES.TXT\nX\nB\n2\nR\n\nR\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::string results = dir_.read("RES.TXT");
  EXPECT_NE(results.find("    4.83600        0     0.0000         10.880         0.0000    \n"
                         "    4.84000        0     12.500         10.880        0.32000    \n"),
            std::string::npos)
      << results;
  EXPECT_EQ(count(results, "         0.0000    \n"), 10u) << results;
  EXPECT_NE(r.out.find(" Scan range & peak fit coefficients from previous fit\n"
                       " Enter <CR> to continue > Fit range reached past the end of this bank - range shortened\n"
                       " No. background terms = 1 refine Y\n"
                       " Coeff.    10.88    \n"
                       " Selected d-spacing range is from  0.960000 to  1.000000\n"
                       " Selected scan range is from    4.8000 to    5.0000\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(kFullPrompt + " No point of the fit range has a weight - nothing to refine\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(count(r.out, "Enter number of refinement cycles"), 1u);
}

TEST_F(PeakFitProgram, ProfileTypeIsSearchedInTheInstrumentSets) {
  // 3 is in no set; 1 is set 2 and gives the peak new starting slots; 7 asks for 1, already in force.
  const ProgramResult r = runXray(dir_, "R\nI 30\nT\n3\nT\n1\nL\nT\n7\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::string out = fromPeakFit(r.out);
  EXPECT_NE(out.find(" Enter new profile function type > Selected profile function not in instrument parameter file\n" +
                     kFullPrompt + " Old instrument profile coefficients:\n Peak profile type no. 2"),
            std::string::npos)
      << out;
  const std::string gaussian =
      " Peak profile type no. 1 Number of coefficients:  6\n"
      " Profile coefficients for Simpson's rule integration of Gaussian function\n"
      " H.M. Rietveld (1969) J. Appl. Cryst. 2, 65-71\n"
      " G. Caglioti, A. Paoletti & F.P. Ricci (1958) Nucl. Instrum. 3, 223-228\n"
      " C.J. Howard (1982) J. Appl. Cryst. 15, 615-620\n"
      " #1(U)    =    0.000   #2(V)    =    0.000   #3(W)    =   25.000  \n"
      " #4(asym) =   0.0000   #5(F1)   =    0.000   #6(F2)   =    0.000  \n";
  EXPECT_NE(
      out.find(" Enter new profile function type > New instrument profile coefficients:\n" + gaussian + kFullPrompt),
      std::string::npos)
      << out;
  EXPECT_NE(out.find(" Peak profile type no. 1 Number of coefficients:  4\n"
                     " Peak no.  1 d-spacing  2.976197 Coeff.:\n"
                     " #1(pos) =   3.0000E+01 N #2(int) =   1.7198E+04 Y\n"
                     " #3(asy) =   0.0000E+00 N #4(sig) =   2.5000E+01 N\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" Old instrument profile coefficients:\n" + gaussian + " Enter new profile function type >" +
                     kFullPrompt + kMorvitePrompt),
            std::string::npos)
      << out;
}

TEST_F(PeakFitProgram, ProfileSetsReadAtMost36Coefficients) {
  // A header that claims 40 coefficients: nine records of four are read, the listing shows the type's 18.
  std::string instrument = dir_.read("XPEAK.PRM");
  const std::string header = "INS  1PRCF1     2   18      0.01";
  instrument.replace(instrument.find(header), header.size(), "INS  1PRCF1     2   40      0.01");
  dir_.write("XPEAK.PRM", instrument);
  const ProgramResult r = runXray(dir_, "R\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  EXPECT_EQ(fromPeakFit(r.out), kXrayProfileListing + kEmptyListing + kShortPrompt + kMorvitePrompt);
}

TEST_F(PeakFitProgram, RefinementWithAZeroColumnKeepsThePeaks) {
  // A Gaussian peak at 30 has no profile left in the range 30.9 to 31: its intensity cannot be refined.
  const ProgramResult r = runXray(dir_, "R\nI 30\nT\n1\nM 30.9 31\nR\n1\n\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  EXPECT_NE(r.out.find(" Cycle   1 RP=   100.     RPW=   100.     CHISQ=   45.0     MARQ=    1.010\n"
                       "\n"
                       "    1 Columns of the     2 Column matrix are 0.0\n"
                       "         Variable A( 2) was deleted from the L.S.\n"
                       " Refinement terminated because of problems\n"
                       " Parameters not updated\n"
                       " Enter <CR> to continue > No. background terms = 1 refine Y\n"
                       " Coeff.    0.000    \n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" #1(pos) =   3.0000E+01 N #2(int) =   1.7198E+04 Y\n"), std::string::npos) << r.out;
}

TEST_F(PeakFitProgram, PeakListCommands) {
  const ProgramResult r = runXray(dir_, "R\nI 30\nI 29.5\nI 30.5\nD 2\nG\nY Y\nN N N\nV 9\nI 31.5\nK\nK\nE\nY\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::string out = fromPeakFit(r.out);
  // D of the middle peak: the third moves up. G then flags both peaks alike.
  EXPECT_NE(out.find(" Peak no.  2 d-spacing  2.928536 Coeff.:\n #1(pos) =   3.0500E+01 N"), std::string::npos) << out;
  EXPECT_NE(out.find(" Peak no.  2 d-spacing  2.928536 Coeff.:\n #1(pos) =   3.0500E+01 Y #2(int) =   2.2037E+02 Y\n"
                     " #3(asy) =   0.0000E+00 N #4(sig) =   2.5000E+01 N #5(gam) =   1.0365E+00 N\n"),
            std::string::npos)
      << out;
  EXPECT_NE(
      out.find(kFullPrompt + " Requested peak no. out of range\n" + kFullPrompt + " Peak is outside selected range\n" +
               kFullPrompt + " Cursor turned off\n" + kFullPrompt + " Cursor turned on\n" + kFullPrompt +
               " Are you sure you want to erase peak list (Y/<N>)? >" + kEmptyListing + kShortPrompt),
      std::string::npos)
      << out;
}

// An order out of range is asked again; a "/" after it must not answer the question again (it would
// keep the refused order for ever).
TEST_F(PeakFitProgram, BackgroundOrderOutOfRangeIsAskedAgain) {
  const std::string ask = " Enter order of background polynomial (1-5) >";
  struct Case {
    std::string answer;
    std::size_t prompts;  // a typed-ahead order is taken without one
  };
  const std::vector<Case> cases = {
      {"B 9\n3\n", 1}, {"B 9/\n3\n", 1}, {"B\n9/\n3\n", 2}, {"B\n9 /\n3\n", 2}, {"B 0/ 3\n", 0},
  };
  for (const auto& [answer, prompts] : cases) {
    const ProgramResult r = runXray(dir_, "R\n" + answer + "\nL\nX\nX\n");
    ASSERT_EQ(r.err, kDone) << answer << r.out;
    const std::string out = fromPeakFit(r.out);
    EXPECT_EQ(count(out, ask), prompts) << answer << out;
    EXPECT_NE(out.find(" Do you want to refine background (<Y>/N)? >" + kShortPrompt +
                       " No. background terms = 3 refine Y\n"),
              std::string::npos)
        << answer << out;
  }
}

TEST_F(PeakFitProgram, SeventyFivePeaksAtMostAndTheListingPauses) {
  std::string answers = "R\n";
  for (int i = 0; i < 76; ++i) answers += "I 30\n";
  answers += "L\n" + std::string(12, '\n') + "X\nX\n";
  const ProgramResult r = runXray(dir_, answers);
  ASSERT_EQ(r.err, kDone) << r.out;
  EXPECT_EQ(count(r.out, " No more than 75 peaks can be fitted simultaneously\n"), 1u);
  EXPECT_NE(r.out.find(" Peak no. 75 d-spacing"), std::string::npos);
  // Before peaks 6, 12, ..., 72.
  EXPECT_EQ(count(r.out, " Enter <CR> to continue >"), 12u);
  EXPECT_NE(r.out.find(" #3(asy) =   0.0000E+00 N #4(sig) =   2.5000E+01 N #5(gam) =   1.0353E+00 N\n"
                       " Enter <CR> to continue > Peak no.  6 d-spacing"),
            std::string::npos);
}

TEST_F(PeakFitProgram, FitRangeBoundsAndPeakPositions) {
  // The first point is outside (the lower bound is exclusive); a typed-ahead maximum is then dropped.
  // A peak at the range's minimum is inside, one just below it outside.
  const ProgramResult r = runXray(dir_, "R\nM 29 30\n29.5 30.5\nI 29.5\nI 29.49\nX\nB\n0\nR\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  EXPECT_NE(r.out.find(kShortPrompt +
                       " Value29.000 too small\n"
                       " Enter minimum and maximum of scan for peak fit >"
                       " Selected d-spacing range is from  2.928536 to  3.025493\n"
                       " Selected scan range is from   29.5000 to   30.5000\n" +
                       kShortPrompt + " D-spacing for this peak is:    3.0255\n" + kFullPrompt +
                       " Peak is outside selected range\n" + kFullPrompt),
            std::string::npos)
      << r.out;
  // R without a bank.
  EXPECT_NE(r.out.find(kMorvitePrompt + " No histogram selected for peak fitting - ERROR\n" + kMorvitePrompt),
            std::string::npos)
      << r.out;
  // A minimum at the last point would leave no maximum to give: it is too large, and asked again.
  const ProgramResult last = runXray(dir_, "R\nM 31\n30 30.5\nX\nX\n");
  ASSERT_EQ(last.err, kDone) << last.out;
  EXPECT_NE(last.out.find(kShortPrompt + " Value31.000 too large\n"
                                         " Enter minimum and maximum of scan for peak fit >"
                                         " Selected d-spacing range is from  2.928536 to  2.976197\n"),
            std::string::npos)
      << last.out;
}

// The first point of the log-binned bank is at 5.0396 ms, its bin's centre at 5.0461: a range starting
// between the two would begin at channel 0 under the scheme, and is held to the bank's first channel.
TEST_F(PeakFitProgram, FitRangeStaysWithinTheBank) {
  writeLogBinnedFlightFile(dir_);
  struct Case {
    std::string range;
    std::vector<std::string> positions;  // of the profile table
  };
  const std::vector<Case> cases = {
      {"5.042 12.3",
       {"    5.03958", "    5.56959", "    6.15535", "    6.80272", "    7.51817", "    8.30886", "    9.18271",
        "    10.1485", "    11.2158"}},
      {"5.040 5.042", {"    5.03958"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    std::filesystem::remove(dir_.file("RES.TXT"));
    const ProgramResult r = runProgram(
        "morvite", {}, "Z\nB\nSPEAK.RAW\n\n\n1\nR\nM " + c.range + "\nO\nY\nRES.TXT\nX\nX\n", dir_.path().string());
    ASSERT_EQ(r.err, kDone) << r.out;
    const std::string results = dir_.read("RES.TXT");
    const std::string header = "    Pos        ICODE       Y(obs)       Y(calc)       Weight\n";
    const std::size_t table = results.find(header);
    ASSERT_NE(table, std::string::npos) << results;
    std::vector<std::string> positions;
    for (std::size_t at = table + header.size(); at < results.size(); at = results.find('\n', at) + 1) {
      positions.push_back(results.substr(at, 11));
    }
    EXPECT_EQ(positions, c.positions) << results;
  }
}

TEST_F(PeakFitProgram, PlotsTheDataThenTheFitWithItsDifference) {
  const ProgramResult r = runXray(dir_, "R\nI 30\nP\n\nR\n2\nP\n\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  EXPECT_EQ(count(r.out, " Give X-min and X-max for next plot"), 2u);
  const std::string ps = dir_.read("MORVITE.PS");
  EXPECT_EQ(count(ps, "%%Page:"), 2u);
  EXPECT_NE(ps.find("(2-Theta, deg"), std::string::npos);
  EXPECT_NE(ps.find("(Counts"), std::string::npos);
  expectGhostscriptRenders(dir_.path().string(), "MORVITE.PS");
}

// An instrument parameter file for TPEAK.RAW's bank 1: type, constants and the records that follow them.
std::string instrumentFile(const std::string& type, const std::string& constants, std::vector<std::string> records) {
  records.insert(records.begin(), {recordText("INS   HTYPE ", "  " + type), recordText("INS   BANK  ", "    1"),
                                   recordText("INS  1 ICONS", constants)});
  records.push_back(recordText("ZZZZZZZZZZZZ", "  Last record"));
  return expFileBytes(records);
}

// A time-of-flight bank at a 2-theta (F10.0), DIFC 5000, with its incident spectrum and profile sets.
std::string flightInstrument(const std::string& twoTheta, std::vector<std::string> profileSets,
                             const std::string& constants = "    5000.0       0.0       0.0") {
  profileSets.insert(profileSets.begin(), {recordText("INS  1BNKPAR", "    1.5000" + twoTheta),
                                           recordText("INS  1I ITYP", "    0     4.840    20.000")});
  return instrumentFile("PNT", constants, profileSets);
}

// Profile set k of bank 1, type 1: the back-to-back exponentials of TPEAK.PRM.
std::vector<std::string> exponentialsSet(char k) {
  const std::string key = std::string("INS  1PRCF") + k;
  return {recordText(key + " ", "    1   12      0.01"), recordText(key + "1", coefficients({0.0, 0.5, 0.1, 0.0})),
          recordText(key + "2", coefficients({64.0, 0.0, 0.0, 0.0})),
          recordText(key + "3", coefficients({0.0, 0.0, 0.0, 0.0}))};
}

// Profile set k of bank 1, type 2: the moderator pulse, with alp = 1 / (alp-0 + lambda) and bet = 1 / beta.
std::vector<std::string> pulseSet(char k, double alp0, double beta) {
  const std::string key = std::string("INS  1PRCF") + k;
  return {recordText(key + " ", "    2   15      0.01"), recordText(key + "1", coefficients({alp0, 1.0, beta, 1.0})),
          recordText(key + "2", coefficients({64.0, 0.0, 0.0, 0.0})),
          recordText(key + "3", coefficients({0.0, 0.0, 0.0, 0.0})),
          recordText(key + "4", coefficients({0.0, 0.0, 0.0}))};
}

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

bool holdsNoNumber(const std::string& text) {
  return text.find("NaN") != std::string::npos || text.find("Inf") != std::string::npos;
}

// Constants or profile coefficients that leave a d-spacing, a starting width or a profile value without
// a number: the command that would compute it is refused with a line naming the culprit, the peak list
// is left as it was, and neither the console nor a file shows a value that is not a number.
TEST_F(PeakFitProgram, CommandsThatWouldComputeNoNumberAreRefused) {
  const std::string emptyResults = " Input for MORVITE:\n Input for CRYSFIRE:\n";
  struct Case {
    std::string what;
    std::string instrument;  // TPEAK.PRM
    std::string answers;
    std::string refusal;  // with the prompt before and after it
    std::string results;  // how RES.TXT ends; none when no results file is written
  };
  const std::vector<Case> cases = {
      {"moderator pulse with beta 0", flightInstrument("      90.0", pulseSet('1', 0.5, 0.0)),
       "R\nI 5\nO\n\nRES.TXT\nX\nX\n",
       kShortPrompt + " Profile coefficient beta makes the peak profile meaningless - command refused\n" + kShortPrompt,
       emptyResults},
      {"moderator pulse at 2-theta 0 with alp-0 0", flightInstrument("       0.0", pulseSet('1', 0.0, 30.0)),
       "R\nI 5\nO\n\nRES.TXT\nX\nX\n",
       kShortPrompt + " Profile coefficient alp-0 makes the peak profile meaningless - command refused\n" +
           kShortPrompt,
       emptyResults},
      {"new type whose set has beta 0",
       flightInstrument("      90.0", joined(exponentialsSet('1'), pulseSet('2', 0.5, 0.0))),
       "R\nI 5\nT\n2\nO\n\nRES.TXT\nX\nX\n",
       " Enter new profile function type > Profile coefficient beta makes the peak profile meaningless - command "
       "refused\n" +
           kFullPrompt,
       " Input for MORVITE:\n I    5.000000\n Input for CRYSFIRE:\n    1.000000\n"},
      {"energy dispersive at 2-theta 0",
       instrumentFile("PXE", "       0.0" + std::string(30, ' ') + "       0.5    0",
                      {recordText("INS  1PRCF1 ", "    1    5      0.01"),
                       recordText("INS  1PRCF11", coefficients({0.0, 0.0, 0.001, 0.0})),
                       recordText("INS  1PRCF12", coefficients({0.0}))}),
       "R\nX\n",
       kMorvitePrompt + " Instrument constant 2-theta makes the d-spacings meaningless - command refused\n" +
           kMorvitePrompt,
       ""},
      {"time of flight with DIFC 0",
       flightInstrument("      90.0", exponentialsSet('1'), "       0.0       0.0       0.0"), "R\nX\n",
       kMorvitePrompt + " Instrument constant DIFC makes the d-spacings meaningless - command refused\n" +
           kMorvitePrompt,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    writeFlightPeakFiles(dir);
    dir.write("TPEAK.PRM", c.instrument);
    const std::string raw = dir.read("TPEAK.RAW");
    const ProgramResult r = runFlight(dir, c.answers);
    ASSERT_EQ(r.err, kDone) << r.out;
    EXPECT_NE(r.out.find(c.refusal), std::string::npos) << r.out;
    EXPECT_FALSE(holdsNoNumber(r.out)) << r.out;
    EXPECT_EQ(dir.read("TPEAK.RAW"), raw);
    EXPECT_EQ(dir.read("TPEAK.PRM"), c.instrument);
    if (c.results.empty()) {
      EXPECT_FALSE(std::filesystem::exists(dir.file("RES.TXT")));
    } else {
      const std::string results = dir.read("RES.TXT");
      EXPECT_TRUE(results.ends_with(c.results)) << results;
      EXPECT_FALSE(holdsNoNumber(results)) << results;
    }
  }
}

// At the zero point a scan position has no d-spacing: a fresh peak fit over a bank that begins there
// (dbwsconv's positions are all 0) is refused before it lists a range.
TEST_F(PeakFitProgram, BankReachingTheZeroPointIsRefused) {
  dir_.write("IN.DAT", "Flat DBWS scan\n" + std::string(8, ' ') + "      50\n");
  ASSERT_EQ(runProgram("dbwsconv", {}, "IN.DAT\nFLAT.RAW\n", dir_.path().string()).status, 0);
  const ProgramResult r = runProgram("morvite", {}, "Z\nB\nFLAT.RAW\n\nXPEAK.PRM\n1\nR\nX\n", dir_.path().string());
  EXPECT_EQ(r.err, kDone) << r.out;
  EXPECT_NE(
      r.out.find(" A position at the zero point makes the d-spacing meaningless - command refused\n" + kMorvitePrompt),
      std::string::npos)
      << r.out;
  EXPECT_FALSE(holdsNoNumber(r.out)) << r.out;
}

// With the zero point at 29.5 degrees, inside the scan: a range end, a peak moved there by hand, or a
// peak kept from the last fit on another instrument file would be listed with an infinite d-spacing.
// Each command is refused and what it would have changed stays.
TEST_F(PeakFitProgram, RangeAndPeaksAtTheZeroPointAreRefused) {
  std::string shifted = dir_.read("XPEAK.PRM");
  shifted.replace(shifted.find("     0.000"), 10, "  2950.000");
  dir_.write("ZERO.PRM", shifted);
  const std::string refusal = " A position at the zero point makes the d-spacing meaningless - command refused\n";
  struct Case {
    std::string what;
    std::string answers;
    std::string refused;  // the refusal with what comes before and after it
  };
  const std::vector<Case> cases = {
      {"range", "N\nZERO.PRM\n1\nR\nM 29.5 30.5\nL\nO\n\nRES.TXT\nX\nX\n", kShortPrompt + refusal + kShortPrompt},
      {"peak moved by hand", "N\nZERO.PRM\n1\nR\nM 29.8 30.5\nI 30\nC 1\n29.5 1000\n0 10 5\nL\nO\n\nRES.TXT\nX\nX\n",
       refusal + kFullPrompt},
      {"peak kept from the last fit", "\n1\nR\nI 29.5\nX\nF\nXPEAK.RAW\n\nN\nZERO.PRM\n1\nR\n\nX\n",
       " Enter <CR> to continue >" + refusal + kMorvitePrompt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir_.file("RES.TXT"));
    const ProgramResult r = runProgram("morvite", {}, "Z\nB\nXPEAK.RAW\n\n" + c.answers, dir_.path().string());
    EXPECT_EQ(r.err, kDone) << r.out;
    EXPECT_NE(r.out.find(c.refused), std::string::npos) << r.out;
    EXPECT_FALSE(holdsNoNumber(r.out)) << r.out;
    if (std::filesystem::exists(dir_.file("RES.TXT"))) {
      EXPECT_FALSE(holdsNoNumber(dir_.read("RES.TXT")));
    }
  }
}

// A continuation refused on a shorter bank, whose zero point is at the kept peak, would have cut the
// kept range to that bank: the fit is kept as it was, and continues on the first bank unchanged.
TEST_F(PeakFitProgram, ARefusedContinuationKeepsTheLastFit) {
  std::string shifted = dir_.read("XPEAK.PRM");
  shifted.replace(shifted.find("     0.000"), 10, "  3070.000");
  dir_.write("ZERO.PRM", shifted);
  std::string shorter = dir_.read("XPEAK.RAW");
  shorter.replace(shorter.find("BANK 1 101 11"), 13, "BANK 1 60 6  ");
  dir_.write("SHORT.RAW", shorter);
  const ProgramResult r = runXray(dir_,
                                  "R\nM 30.5 30.9\nI 30.7\nX\n"
                                  "F\nSHORT.RAW\n\nN\nZERO.PRM\n1\nR\n\n"
                                  "F\nXPEAK.RAW\n\nN\nXPEAK.PRM\n1\nR\n\nX\nX\n");
  ASSERT_EQ(r.err, kDone) << r.out;
  const std::size_t refused =
      r.out.find(" A position at the zero point makes the d-spacing meaningless - command refused\n");
  ASSERT_NE(refused, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" Selected d-spacing range is from  2.891532 to  2.928536\n"
                       " Selected scan range is from   30.5000 to   30.9000\n",
                       refused),
            std::string::npos)
      << r.out;
}

// A bank whose instrument file has no profile set, or one of a type that is not installed: the commands
// that would evaluate a profile are refused, and the peak fit goes on.
TEST_F(PeakFitProgram, CommandsThatEvaluateAProfileNeedAnInstalledProfileSet) {
  const std::string noSet = " Instrument parameter file has no profile set for this bank - command refused\n";
  struct Case {
    std::string what;
    std::string bank;
    std::string recordKey;  // of a record of TPEAK.PRM replaced by the next one
    std::string record;
    std::string answers;
    std::string refusal;  // with the prompt before and after it
  };
  const std::vector<Case> cases = {
      {"insert without a set", "2", "", "", "R\nI\n5.0\nX\nX\n",
       kShortPrompt + " Enter position of peak >" + noSet + kShortPrompt + kMorvitePrompt},
      // Bank 2 given an incident spectrum in place of its 2-theta, so that its points have weights.
      {"refine a peak kept from the last bank", "1", "INS  2BNKPAR",
       recordText("INS  2I ITYP", "    0     4.840    20.000"), "R\nI 5.0\nX\nB\n2\nR\n\nR\nX\nX\n",
       kFullPrompt + noSet + " No. background terms = 1 refine Y\n"},
      {"insert with a type not installed", "1", "INS  1PRCF1 ", recordText("INS  1PRCF1 ", "    6   12      0.01"),
       "R\nI 5.0\nX\nX\n",
       kShortPrompt + " Profile type  6 is not installed for this bank - command refused\n" + kShortPrompt +
           kMorvitePrompt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    writeFlightPeakFiles(dir);
    if (!c.recordKey.empty()) {
      std::string instrument = dir.read("TPEAK.PRM");
      instrument.replace(instrument.find(c.recordKey), c.record.size(), c.record);
      dir.write("TPEAK.PRM", instrument);
    }
    const ProgramResult r = runFlight(dir, c.answers, c.bank);
    ASSERT_EQ(r.err, kDone) << r.out;
    EXPECT_NE(r.out.find(c.refusal), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace varn::test
