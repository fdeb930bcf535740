// BRENDIX as a whole program: the dialogue's texts in order, the .TBL pages byte for byte, stops and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brendix/page_text.h"
#include "brendix/reflection_fixture.h"
#include "support/exp_fixture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

const std::string kDone = "STOP BRENDIX completed statement executed\n";
// The last line of the banner's credit box and the empty line after it.
const std::string kBannerEnd = "|" + std::string(63, '-') + "|\n\n";

// A refinement on Fo with a largest d-spacing of 5 A; NEGI with another value counts a line but writes none.
ExpFixture controlled(const std::string& title) {
  ExpFixture exp;
  exp.title(title).phases({1}).record("CRS1    PNAM", "Quartz").record("  RAXO CDAT1", "  DSMX 500RFN-Fo  NEGI X  ");
  return exp;
}

std::string runText(const ProgramResult& r) { return maskedDates(r.out); }

// A whole console session, checked by hand once, kept in tests/brendix/golden.
std::string golden(const std::string& name) {
  const std::string path = std::string(VARN_SOURCE_DIR) + "/tests/brendix/golden/" + name;
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Lines of text between two pieces of it (both excluded).
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return "<" + from + " not found>";
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start + from.size(), end == std::string::npos ? std::string::npos : end - start - from.size());
}

TEST(BrendixProgram, PowderTablePagesAndDialogue) {
  TempDir dir;
  controlled("Quartz test")
      .histograms({"PXC ", "PNT*", "PXC "})
      .records(
          "HST  1 NREF     5   0.00000    Y\n"
          "HST  1HSCALE        4.00000\n"
          "HAP1 1PHSFR         1.00000\n"
          "HST  2 NREF     1   0.00000    Y\n"
          "HST  3 NREF     2   0.00000    N\n")
      .write(dir.file("ABC.EXP"));
  writeReflectionFile(dir.file("ABC.R01"),
                      {{{1, 0, 0}, 1001, 4.0f, 100.0f, 1.0f, 81.0f},
                       {{1, 1, 0}, 1001, 3.0f, 400.0f, 1.0f, 441.0f},
                       {{0, 0, 1}, 1101, 2.0f, 900.0f, 1.0f, 900.0f},  // hundreds digit 1: excluded
                       {{2, 0, 0}, 2001, 2.0f, 900.0f, 1.0f, 900.0f},  // phase 2
                       {{1, 0, 1}, 1001, 2.5f, -25.0f, 1.0f, 16.0f}},
                      18);
  // Fast H, slow K; margin 2, N = 1, 2 columns, 20 lines.
  const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\n2\n1\n2\n20\nY\n", dir.path().string());
  EXPECT_EQ(r.err, kDone);
  EXPECT_EQ(r.status, 0);

  const std::string title = std::string(10, ' ') + "Quartz test";
  const std::string tableTitle = title + std::string(50 - title.size(), ' ') + " Histogram  1   ";
  const std::string summary =
      " Maximum D-spacing is  5.00\n"
      " Refine on Fo  \n"
      " I/SigI cut-off is  1.00\n";
  const std::string layoutSummary = "0" + tableTitle +
                                    "\n\n"
                                    " There are    3 reflections\n"
                                    " There will be   3 headings needed\n"
                                    " Thus   12 items must be printed\n"
                                    " This will create a table 2 columns wide by about  0.4 pages long.\n\n";
  const std::string notes =
      "\n\n\n The column headings are\n\n"
      "   Column 1 -      H\n\n"
      "   Column 2 -      10*(sign[sqrt{abs(Fo**2)/SCALE},Fo**2])\n"
      "                    Fo**2 is the observed value corrected for absorption, etc.\n\n"
      "   Column 3 -      10*Fc computed to match Fo\n"
      "                    The extinction correction, if used, is applied to Fc\n";
  EXPECT_EQ(between(runText(r), kBannerEnd, " Enter the fast"), summary + " The tables will be written to ABC.TBL\n");
  EXPECT_EQ(between(runText(r), " Enter the fast moving index (H,K,L) >", "STOP"),
            " Enter the slow moving index (H,K,L) > Phase 1 is Quartz" + std::string(62, ' ') +
                "\n"
                " There are    5 reflections in histogram  1\n\n"
                " The maximum value of Fo is   10.000    \n"
                " The maximum value of Fc is   10.500    \n"
                " Number of lead spaces wanted, i.e. Left margin (1 to 20) <1> >"
                " Scale the structure factors by 10**N, N=(0 to 5) <3>? >"
                " Pages can have   8 14 character columns\n"
                " Number of columns on a page (1 to 8) <8>? >"
                " Enter your desired page length in lines (9 to 1388) <  60> >" +
                layoutSummary + " Is this all reasonable? (<Y>,N) >" + notes +
                " There are    2 reflections in histogram  3\n\n");

  const std::string tbl = maskedDates(dir.read("ABC.TBL"));
  const std::string header =
      "1" + title + std::string(66 - title.size(), ' ') + " BRENDIX  Version Win32  <date> Page   1\n\n";
  EXPECT_EQ(tbl.substr(0, header.size()), header);
  const std::string pageHeader = "1" + tableTitle + " BRENDIX  Version Win32  <date> Page   2\n\n";
  const std::string blank = "  " + std::string(28, ' ') + "\n";
  EXPECT_EQ(tbl.substr(tbl.find(kBannerEnd) + kBannerEnd.size()),
            summary + layoutSummary + notes + pageHeader + "    K=  0  L=  0  K=  1  L=  0\n" + blank +
                "     1  50  45     1 100 105  \n" + blank + "    K=  0  L=  1              \n" + blank +
                "     1 -25  20                \n" + blank + blank);
}

