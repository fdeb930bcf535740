// MORVITE as a whole program: generated raw data and instrument files, answers on standard input.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/exp_fixture.h"
#include "support/hardcopy_readers.h"
#include "support/program_run.h"
#include "support/program_session.h"
#include "support/screen_pixels.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

// Runs the morvite program end to end on files written into a temporary directory, giving every
// answer on standard input and checking standard output, standard error, the files it writes and,
// once, an X window. Each test writes a raw data file and an instrument parameter file with
// writeTimeOfFlight or writeXrayScan, then calls run, which puts the screen and hardcopy answers
// of kHeadless before the test's own answers. Expected texts are built from kPrompt, the command
// loop's question, so a test can find one whole stretch of dialogue with find and compare it
// exactly.
const std::string kPrompt = " Enter morvite command (<?>,B,C,E,F,I,K,L,O,P,R,S,T,V,X) >";
// The whole standard error of a run that ends with the X command; comparing err with it tells a
// clean exit from a STOP anywhere else.
const std::string kDone = "STOP MORVITE terminated successfully statement executed\n";
// Screen option Z and PostScript hardcopy: no window, no questions at the plots.
const std::string kHeadless = "Z\nB\n";

// Time of flight: bank 1 of five points (one with two counters), bank 2 of three, bank 4 of one
// point; the instrument file has sets 1, 2 and 4, and a spectrum only for set 1.
void writeTimeOfFlight(const TempDir& dir, const std::string& instrumentName = "TOF.PRM") {
  // Each data pair is a counter then a count, so the 2 before 800 is the point with two counters;
  // instrumentName goes into the header record, which lets a test name an instrument file that
  // does not exist while TOF.PRM is still written.
  dir.write("TOF.RAW", expFileBytes({
                           "Test time of flight",
                           "Instrument parameter      " + instrumentName,
                           "# comment between the header records",
                           "BANK 1 5 1 CONS 1000 10 0 0 STD",
                           " 1   100 2   800 1   300 1   200 1   100",
                           "BANK 2 3 1 CONS 2000 20 0 0 STD",
                           " 1    50 1    60 1    70",
                           "BANK 4 1 1 CONS 1000 10 0 0 STD",
                           " 1     7",
                       }));
  // HTYPE PNT is the time-of-flight type and BANK 3 declares three sets, though only sets 1, 2 and
  // 4 have records, which is why the bank list reports set 3 as having no data. The DIFC and
  // 2-theta shown for a bank are the first ICONS value and the second BNKPAR value, for example
  // 5000.00 and 150.000 for bank 1.
  dir.write("TOF.PRM", expFileBytes({
                           recordText("INS   HTYPE ", "  PNT"),
                           recordText("INS   BANK  ", "    3"),
                           recordText("INS  1 ICONS", "    5000.0      -1.0       2.0"),
                           recordText("INS  1BNKPAR", "    1.5000     150.0"),
                           recordText("INS  1BNKNAM", " Back"),
                           recordText("INS  1I ITYP", "    0       500     20000"),
                           recordText("INS  2 ICONS", "    2500.0"),
                           recordText("INS  2BNKPAR", "    1.5000      90.0"),
                           recordText("INS  4 ICONS", "    1000.0"),
                           recordText("INS  4BNKPAR", "    1.5000      30.0"),
                           recordText("ZZZZZZZZZZZZ", "  Last record"),
                       }));
}

// An X-ray scan of four points with two instrument sets, set 2 without constants.
void writeXrayScan(const TempDir& dir, ExpLayout rawLayout = ExpLayout::Direct) {
  // Starts at 1000 with a step of 5; the text table shows these four points as 10.000, 10.050,
  // 10.100 and 10.150 degrees, so the raw positions are in hundredths of a degree.
  const std::vector<std::string> raw{
      "Test X-ray scan",
      "Instrument parameter      XRAY.PRM",
      "BANK 1 4 1 CONS 1000 5 0 0 STD",
      " 1    10 1    20 1    30 1    40",
  };
  // rawLayout lets a test write the same records as text lines rather than the direct layout,
  // which the program reads through a scratch copy.
  dir.write("XRAY.RAW", expFileBytes(raw, rawLayout));
  // HTYPE PXC with BANK 2 declares two sets, but constants are given for sets 1 and 3, so set 2
  // has none and is refused when chosen, while set 3 still appears in the list.
  dir.write("XRAY.PRM",
            expFileBytes({
                recordText("INS   HTYPE ", "  PXC"),
                recordText("INS   BANK  ", "    2"),
                recordText("INS  1 ICONS", "    1.5405    1.5443       0.0              0.5    0       0.5"),
                recordText("INS  3 ICONS", "    0.7093    0.7136       0.0              0.5    0       0.5"),
            }));
}

