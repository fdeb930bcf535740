// dbwsconv as a whole program: converted files byte for byte, read back bank for bank by the raw
// data reader, and the inputs it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "rawdata/raw_file_open.h"
#include "rawdata/raw_reading.h"
#include "support/console_capture.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "util/fixed_text.h"

namespace varn {
namespace {

const std::string kPrompts = " Enter input DBWS datafile name > Enter output VARN datafile name >";

std::string dataLine(const std::vector<int>& counts) {
  std::string line;
  for (int c : counts) {
    char field[16];
    std::snprintf(field, sizeof field, "%8d", c);
    line += field;
  }
  return line;
}

// The converted file read back by the reader: its points' counts.
std::vector<float> readBack(const std::string& path, int32_t& pointCount) {
  test::ConsoleCapture console;
  morvite::RawDataFile file;
  EXPECT_EQ(morvite::openRawFile(file, path), 0);
  std::string title;
  std::vector<float> x, y, var;
  int32_t error = -1;
  pointCount = 0;
  morvite::RDBANK(file, 1, "PXC ", title, pointCount, x, y, false, var, error);
  EXPECT_EQ(error, 0);
  return y;
}

TEST(Dbwsconv, ConvertsLineForLine) {
  test::TempDir dir;
  // An empty line is eight zeros, blanks inside a field are ignored, the fields read of a line that
  // does not read fill the last record, and the rest of the file is not read.
  dir.write("IN.DAT", "DBWS test pattern\n" + dataLine({10, 20, 30, 40, 50, 60, 70, 80}) + "\n\n" + "   1 2  " +
                          dataLine({-5, 999999, -99999, 0, 7, 8, 9}) + "\n" + "       5       6     abc       7\n" +
                          dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n");
  const auto r = test::runProgram("dbwsconv", {}, "IN.DAT\nOUT.RAW\n", dir.path().string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kPrompts);
  EXPECT_EQ(r.err, "");
  const std::string expected = fixedText("DBWS test pattern", 80) + "\n" + "BANK 1    24    3 CONST\n" +
                               dataLine({10, 20, 30, 40, 50, 60, 70, 80, 0, 0}) + "\n" +
                               dataLine({0, 0, 0, 0, 0, 0, 12, -5, 999999, -99999}) + "\n" +
                               dataLine({0, 7, 8, 9, 5, 6, 0, 0, 0, 0}) + "\n";
  EXPECT_EQ(dir.read("OUT.RAW"), expected);

  int32_t pointCount = 0;
  const std::vector<float> y = readBack(dir.file("OUT.RAW"), pointCount);
  EXPECT_EQ(pointCount, 24);
  EXPECT_EQ(y, (std::vector<float>{10, 20, 30, 40, 50, 60, 70,     80,     0, 0, 0, 0,
                                   0,  0,  0,  0,  12, -5, 999999, -99999, 0, 7, 8, 9}));
}

TEST(Dbwsconv, HundredLinesReadBackWhateverTheFileSize) {
  test::TempDir dir;
  // CR LF line ends are read as line ends; 100 lines make 800 counts in 80 records.
  std::string input = "Hundred lines\r\n";
  std::vector<float> counts;
  for (int line = 0; line < 100; ++line) {
    std::vector<int> eight;
    for (int k = 0; k < 8; ++k) {
      eight.push_back(line * 8 + k);
      counts.push_back(static_cast<float>(line * 8 + k));
    }
    input += dataLine(eight) + "\r\n";
  }
  input += "END OF DATA\r\n";
  dir.write("IN.DAT", input);
  const auto r = test::runProgram("dbwsconv", {}, "IN.DAT OUT.RAW\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  // Both names on one line: the second question is not shown.
  EXPECT_EQ(r.out, " Enter input DBWS datafile name >");
  const std::string out = dir.read("OUT.RAW");
  EXPECT_EQ(out.substr(81, 24), "BANK 1   800   80 CONST\n");
  // 81 + 24 + 80 * 81 bytes: neither a multiple of 80 nor of 82 matters to the reader.
  EXPECT_EQ(out.size(), 81u + 24u + 80u * 81u);
  int32_t pointCount = 0;
  EXPECT_EQ(readBack(dir.file("OUT.RAW"), pointCount), counts);
  EXPECT_EQ(pointCount, 800);
}

TEST(Dbwsconv, RefusesWhatTheRawFileCannotCarry) {
  std::string thousandAndOne = "Too long\n";
  for (int line = 0; line < 1001; ++line) thousandAndOne += dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n";
  const struct {
    std::string input;
    std::string message;
  } cases[] = {
      {"Big count\n" + dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n" + dataLine({1, 2, 1000000, 4, 5, 6, 7, 8}) + "\n",
       " *** Line 3 of the DBWS file: the count 1000000 is outside -99999 to 999999 ***\n"},
      {"Low count\n" + dataLine({1, 2, -100000, 4, 5, 6, 7, 8}) + "\n",
       " *** Line 2 of the DBWS file: the count -100000 is outside -99999 to 999999 ***\n"},
      {thousandAndOne, " *** Line 1002 of the DBWS file: more than 1000 data lines ***\n"},
      // The fields read of the line that ends the data go into the last record: checked alike.
      {"Partial line\n" + dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n" + dataLine({4, 12345678}) + "     abc\n",
       " *** Line 3 of the DBWS file: the count 12345678 is outside -99999 to 999999 ***\n"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    dir.write("IN.DAT", c.input);
    dir.write("OLD.RAW", "kept\n");
    const auto r = test::runProgram("dbwsconv", {}, "IN.DAT\nOLD.RAW\n", dir.path().string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kPrompts + c.message + " *** No raw data file written ***\n");
    EXPECT_EQ(dir.read("OLD.RAW"), "kept\n");
  }
}

// No whole data line gives a bank of no channels, which no reader takes: nothing is written, and an
// output that exists stays as it was.
TEST(Dbwsconv, InputWithoutCountsIsRefused) {
  const std::string counts = dataLine({1, 2, 3, 4, 5, 6, 7, 8});
  const struct {
    std::string label;
    std::string input;
  } cases[] = {
      {"title alone", "Title alone\n"},
      {"second header line", "Silicon\n   25.000   0.025  34.975\n" + counts + "\n" + counts + "\n"},
      {"line ends CR alone", "Old Mac file\r" + counts + "\r" + counts + "\r"},
      {"part of a line", "Part\n     100     200     abc\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    dir.write("IN.DAT", c.input);
    dir.write("OLD.RAW", "kept\n");
    for (const std::string output : {"NEW.RAW", "OLD.RAW"}) {
      const auto r = test::runProgram("dbwsconv", {}, "IN.DAT\n" + output + "\n", dir.path().string());
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, kPrompts + " *** No counts read from IN.DAT: no raw data file written ***\n");
      EXPECT_EQ(r.err, "");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "NEW.RAW"));
    EXPECT_EQ(dir.read("OLD.RAW"), "kept\n");
    EXPECT_EQ(dir.read("IN.DAT"), c.input);
  }
}

// The title heads the raw data file that is listed and plotted: its control characters become blanks.
TEST(Dbwsconv, ControlCharactersOfTheTitleAreBlanked) {
  test::TempDir dir;
  dir.write("IN.DAT", "Esc\x1b[1m Bel\x07 Ff\f Tab\t Del\x7f end\n" + dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n");
  const auto r = test::runProgram("dbwsconv", {}, "IN.DAT OUT.RAW\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("OUT.RAW").substr(0, 81), fixedText("Esc [1m Bel  Ff  Tab  Del  end", 80) + "\n");
}

TEST(Dbwsconv, FiveLinesMakeFourRecordsAndATrailerPastThemIsNotWritten) {
  test::TempDir dir;
  std::string input = "Five lines\n";
  for (int line = 0; line < 5; ++line) input += dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n";
  dir.write("IN.DAT", input + dataLine({12345678}) + " trailer\n");
  const auto r = test::runProgram("dbwsconv", {}, "IN.DAT OUT.RAW\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string out = dir.read("OUT.RAW");
  EXPECT_EQ(out.substr(81, 24), "BANK 1    40    4 CONST\n");
  EXPECT_EQ(out.size(), 81u + 24u + 4u * 81u);
}

TEST(Dbwsconv, ThousandLinesAreTheLimitNotAnError) {
  test::TempDir dir;
  std::string input = "Full\n";
  for (int line = 0; line < 1000; ++line) input += dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n";
  dir.write("IN.DAT", input + "trailer\n");
  const auto r = test::runProgram("dbwsconv", {}, "IN.DAT,OUT.RAW\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.out;
  int32_t pointCount = 0;
  readBack(dir.file("OUT.RAW"), pointCount);
  EXPECT_EQ(pointCount, 8000);
}

TEST(Dbwsconv, OutputThatIsTheInputIsRefused) {
  test::TempDir dir;
  const std::string input = "Same file\n" + dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n";
  dir.write("IN.DAT", input);
  const auto r = test::runProgram("dbwsconv", {}, "IN.DAT\n./IN.DAT\nOUT.RAW\n", dir.path().string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kPrompts + " *** The output file cannot be the input file ***\n Enter output VARN datafile name >");
  EXPECT_EQ(dir.read("IN.DAT"), input);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "OUT.RAW"));
}

// A name that names no file is refused and asked again; "newdir/" must not write a file "newdir".
TEST(Dbwsconv, OutputNameThatNamesNoFileIsAskedAgain) {
  const std::string ask = " Enter output VARN datafile name >";
  const std::string input = " Enter input DBWS datafile name >";
  const auto folder = [](const std::string& name) {
    return " *** " + name + " is a folder, not a file name - try again ***\n";
  };
  struct Case {
    std::string answers;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"IN.DAT newdir/\nOUT.RAW\n", input + folder("newdir/") + ask},
      {"IN.DAT\nnewdir/\nOUT.RAW\n", kPrompts + folder("newdir/") + ask},
      {"IN.DAT\nnewdir/ OUT.RAW\n", kPrompts + folder("newdir/")},
      {"IN.DAT\nsub\nOUT.RAW\n", kPrompts + folder("sub") + ask},
      {"IN.DAT\n\nOUT.RAW\n", kPrompts + " *** No file name given - try again ***\n" + ask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    test::TempDir dir;
    const std::string data = "Refused names\n" + dataLine({1, 2, 3, 4, 5, 6, 7, 8}) + "\n";
    dir.write("IN.DAT", data);
    std::filesystem::create_directory(dir.file("sub"));
    const auto r = test::runProgram("dbwsconv", {}, c.answers, dir.path().string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "newdir"));
    EXPECT_TRUE(dir.read("OUT.RAW").starts_with("Refused names"));
  }
}

TEST(Dbwsconv, MissingOrEmptyInputEndsWithTheRunTimeReport) {
  test::TempDir dir;
  dir.write("EMPTY.DAT", "");
  for (const std::string name : {"NONE.DAT", "EMPTY.DAT"}) {
    const auto r = test::runProgram("dbwsconv", {}, name + "\nOUT.RAW\n", dir.path().string());
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_NE(r.err.find("Run-time error"), std::string::npos) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "OUT.RAW")) << name;
  }
}

TEST(Dbwsconv, ExampleFileConverts) {
  test::TempDir dir;
  // Names are read into 80 columns: the example is copied beside the output.
  std::filesystem::copy_file(std::string(VARN_SOURCE_DIR) + "/examples/SILICON.DAT", dir.file("SILICON.DAT"));
  const auto r = test::runProgram("dbwsconv", {}, "SILICON.DAT\nSI.RAW\n", dir.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  int32_t pointCount = 0;
  const std::vector<float> y = readBack(dir.file("SI.RAW"), pointCount);
  ASSERT_EQ(pointCount, 400);
  EXPECT_EQ(y[0], 220.0f);
  EXPECT_GT(*std::max_element(y.begin(), y.end()), 5000.0f);
}

}  // namespace
}  // namespace varn