// The experiment's title heads every page of the table: a form feed or an escape in it would reach the file.
TEST(BrendixProgram, ControlCharactersOfTheTitleAreBlankedInTheTable) {
  TempDir dir;
  controlled("Quartz\f\x1btest")
      .histograms({"PXC "})
      .records(
          "HST  1 NREF     1   0.00000    Y\n"
          "HST  1HSCALE        4.00000\n"
          "HAP1 1PHSFR         1.00000\n")
      .write(dir.file("ABC.EXP"));
  writeReflectionFile(dir.file("ABC.R01"), {{{1, 0, 0}, 1001, 4.0f, 100.0f, 1.0f, 81.0f}}, 18);
  const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\n2\n1\n2\n20\nY\n", dir.path().string());
  EXPECT_EQ(r.err, kDone);
  const std::string tbl = maskedDates(dir.read("ABC.TBL"));
  const std::string title = std::string(10, ' ') + "Quartz  test";
  EXPECT_EQ(tbl.substr(0, 1 + title.size()), "1" + title);
  EXPECT_NE(tbl.find("0" + title + std::string(50 - title.size(), ' ') + " Histogram  1   \n"), std::string::npos);
  EXPECT_EQ(tbl.find_first_of("\f\x1b"), std::string::npos);
}

TEST(BrendixProgram, NoControlDataStopsAfterTheErrorBlock) {
  TempDir dir;
  ExpFixture().title("No controls").phases({1}).write(dir.file("ABC.EXP"));
  const ProgramResult r = runProgram("brendix", {"ABC"}, "", dir.path().string());
  const std::string block =
      "***** ERROR *****\n"
      " No SUNDAL control data was found.\n"
      "  You need to run the 'L' option in the\n"
      "  the main menu of VOLMAR\n"
      " ***** ERROR *****\n";
  // The summary goes to the console first, so the block is written there twice.
  EXPECT_EQ(r.out.substr(r.out.find(kBannerEnd) + kBannerEnd.size()),
            block + block + " ISAM record with KEY = \"  RAXO CDAT1\" has problems.\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("ABC.TBL")));
}

TEST(BrendixProgram, ConvertsAnOlderExperimentFile) {
  TempDir dir;
  controlled("Old file").version(5).write(dir.file("ABC.EXP"));
  const ProgramResult r = runProgram("brendix", {"ABC"}, "L\nH\n", dir.path().string());
  EXPECT_NE(r.out.find("The EXP file was converted to version 6\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, kDone);
  const std::string exp = dir.read("ABC.EXP");
  EXPECT_EQ(exp.substr(0, 17), "     VERSION    6");
}

// Single-crystal constant-wavelength histograms, one table each, written to the console (the name typed).
TEST(BrendixProgram, SingleCrystalTablesOnTheConsole) {
  TempDir dir;
  controlled("Crystal")
      .histograms({"SXC ", "SXC ", "SNC "})
      .records(
          "HST  1 NREF     4   0.00000    N\n"
          "HST  1HSCALE        1.00000\n"
          "HAP1 1ELMFR1        1.00000\n"
          "HST  1REFLEN   22\n"
          "HST  2 NREF     1   0.00000    N\n"
          "HST  3 NREF     4   0.00000    N\n"
          "HST  3HSCALE        1.00000\n"
          "HAP1 3ELMFR1        1.00000\n")
      .write(dir.file("ABC.EXP"));
  // Three measurements of the same reflection keep the order the sort gives equal keys: the last first.
  writeReflectionFile(dir.file("ABC.S01"),
                      {{{1, 0, 0}, 11001, 4.0f, 100.0f, 10.0f, 100.0f, 0.01f},
                       {{1, 0, 0}, 11001, 4.0f, 121.0f, 10.0f, 100.0f, 0.01f},
                       {{1, 0, 0}, 11001, 4.0f, 144.0f, 10.0f, 100.0f, 0.01f},
                       {{0, 1, 0}, 11001, 4.0f, 4.0f, 2.0f, 9.0f, 0.0f}},
                      22);
  // Histogram 2 has no scale and is skipped; histogram 3's file is shorter than its count.
  writeReflectionFile(dir.file("ABC.S03"),
                      {{{2, 0, 0}, 11001, 2.0f, 250000.0f, 100.0f, 250000.0f, 1.0e-4f},
                       {{0, 0, 2}, 11001, 2.0f, 10000.0f, 100.0f, 10000.0f, 1.0e-4f}},
                      36);
  const std::string answers =
      "abc\n"              // the experiment, typed
      "L\nL\nH\n"          // fast L; the same letter again is refused; slow H
      "\n"                 // Sig(Fo) included
      "1\n2\n1\n20\nN\n"   // a first layout, not accepted
      "3\n2\n2\n30\nY\n"   // the layout of table 1
      "1\n0\n1\n30\nY\n";  // on the console the layout is asked for every table
  const ProgramResult r = runProgram("brendix", {}, answers, dir.path().string());
  // Histogram 3's table lacks what its file did not hold.
  EXPECT_EQ(r.err, "STOP BRENDIX terminated statement executed\n");
  EXPECT_EQ(r.status, 1);
  const std::string out = maskedDates(r.out);
  EXPECT_EQ(out, golden("single_crystal_console.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("ABC.TBL")));
}

// Single-crystal time of flight: one table of all histograms with the histogram column (plus 50 for crystal 2).
TEST(BrendixProgram, TimeOfFlightTableWithHistogramColumn) {
  TempDir dir;
  controlled("Two crystals")
      .histograms({"SNT ", "SNT "})
      .records(
          " EXPR NMXTLS    2\n"
          "HST  1 NREF     3   0.00000    N\n"
          "HST  1HSCALE        1.00000\n"
          "HAP1 1ELMFR1        1.00000\n"
          "HAP1 1ELMFR2        0.25000\n"
          "HST  1REFLEN   22\n"
          "HST  2 NREF     1   0.00000    N\n"
          "HST  2HSCALE        1.00000\n"
          "HAP1 2ELMFR1        1.00000\n"
          "HAP1 2ELMFR2        1.00000\n"
          "HST  2REFLEN   22\n")
      .write(dir.file("ABC.EXP"));
  writeReflectionFile(dir.file("ABC.S01"),
                      {{{1, 0, 0}, 11001, 2.0f, 400.0f, 1.0f, 400.0f},
                       {{1, 0, 0}, 12001, 2.0f, 400.0f, 1.0f, 400.0f},
                       {{2, 0, 0}, 13001, 2.0f, 400.0f, 1.0f, 400.0f}},  // crystal 3 of 2
                      22);
  writeReflectionFile(dir.file("ABC.S02"), {{{1, 0, 0}, 11001, 2.0f, 100.0f, 1.0f, 100.0f}}, 22);
  // Fast H, slow K; no sigma column; margin 1, N = 0, one column, 10 lines.
  const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\nN\n1\n0\n1\n10\nY\n", dir.path().string());
  EXPECT_EQ(r.err, kDone);
  EXPECT_NE(r.out.find("\n Phase  1 has  2 crystals\n"), std::string::npos);
  EXPECT_NE(r.out.find("Fc\n   Column 4 - gives the histogram in which the reflection was measured\n"),
            std::string::npos);
  const std::string tbl = maskedDates(dir.read("ABC.TBL"));
  const std::string blank = " " + std::string(14, ' ') + "\n";
  EXPECT_EQ(tbl.substr(tbl.find("to match Fo")),
            "to match Fo\n"
            "                    The extinction correction, if used, is applied to Fc\n\n"
            "   Column 4 - gives the histogram in which the reflection was measured\n"
            "1" +
                std::string(10, ' ') + "Two crystals" + std::string(44, ' ') +
                " BRENDIX  Version Win32  <date> Page   2\n\n"
                "   K=  0  L=  0\n" +
                blank +
                "    1 20 20   1\n"
                "    1 10 10   2\n"
                "    1 80 80  51\n" +
                blank + blank + blank + blank);
}

// Tables written to a file settle the layout; a later table whose values need more digits asks again.
TEST(BrendixProgram, SettledLayoutAskedAgainForWiderValues) {
  TempDir dir;
  controlled("Three patterns")
      .histograms({"PXC ", "PXC ", "PXC "})
      .records(
          "HST  1 NREF     1   0.00000    Y\nHST  1HSCALE        1.00000\nHAP1 1PHSFR         1.00000\n"
          "HST  2 NREF     1   0.00000    Y\nHST  2HSCALE        1.00000\nHAP1 2PHSFR         1.00000\n"
          "HST  3 NREF     2   0.00000    Y\nHST  3HSCALE        1.00000\nHAP1 3PHSFR         1.00000\n")
      .write(dir.file("ABC.EXP"));
  writeReflectionFile(dir.file("ABC.R01"), {{{1, 0, 0}, 1001, 2.0f, 100.0f, 1.0f, 100.0f}}, 18);
  writeReflectionFile(dir.file("ABC.R02"), {{{1, 0, 0}, 1001, 2.0f, 1.0e8f, 1.0f, 1.0e8f}}, 18);
  // An index beyond the packed key is left out with a warning rather than sorted with the wrong neighbours.
  writeReflectionFile(dir.file("ABC.R03"),
                      {{{1, 0, 0}, 1001, 2.0f, 400.0f, 1.0f, 400.0f}, {{300, 0, 0}, 1001, 2.0f, 9.0f, 1.0f, 9.0f}}, 18);
  const std::string layout1 = "1\n1\n1\n20\nY\n";  // 3 digits for Fo 10, N = 1: fields of 4
  const std::string layout2 = "1\n0\n1\n20\nY\n";  // Fo 10000 needs 6
  const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\n" + layout1 + layout2, dir.path().string());
  // The tables lack the reflection left out: they are all written, and the run ends as a failure.
  EXPECT_EQ(r.err, "STOP BRENDIX terminated statement executed\n");
  EXPECT_EQ(r.status, 1);
  const std::string tbl = maskedDates(dir.read("ABC.TBL"));
  // Table 3 keeps the layout of table 2 without a question.
  EXPECT_EQ(between(tbl, "Histogram  3    BRENDIX  Version Win32  <date> Page   4\n\n", "\n"), "    K=  0  L=  0 ");
  EXPECT_NE(tbl.find("\n    1 100 100  \n"), std::string::npos) << tbl;
  EXPECT_NE(tbl.find("\n    1 10000 10000\n"), std::string::npos) << tbl;
  EXPECT_NE(tbl.find("\n    1    20    20\n"), std::string::npos) << tbl;
  EXPECT_EQ(r.out.find("Scale the structure factors", r.out.find("in histogram  3")), std::string::npos);
  EXPECT_NE(r.out.find("\n ****     1 reflections of histogram  3 have indices or a crystal beyond the sort keys and "
                       "are left out\n"),
            std::string::npos)
      << r.out;
}

// Structure factors far below 1 leave the Fo and Fc fields no digit of their own even at N = 5: they
// get one column, and the values print as their rounded integers.
TEST(BrendixProgram, TinyStructureFactorsGetOneColumn) {
  TempDir dir;
  controlled("Tiny values")
      .histograms({"PXC "})
      .records("HST  1 NREF     1   0.00000    Y\nHST  1HSCALE        1.00000\nHAP1 1PHSFR         1.00000\n")
      .write(dir.file("ABC.EXP"));
  writeReflectionFile(dir.file("ABC.R01"), {{{1, 0, 0}, 1001, 2.0f, 1.0e-16f, 1.0f, 1.0e-16f}}, 18);
  // Margin 1, N = 5, one column, 20 lines.
  const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\n1\n5\n1\n20\nY\n", dir.path().string());
  EXPECT_EQ(r.err, kDone);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(" Pages can have   8 14 character columns\n"), std::string::npos) << r.out;
  EXPECT_NE(dir.read("ABC.TBL").find("\n    100" + std::string(8, ' ') + "\n"), std::string::npos);
}

// A reflection file that ends before its count: the table holds what was read, the run fails.
TEST(BrendixProgram, ReflectionFileThatCannotBeReadWholeFails) {
  const std::vector<Reflection> reflections{{{1, 0, 0}, 1001, 4.0f, 100.0f, 1.0f, 81.0f},
                                            {{1, 1, 0}, 1001, 3.0f, 400.0f, 1.0f, 441.0f},
                                            {{2, 0, 0}, 1001, 2.0f, 900.0f, 1.0f, 900.0f}};
  const std::string twoRecords = reflectionFileBytes({reflections[0], reflections[1]}, 18);
  const std::string answers = "H\nK\n1\n1\n1\n20\nY\n";
  const auto experiment = [](int count) {
    return controlled("Short file")
        .histograms({"PXC "})
        .record("HST  1 NREF ", "    " + std::to_string(count) + "   0.00000    Y")
        .records("HST  1HSCALE        1.00000\nHAP1 1PHSFR         1.00000\n");
  };
  // The same two reflections from a sound file of two: the table a cut file must still give whole.
  TempDir sound;
  experiment(2).write(sound.file("ABC.EXP"));
  sound.write("ABC.R01", twoRecords);
  const ProgramResult whole = runProgram("brendix", {"ABC"}, answers, sound.path().string());
  ASSERT_EQ(whole.status, 0) << whole.err;

  const std::string cannotRead =
      " of the reflection file of histogram  1 cannot be read; the rest of its reflections are left out\n";
  const struct {
    std::string label;
    std::string bytes;  // empty: a folder in the file's place
    std::string line;
  } cases[] = {
      {"cut short", twoRecords, " **** Record     3" + cannotRead},
      {"last record cut", twoRecords + reflectionFileBytes({reflections[2]}, 18).substr(0, 40),
       " **** Record     3" + cannotRead},
      {"folder", "", " **** Record     1" + cannotRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    experiment(3).write(dir.file("ABC.EXP"));
    if (c.bytes.empty())
      std::filesystem::create_directory(dir.file("ABC.R01"));
    else
      dir.write("ABC.R01", c.bytes);
    const ProgramResult r = runProgram("brendix", {"ABC"}, answers, dir.path().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "STOP BRENDIX terminated statement executed\n");
    EXPECT_NE(r.out.find(" There are    3 reflections in histogram  1\n\n" + c.line), std::string::npos) << r.out;
    if (!c.bytes.empty()) {
      EXPECT_EQ(maskedDates(dir.read("ABC.TBL")), maskedDates(sound.read("ABC.TBL")));
    }
  }
}

// A histogram whose reflection count does not read is skipped, so the tables lack it: a failure.
TEST(BrendixProgram, UnreadableReflectionCountFails) {
  TempDir dir;
  controlled("Bad count")
      .histograms({"PXC "})
      .records("HST  1 NREF     x   0.00000    Y\nHST  1HSCALE        1.00000\nHAP1 1PHSFR         1.00000\n")
      .write(dir.file("ABC.EXP"));
  writeReflectionFile(dir.file("ABC.R01"), {{{1, 0, 0}, 1001, 2.0f, 100.0f, 1.0f, 100.0f}}, 18);
  const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\n1\n1\n1\n20\nY\n", dir.path().string());
  EXPECT_NE(r.out.find(" **** The reflection count of histogram  1 does not read; it is skipped\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.err, "STOP BRENDIX terminated statement executed\n");
  EXPECT_EQ(r.status, 1);
}

// Only a powder histogram tabulates 0 to 100 A; any other type, in the histogram-column table too,
// keeps to the least-squares limits (here 0.5 to 5 A).
TEST(BrendixProgram, DSpacingWindowOfTheLeastSquaresForEveryTypeButPowder) {
  const std::vector<Reflection> reflections{{{1, 0, 0}, 1001, 30.0f, 100.0f, 1.0f, 100.0f},
                                            {{1, 1, 0}, 1001, 2.0f, 100.0f, 1.0f, 100.0f},
                                            {{2, 0, 0}, 1001, 0.4f, 100.0f, 1.0f, 100.0f}};
  const std::string flagged = "   0.00000    Y\n";
  const struct {
    std::string label;
    std::vector<std::string> types;
    std::string answers;
    std::string kept;
  } cases[] = {
      {"powder", {"PXC ", "PXC "}, "H\nK\n1\n1\n1\n20\nY\n", " There are    3 reflections\n"},
      {"neither powder nor single crystal",
       {"SNT ", "RXC "},
       "H\nK\nN\n1\n1\n1\n20\nY\n",
       " There are    1 reflections\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    ExpFixture()
        .title("Window")
        .phases({1})
        .record("  RAXO CDAT1", "  DSMN 500DSMX 500RFN-Fo  ")
        .histograms(c.types)
        .records(
            "HST  1 NREF     0   0.00000    N\nHST  1HSCALE        1.00000\nHAP1 1ELMFR1        1.00000\n"
            "HST  2 NREF     3" +
            flagged + "HST  2HSCALE        1.00000\nHAP1 2PHSFR         1.00000\n")
        .write(dir.file("ABC.EXP"));
    writeReflectionFile(dir.file("ABC.R02"), reflections, 18);
    const ProgramResult r = runProgram("brendix", {"ABC"}, c.answers, dir.path().string());
    EXPECT_EQ(r.err, kDone);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(" There are    3 reflections in histogram  2\n\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.kept), std::string::npos) << r.out;
  }
}

TEST(BrendixProgram, StopsOnDataItCannotUse) {
  struct Case {
    std::string name;
    ExpFixture experiment;
    std::string out;  // the end of the console output
    std::string err;
  };
  const std::vector<Case> cases{
      {"no phase flagged", ExpFixture().title("No phase").phases({0, 0}).record("  RAXO CDAT1", "  DSMX 500"),
       " **** DATA ERROR - no phase is flagged in the experiment file\n",
       "STOP BRENDIX terminated statement executed\n"},
      {"reflection file missing",
       controlled("No file").histograms({"PXC "}).records(
           "HST  1 NREF     1   0.00000    Y\nHST  1HSCALE        1.00000\nHAP1 1PHSFR         1.00000\n"),
       " FORTRAN error number   2 on unit 14\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.experiment.write(dir.file("ABC.EXP"));
    const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\n", dir.path().string());
    ASSERT_GE(r.out.size(), c.out.size());
    EXPECT_EQ(r.out.substr(r.out.size() - c.out.size()), c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, 1);
  }
}

TEST(BrendixProgram, MoreThan25000ReflectionsStop) {
  TempDir dir;
  controlled("Too many")
      .histograms({"PXC "})
      .records("HST  1 NREF 25001   0.00000    Y\nHST  1HSCALE        1.00000\nHAP1 1PHSFR         1.00000\n")
      .write(dir.file("ABC.EXP"));
  writeReflectionFile(dir.file("ABC.R01"),
                      std::vector<Reflection>(25001, Reflection{{1, 0, 0}, 1001, 2.0f, 4.0f, 1.0f, 4.0f}), 18);
  const ProgramResult r = runProgram("brendix", {"ABC"}, "H\nK\n", dir.path().string());
  const std::string message = "\n More than 25000 data are on the input file\n";
  EXPECT_EQ(r.out.substr(r.out.size() - message.size()), message);
  EXPECT_EQ(dir.read("ABC.TBL").substr(dir.read("ABC.TBL").size() - message.size()), message);
  EXPECT_EQ(r.err, "STOP BRENDIX terminated for lack of storage statement executed\n");
  EXPECT_EQ(r.status, 1);
}

}  // namespace
}  // namespace varn::test