// No program arguments and the temporary directory as working directory; kHeadless comes first
// because the screen option and hardcopy questions are asked before the raw file question.
ProgramResult run(const TempDir& dir, const std::string& input) {
  return runProgram("morvite", {}, kHeadless + input, dir.path().string());
}

// The output from the raw file question on, where the banner's dates are behind.
std::string fromFileQuestion(const std::string& out) {
  // When the question is not found the whole output is returned, so a failed comparison still
  // shows everything that was printed.
  const std::size_t at = out.find(" Enter raw histogram input file name");
  return at == std::string::npos ? out : out.substr(at);
}

// The answers are the raw file name, two empty lines taking the defaults Y for the header and for
// the instrument file named in it, bank 1 and X; the 61 blanks pad the 19-character title plus its
// leading space to 80 columns.
TEST(MorviteProgram, StartsWithFileAndBankThenTheCommandLoop) {
  TempDir dir;
  writeTimeOfFlight(dir);
  const ProgramResult r = run(dir, "TOF.RAW\n\n\n1\nX\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDone);
  EXPECT_NE(r.out.find("Powder pattern plotting program"), std::string::npos);
  // The screen question is part of what fromFileQuestion cuts away, so its order against the file
  // question is checked here on the whole output.
  EXPECT_LT(r.out.find("Enter graphic screen option"), r.out.find("Enter raw histogram input file name"));
  EXPECT_EQ(fromFileQuestion(r.out),
            " Enter raw histogram input file name (<?>,$,QUIT)\n"
            "   > Header on file:\n"
            " Test time of flight" +
                std::string(61, ' ') +
                "\n"
                " Is this the correct file (<Y>/N/Q)? >"
                " The current instrument parameter file is\n"
                " TOF.PRM\n"
                " Do you wish to use it (<Y>/N)? >"
                " The raw data file is : TOF.RAW" +
                std::string(59, ' ') +
                "\n"
                " Enter bank number desired (<0 for list) >"
                " Reading histogram - please wait\n"
                " Bank  1 DIFC =    5000.00 2-theta =    150.000\n" +
                kPrompt);
}

// Q is not a command letter: the whole line "Q K 5" is thrown away after the complaint and the
// command list, so the following L still lists the ratio 1.
TEST(MorviteProgram, IllegalLetterAsksOnAFreshLine) {
  TempDir dir;
  writeTimeOfFlight(dir);
  const ProgramResult r = run(dir, "TOF.RAW\n\n\n1\nQ K 5\nL\nX\n");
  // Keeps only what follows the first command prompt, so starts_with checks the text printed right
  // after the illegal letter.
  const std::string out = r.out.substr(r.out.find(kPrompt) + kPrompt.size());
  EXPECT_TRUE(out.starts_with(" *** Illegal option - Q - try again ***\n MORVITE Commands:\n")) << out;
  // K 5 was dropped with the line: L shows the first ratio.
  EXPECT_NE(out.find("  X   - Exit from MORVITE\n" + kPrompt + "  A data compression ratio of  1 will be used\n"),
            std::string::npos)
      << out;
}

// Bank 3 has no records in the raw file and is asked again; after B, -1 lists the banks and 0
// leaves the command loop with no bank, so P reports an error and O writes a table with only its
// header.
TEST(MorviteProgram, BankDialogueListsRetriesAndDropsTheBankOnZero) {
  TempDir dir;
  writeTimeOfFlight(dir);
  const ProgramResult r = run(dir, "TOF.RAW\n\n\n3\n1\nB\n-1\n0\nP\nO\nEMPTY.TXT\nX\n");
  EXPECT_EQ(r.err, kDone);
  const std::string raw = " The raw data file is : TOF.RAW" + std::string(59, ' ') + "\n";
  const std::string ask = " Enter bank number desired (<0 for list) >";
  // A bank missing from the raw file prints the reading line before its failure, then the raw file
  // line and the bank question again.
  EXPECT_NE(r.out.find(ask + " Reading histogram - please wait\n bank not found - try again\n" + raw + ask +
                       " Reading histogram - please wait\n Bank  1"),
            std::string::npos)
      << r.out;
  // The list covers every instrument set up to the declared count of 3 plus set 4, and is followed
  // by the question again; the 0 answer returns straight to the prompt.
  EXPECT_NE(r.out.find(kPrompt + raw + ask +
                       " Available banks of data:\n"
                       " Bank  1 DIFC =    5000.00 2-theta =    150.000\n"
                       " Bank  2 DIFC =    2500.00 2-theta =     90.000\n"
                       " No instrument data available for bank  3\n"
                       " Bank  4 DIFC =    1000.00 2-theta =     30.000\n" +
                       raw + ask + kPrompt + " No histogram selected for plotting - ERROR\n" + kPrompt),
            std::string::npos)
      << r.out;
  // O after the bank was dropped: a time-of-flight header without points.
  EXPECT_EQ(dir.read("EMPTY.TXT"), "       TOF,ms       YO,counts       YI,counts        CHWDT,ns   \n");
}

TEST(MorviteProgram, BankQuestionAfterAListOrAFailureTakesAFreshLine) {
  TempDir dir;
  writeTimeOfFlight(dir);
  // The 1 typed after -1, and after the missing bank 3, is dropped: bank 2 is read each time.
  const ProgramResult r = run(dir, "TOF.RAW\n\n\n-1 1\n2\nB\n3 1\n2\nX\n");
  EXPECT_EQ(r.err, kDone) << r.out;
  const std::string raw = " The raw data file is : TOF.RAW" + std::string(59, ' ') + "\n";
  const std::string ask = " Enter bank number desired (<0 for list) >";
  const std::string bank2 = " Reading histogram - please wait\n Bank  2 DIFC =    2500.00 2-theta =     90.000\n";
  // The second part shows the same retry after a failed read: bank 3 fails, the trailing 1 is
  // lost, and the next line's 2 reads bank 2.
  EXPECT_NE(r.out.find(" No instrument data available for bank  3\n Bank  4 DIFC =    1000.00 2-theta =     30.000\n" +
                       raw + ask + bank2 + kPrompt + raw + ask +
                       " Reading histogram - please wait\n bank not found - try again\n" + raw + ask + bank2 + kPrompt),
            std::string::npos)
      << r.out;
}

// The instrument file is replaced by one of type PNX, which is neither time of flight nor energy,
// with a single set 2 holding one constant.
TEST(MorviteProgram, UnknownScanLetterTakesTheBankNumberAsItsSet) {
  TempDir dir;
  writeTimeOfFlight(dir);
  dir.write("TOF.PRM", expFileBytes({recordText("INS   HTYPE ", "  PNX"), recordText("INS   BANK  ", "    2"),
                                     recordText("INS  2 ICONS", "    1.0")}));
  // Answers: the raw file, both defaults, bank 2, then O to X.TXT and X.
  const ProgramResult r = run(dir, "TOF.RAW\n\n\n2\nO\nX.TXT\nX\n");
  EXPECT_EQ(r.err, kDone) << r.out;
  // No set question and no constants line; the bank word stays "bank"; no table for such a type.
  EXPECT_NE(r.out.find(" Enter bank number desired (<0 for list) > Reading histogram - please wait\n" + kPrompt),
            std::string::npos)
      << r.out;
  // The output file is created but stays empty for this type.
  EXPECT_EQ(dir.read("X.TXT"), "");
}

// For an X-ray file the raw unit is called a scan and the instrument set is asked separately: 0
// lists the sets, 2 has no constants and is refused, and 1 is accepted.
TEST(MorviteProgram, ScanNeedsAnInstrumentSetWithConstants) {
  TempDir dir;
  writeXrayScan(dir);
  const ProgramResult r = run(dir, "XRAY.RAW\n\n\n1\n0\n2\n1\nO\nSCAN.TXT\nX\n");
  EXPECT_EQ(r.err, kDone);
  const std::string set = " Enter instrument parameter set no. (<0 for list) >";
  // The accepted set prints its wavelengths, polarization, IPOLA and Ka2/Ka1 ratio, the last three
  // taken from the later ICONS fields.
  EXPECT_NE(r.out.find(" Enter scan number desired (<0 for list) > Reading histogram - please wait\n" + set +
                       " Available banks of data:\n"
                       " Bank  1 Lambda-1 =    1.54050 Lambda-2 =    1.54430 Polariz. =    0.50000\n"
                       " No instrument data available for bank  2\n"
                       " Bank  3 Lambda-1 =    0.70930 Lambda-2 =    0.71360 Polariz. =    0.50000\n" +
                       set + " Instrument parameter set not found for this scan\n" + set +
                       " Scan  1 Lambda-1 =    1.54050 Lambda-2 =    1.54430\n"
                       " Polariz. =    0.50000 IPOLA =  0 Ka2/Ka1 =     0.5000\n" +
                       kPrompt),
            std::string::npos)
      << r.out;
  // Positions in degrees, counts per counter.
  EXPECT_EQ(dir.read("SCAN.TXT"),
            "  2-THETA,deg       YO,counts   \n"
            "  0.10000000E+02  0.10000000E+02\n"
            "  0.10050000E+02  0.20000000E+02\n"
            "  0.10100000E+02  0.30000000E+02\n"
            "  0.10150000E+02  0.40000000E+02\n");
}

// The text table is never written over a file being read, whatever name it is given for it: one line
// says why, the name is asked again and the file keeps its bytes.
TEST(MorviteProgram, TextOutputRefusesTheFilesBeingRead) {
  // The same scan and set are chosen in every case, so only the answer to the output name differs.
  TempDir dir;
  writeXrayScan(dir);
  std::filesystem::create_directory(dir.file("sub"));
  std::filesystem::create_symlink("XRAY.RAW", dir.file("LINK.RAW"));
  std::filesystem::create_hard_link(dir.file("XRAY.PRM"), dir.file("sub/HARD.PRM"));
  const std::string raw = dir.read("XRAY.RAW");
  const std::string instrument = dir.read("XRAY.PRM");
  const std::string rawRefused = " *** The output file cannot be the raw data file ***\n";
  const std::string instrumentRefused = " *** The output file cannot be the instrument parameter file ***\n";
  struct Case {
    std::string answer;
    std::string refusal;
  };
  // Each answer reaches a file being read by a different route, a ./ prefix, a detour through sub
  // and .., a symbolic link to the raw file and a hard link to the instrument file, so none of
  // them is refused by matching the typed name against the name used to open the file.
  const std::vector<Case> cases{
      {"./XRAY.RAW", rawRefused},      {"sub/../XRAY.RAW", rawRefused},     {"LINK.RAW", rawRefused},
      {"XRAY.PRM", instrumentRefused}, {"sub/HARD.PRM", instrumentRefused},
  };
  const std::string ask = " Enter file name for text output of current scan data >";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Removing SCAN.TXT first makes the starts_with check depend on a table written by this run,
    // not by the previous case.
    std::filesystem::remove(dir.file("SCAN.TXT"));
    // After the refusal the name is asked once more and SCAN.TXT is given, so each run still ends
    // with a table.
    const ProgramResult r = run(dir, "XRAY.RAW\n\n\n1\n1\nO\n" + c.answer + "\nSCAN.TXT\nX\n");
    EXPECT_EQ(r.err, kDone) << r.out;
    // The refusal sits between two copies of the same question, with nothing else printed, and the
    // second answer returns to the prompt.
    EXPECT_NE(r.out.find(kPrompt + ask + c.refusal + ask + kPrompt), std::string::npos) << r.out;
    EXPECT_EQ(dir.read("XRAY.RAW"), raw);
    EXPECT_EQ(dir.read("XRAY.PRM"), instrument);
    EXPECT_TRUE(dir.read("SCAN.TXT").starts_with("  2-THETA,deg       YO,counts   \n"));
  }
}

