// The text export: table records, the plot script with its quoting, and a real reader of the script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/console_capture.h"
#include "support/external_tools.h"
#include "support/file_size_limit.h"
#include "support/fresh_run_test.h"
#include "support/stop_of.h"
#include "support/temp_dir.h"
#include "text_export.h"

namespace varn::keldran {
namespace {

// Tests the text export: fixed-width table records and header lines, the plot script's records and
// the quoting of strings placed in it, and a run of gnuplot on a written script. Further tests
// check that a second export replaces both files, and that an open or close failure stops the run
// with a report naming the file. The shared titles are 66 characters wide, and the axis labels are
// 20.
const std::array<std::string, 3> kTitles{std::string("Sodium chloride").append(51, ' '),
                                         std::string("Lambda 1.5406 A").append(51, ' '), std::string(66, ' ')};
const std::string kXLabel = "2-Theta, deg        ";
const std::string kYLabel = "Counts              ";

// Builds the expected record from a fresh string, for comparison with lines read back from files.
std::string recordOf(int32_t pointNumber, float position, float observed, float calculated, int32_t code) {
  std::string line;
  textTableRecord(line, pointNumber, position, observed, calculated, code);
  return line;
}

TEST(TextExport, TableRecords) {
  struct Case {
    const char* what;
    int32_t pointNumber;
    float position, observed, calculated;
    int32_t code;
    std::string record;
  };
  // The fields one by one: I5, four G15.6 and I10.
  const std::vector<Case> cases{
      {"fixed form, difference of the two", 1, 12.5f, 100.0f, 99.5f, 0,
       std::string("    1") + "    12.5000    " + "    100.000    " + "    99.5000    " + "   0.500000    " +
           "         0"},
      {"exponent form from 10^6, zeros", 2, 1234567.0f, 0.0f, 0.0f, 4,
       std::string("    2") + "   0.123457E+07" + "    0.00000    " + "    0.00000    " + "    0.00000    " +
           "         4"},
      {"below 0.1; the form chosen after rounding", 3, 0.05f, 123456.7f, -999999.7f, 1030,
       std::string("    3") + "   0.500000E-01" + "    123457.    " + "  -0.100000E+07" + "   0.112346E+07" +
           "      1030"},
      {"index wider than its field", 123456, -0.5f, 1.0f, 1.0f, -2,
       std::string("*****") + "  -0.500000    " + "    1.00000    " + "    1.00000    " + "    0.00000    " +
           "        -2"},
  };
  // One line serves every point: each record replaces the one before.
  std::string line = "left from before";
  // Starting from leftover text checks that each record overwrites the line rather than appending
  // to it.
  for (const Case& c : cases) {
    textTableRecord(line, c.pointNumber, c.position, c.observed, c.calculated, c.code);
    EXPECT_EQ(line, c.record) << c.what;
  }
}

TEST(TextExport, HeaderKeepsWholeTitles) {
  const std::vector<std::string> header = textTableHeader(kTitles, kXLabel, kYLabel);
  // Titles are written whole, trailing blanks included, followed by the two labels and the column
  // heading.
  const std::vector<std::string> expected{"#TITLE(1) = " + kTitles[0],
                                          "#TITLE(2) = " + kTitles[1],
                                          "#TITLE(3) = " + kTitles[2],
                                          "#X-AXIS LABEL = 2-Theta, deg        ",
                                          "#Y-AXIS LABEL = Counts              ",
                                          "#       X            YOBS           YCALC          YDIFF           ICODE"};
  EXPECT_EQ(header, expected);
}

TEST(TextExport, ScriptLines) {
  const std::vector<std::string> lines = plotScriptRecords("PAT1", kTitles, kXLabel, kYLabel);
  // Only the first title becomes a gnuplot title; the other two go in as comment lines. The plot
  // reads columns 2 to 5 of the table (column 1 is the point number), and "" reuses the previous
  // file name.
  const std::vector<std::string> expected{
      "set title \"" + kTitles[0] + "\"",    "#TITLE(2) = " + kTitles[1],
      "#TITLE(3) = " + kTitles[2],           "set xlabel \"2-Theta, deg        \"",
      "set ylabel \"Counts              \"", "plot \"PAT1.TXT\" us 2:3 wi po, \"\" us 2:4 wi li, \"\" us 2:5 wi li"};
  EXPECT_EQ(lines, expected);
}

TEST(TextExport, ScriptStringsCannotEscape) {
  struct Case {
    std::string text, quoted;
  };
  // Quoting rules: single quotes pass unchanged, double quotes and backslashes get a backslash,
  // back-quotes become single quotes, and line feeds, carriage returns, tabs and DEL each become a
  // space.
  const std::vector<Case> cases{
      {"plain text, 'single' quotes", "plain text, 'single' quotes"},
      {"a \"quoted\" word", "a \\\"quoted\\\" word"},
      {"ends in a backslash\\", "ends in a backslash\\\\"},
      {"`rm -rf ~`", "'rm -rf ~'"},
      {"x\n!touch PWNED\n#", "x !touch PWNED #"},
      {"tab\tcr\rdel\x7f", "tab cr del "},
  };
  for (const Case& c : cases) EXPECT_EQ(scriptQuoted(c.text), c.quoted) << c.text;
}

// gnuplot loads the written script and draws the table into a file; a back-quote in a title runs nothing.
TEST(TextExport, GnuplotLoadsTheScript) {
  VARN_REQUIRE_TOOL("gnuplot");
  test::TempDir dir;
  // The script and table are written under relative names, so the run works inside the temporary
  // directory.
  test::WorkingDirectory cwd(dir.path());
  std::array<std::string, 3> titles = kTitles;
  // Double quotes, back-quotes and a backslash together in the title gnuplot will show.
  titles[0] = std::string("NaCl \"quoted\" `touch RAN` back\\slash").append(29, ' ');
  // A line end in a title or comment would start a command of its own.
  titles[1] = "x\n!touch PWNED\n#";
  // A carriage return and a trailing line feed.
  titles[2] = "y\r!touch PWNED2\n";
  const std::vector<float> positions{10.0f, 10.5f, 11.0f}, observed{5.0f, 50.0f, 6.0f}, calculated{4.0f, 48.0f, 7.0f};
  const std::vector<int32_t> codes{0, 4, 0};
  int32_t unit = 0;
  // The y label also carries double quotes, which must not end the gnuplot string.
  writeTextExport("PAT1", unit, 3, titles, kXLabel, std::string("Counts \"/s\"").append(9, ' '), positions, observed,
                  calculated, codes);
  const test::ToolRun gnuplot =
      test::runTool({"gnuplot", "-e", "set terminal dumb; set output 'plot.txt'; load 'PAT1.PLT'"}, dir.path());
  EXPECT_EQ(gnuplot.status, 0) << gnuplot.output;
  // None of the three marker files exists afterwards, so no shell command from a title ran.
  EXPECT_FALSE(std::filesystem::exists(dir.file("RAN")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("PWNED")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("PWNED2")));
  // The title appears with back-quotes replaced by single quotes and the other characters intact.
  EXPECT_NE(dir.read("plot.txt").find("NaCl \"quoted\" 'touch RAN' back\\slash"), std::string::npos)
      << dir.read("plot.txt");
}

// A second export with the same name replaces both files.
TEST(TextExport, ReplacesEarlierFiles) {
  test::TempDir dir;
  test::WorkingDirectory cwd(dir.path());
  const std::vector<float> positions{1.0f, 2.0f}, values{3.0f, 4.0f};
  const std::vector<int32_t> codes{0, 0};
  int32_t unit = 0;
  writeTextExport("P", unit, 2, kTitles, kXLabel, kYLabel, positions, values, values, codes);
  // The second export has one point, so any record left from the first export would show up after
  // the heading.
  writeTextExport("P", unit, 1, kTitles, kXLabel, kYLabel, positions, values, values, codes);
  const std::string table = dir.read("P.TXT");
  // The added 6 is the length of "ICODE\n". Only the single new record follows the column heading.
  EXPECT_EQ(table.substr(table.rfind("ICODE\n") + 6), recordOf(1, 1.0f, 3.0f, 3.0f, 0) + "\n");
  const std::string script = dir.read("P.PLT");
  // The six lines of one script; appending would have given twelve.
  EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 6);
}

// A file that cannot be created ends the run with the report naming it.
using TextExportFailure = test::FreshRunTest;

TEST_F(TextExportFailure, ReportNamesTheFile) {
  // Each pass blocks one of the two output names with a directory, so that file cannot be created.
  for (const std::string blocked : {"P.TXT", "P.PLT"}) {
    test::TempDir dir;
    test::WorkingDirectory cwd(dir.path());
    std::filesystem::create_directory(dir.file(blocked));
    test::ConsoleCapture console;
    const std::vector<float> positions{1.0f}, values{3.0f};
    const std::vector<int32_t> codes{0};
    int32_t unit = 0;
    const auto stopped = test::stopOf(
        [&] { writeTextExport("P", unit, 1, kTitles, kXLabel, kYLabel, positions, values, values, codes); });
    ASSERT_TRUE(stopped) << blocked;
    EXPECT_EQ(stopped->status, kExitRuntimeError) << blocked;
    // Either failure is reported against unit 11, with the blocked name quoted.
    EXPECT_NE(console.err().find("Unit 11, file \"" + blocked + "\"\n"), std::string::npos) << console.err();
  }
}

// The script's last block goes out at its close, after the table is complete; a failure there is
// reported, not lost. A long folder part makes the script the larger of the two files.
TEST_F(TextExportFailure, AFailedCloseOfThePlotScriptIsReported) {
  test::TempDir dir;
  test::WorkingDirectory cwd(dir.path());
  // Two 200-character folder names make the path about 400 characters long. The plot command
  // repeats the path, so the script outgrows 600 bytes while the table stays under that.
  const std::string folder = std::string(200, 'd') + "/" + std::string(200, 'e');
  std::filesystem::create_directories(dir.file(folder));
  const std::string stem = folder + "/P";
  test::ConsoleCapture console;
  const std::vector<float> positions{1.0f}, values{3.0f};
  const std::vector<int32_t> codes{0};
  int32_t unit = 0;
  std::optional<ProgramStop> stopped;
  {
    // The limit lasts only for this block, so the files can be read back afterwards.
    test::FileSizeLimit limit(600);
    stopped = test::stopOf(
        [&] { writeTextExport(stem, unit, 1, kTitles, kXLabel, kYLabel, positions, values, values, codes); });
  }
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->status, kExitRuntimeError);
  EXPECT_NE(console.err().find("Run-time error: CLOSE failed: File too large (status 27)\nUnit "), std::string::npos)
      << console.err();
  EXPECT_NE(console.err().find(", file \"" + stem + ".PLT\"\n"), std::string::npos) << console.err();
  // The table is complete with its only record, so the failure came from the script alone.
  EXPECT_TRUE(dir.read(stem + ".TXT").ends_with(recordOf(1, 1.0f, 3.0f, 3.0f, 0) + "\n"));
  // The script is cut at exactly the limit.
  EXPECT_EQ(dir.read(stem + ".PLT").size(), 600u);
}

}  // namespace
}  // namespace varn::keldran