// The files being read are known as they were opened: renamed during the session by a shell command
// (the "$" answer of a file question), the raw data file is refused under its new name. A raw file of
// text lines is read through a scratch copy, and is still known by its own name.
TEST(MorviteProgram, TextOutputRefusesTheRawDataFileRenamedDuringTheSession) {
  const std::string ask = " Enter file name for text output of current scan data >";
  const std::string refusal = " *** The output file cannot be the raw data file ***\n";
  // Both layouts are tried because a text-line raw file is read through a scratch copy, and the
  // refusal still has to name the raw file itself.
  for (const ExpLayout layout : {ExpLayout::Direct, ExpLayout::TextLines}) {
    SCOPED_TRACE(static_cast<int>(layout));
    TempDir dir;
    writeXrayScan(dir, layout);
    const std::string raw = dir.read("XRAY.RAW");
    const ProgramResult r =
        run(dir, "XRAY.RAW\n\nN\n$\nmv XRAY.RAW old.raw\nXRAY.PRM\n1\n1\nO\nold.raw\nSCAN.TXT\nX\n");
    EXPECT_EQ(r.err, kDone) << r.out;
    EXPECT_NE(r.out.find(kPrompt + ask + refusal + ask + kPrompt), std::string::npos) << r.out;
    // The renamed file keeps its bytes, so the refusal came before anything was written to it.
    EXPECT_EQ(dir.read("old.raw"), raw);
    EXPECT_TRUE(dir.read("SCAN.TXT").starts_with("  2-THETA,deg       YO,counts   \n"));
  }
}

TEST(MorviteProgram, PlotsGoToPostScript) {
  TempDir dir;
  writeTimeOfFlight(dir);
  // Bank 1 in d-spacing with two scale ranges, then by time of flight normalised; bank 4 of one
  // point compresses to nothing and plots nothing.
  const ProgramResult r = run(dir, "TOF.RAW\n\n\n1\nV\n0.3 2\n0.36 4\n0\nP\n\nT\nI\nP\n\nB\n4\nP\nX\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  // Bank 1's five points come out as four channels at a compression ratio of 1.
  EXPECT_NE(r.out.find(" Data compressed to     4 channels by grouping  1 together\n"), std::string::npos);
  // Bank 4's single point gives no channels, and the program goes back to the prompt without a
  // plot question.
  EXPECT_NE(r.out.find(" Data compressed to     0 channels by grouping  1 together\n" + kPrompt), std::string::npos);
  const std::string ps = dir.read("MORVITE.PS");
  // The PostScript title joins the raw file title and the set name from BNKNAM, here Back.
  EXPECT_NE(ps.find("(Test time of flight" + std::string(33, ' ') + "Back"), std::string::npos);
  EXPECT_NE(ps.find("( Bank no. =  1 Two-theta =   150.00      Observed Profile"), std::string::npos);
  // Scale range starts print with one decimal, so 0.36 shows as 0.4 next to its factor 4.0.
  EXPECT_NE(ps.find("(Scaling:  0.3(  2.0X)   0.4(  4.0X)"), std::string::npos);
  EXPECT_NE(ps.find("(D-spacing, A"), std::string::npos);
  EXPECT_NE(ps.find("(TOF, msec"), std::string::npos);
  EXPECT_NE(ps.find("(Norm. count/musec."), std::string::npos);
  // Ghostscript must render the file without error, which checks that the PostScript is complete.
  expectGhostscriptRenders(dir.path().string(), "MORVITE.PS");
}

TEST(MorviteProgram, EnergyDispersiveBankLabelsCountsAndWritesAnEmptyTable) {
  TempDir dir;
  // EDS replaces CONS as the binning word and marks the bank as energy dispersive.
  dir.write("ED.RAW", expFileBytes({"Test energy scan", "Instrument parameter      ED.PRM",
                                    "BANK 1 5 1 EDS 10 0.5 0 0 STD", " 1   100 2   800 1   300 1   200 1   100"}));
  dir.write("ED.PRM",
            expFileBytes({recordText("INS   HTYPE ", "  PXE"), recordText("INS   BANK  ", "    1"),
                          recordText("INS  1 ICONS", "      10.0" + std::string(30, ' ') + "       0.9    0")}));
  const ProgramResult r = run(dir, "ED.RAW\n\n\n1\nT\nP\n\nI\nP\n\nO\nED.TXT\nX\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_NE(r.out.find(" Scan  1 2-Theta =   10.00000 Polariz. =    0.90000 IPOLA =  0\n"), std::string::npos);
  const std::string ps = dir.read("MORVITE.PS");
  EXPECT_NE(ps.find("(Energy, keV"), std::string::npos);
  EXPECT_NE(ps.find("(Counts      "), std::string::npos);
  EXPECT_NE(ps.find("(Norm. Counts"), std::string::npos);
  // The output file is created but stays empty for the energy type.
  EXPECT_EQ(dir.read("ED.TXT"), "");
}

TEST(MorviteProgram, InstrumentFileDialogue) {
  TempDir dir;
  writeTimeOfFlight(dir, "MISSING.PRM");
  // An empty file with an upper-case .EXP name, used to test the refusal of experiment files.
  dir.write("ABC.EXP", "");
  const std::string ask = " Enter POWDER instrument parameter file name (<?>,$,QUIT)\n   >";
  struct Case {
    const char* what;
    std::string answers;
    std::string shown;
    std::string err;
  };
  // Lower-case quit is looked up as a file name, while the upper-case QUITTING after it ends the
  // program; ABC.EXP is refused by its upper-case extension, abc.exp is only looked up and not
  // found, and QUIT ends the program.
  const std::vector<Case> cases{
      {"named file missing, then lower-case quit is a name", "quit\nQUITTING\n",
       " The file:\n MISSING.PRM\n  was not found\n" + ask + " The file was not found.\n" + ask,
       "STOP Program stopped in OPNINST statement executed\n"},
      {"experiment file refused in upper case only", "ABC.EXP\nabc.exp\nQUIT\n",
       ask + " ERROR - You cannot use an experiment file as an instrument parameter file - try again\n" + ask +
           " The file was not found.\n" + ask,
       "STOP Program stopped in OPNINST statement executed\n"},
      {"help, then the file", "?\nTOF.PRM\n0\nX\n",
       ask +
           " This file must be in standard VARN format\n  $    - to run system command\n"
           "  /    - for default (if any)\n  QUIT - to exit from program\n" +
           ask,
       kDone},
  };
  for (const Case& c : cases) {
    // The raw header is accepted with an empty line, and because MISSING.PRM cannot be opened the
    // case's answers go to the instrument file question.
    const ProgramResult r = run(dir, "TOF.RAW\n\n" + c.answers);
    EXPECT_NE(r.out.find(c.shown), std::string::npos) << c.what << "\n" << r.out;
    EXPECT_EQ(r.err, c.err) << c.what;
    // The exit status is zero only for the case that finishes with X.
    EXPECT_EQ(r.status == 0, c.err == kDone) << c.what;
  }
}

// The first raw file names a missing instrument file, so TOF.PRM is typed; after F opens XRAY.RAW,
// N refuses XRAY.PRM, the question offers TOF.PRM as the / default, and XRAY.PRM is typed so the
// new file is read as an X-ray scan.
TEST(MorviteProgram, SecondRawFileOffersTheInstrumentDefaultAndReadsItsOwnType) {
  TempDir dir;
  writeTimeOfFlight(dir, "MISSING.PRM");
  writeXrayScan(dir);
  const ProgramResult r = run(dir, "TOF.RAW\n\nTOF.PRM\n2\nF\nXRAY.RAW\n\nN\nXRAY.PRM\n1\n1\nX\n");
  EXPECT_EQ(r.err, kDone) << r.out;
  EXPECT_NE(r.out.find(" Default instrument file name:\n TOF.PRM" + std::string(59, ' ') +
                       "\n Enter POWDER instrument parameter file name (<?>,$,/,QUIT)\n   >"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" Bank  2 DIFC =    2500.00 2-theta =     90.000\n"), std::string::npos);
  EXPECT_NE(r.out.find(" Enter scan number desired (<0 for list) > Reading histogram - please wait\n"
                       " Enter instrument parameter set no. (<0 for list) > Scan  1 Lambda-1 =    1.54050"),
            std::string::npos)
      << r.out;
}

using MorviteWindow = ScreenTest;

// Needs the virtual X server set up by ScreenTest, and answers interactively through a running
// session instead of one block of input.
TEST_F(MorviteWindow, ShowsThePlotUnderXvfb) {
  TempDir dir;
  writeTimeOfFlight(dir);
  ProgramSession morvite("morvite", {}, dir.path().string());
  // Screen option A, no hardcopy.
  morvite.send("A\nN\nTOF.RAW\n\n\n1\nT\nP\n");
  // Waiting for the scale question means the plot is drawn before the window is captured.
  ASSERT_TRUE(morvite.waitFor("Give X-min and X-max for next plot")) << morvite.out();
  // Captures the window titled "MORVITE plot 1", repeating until showsPlot accepts the image with
  // the red expectation given.
  const XwdImage shot = XwdImage::captureWhen("MORVITE plot 1", dir.path().string(), [](const XwdImage& image) {
    return showsPlot(image, {{red, 0.5}});
  });
  // An empty answer to the X-min and X-max question, then X to exit.
  morvite.send("\nX\n");
  const ProgramResult r = morvite.finish();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDone);
  const std::optional<FrameBox> frame = findFrame(shot);
  ASSERT_TRUE(frame.has_value()) << "no plot frame in the window";
  expectFrameSides(shot, *frame);
  // More than half of the frame's columns must contain red.
  EXPECT_GT(columnCoverage(shot, *frame, red), 0.5);
}

}  // namespace
}  // namespace varn::test
