// The banner's geometry, the page length, paged listings and the last history record.
#include <utime.h>

#include "expfile/banner.h"
#include "expfile/command_line.h"
#include "expfile/key_index.h"
#include "expfile/listing_state.h"
#include "expfile/run_info.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/units.h"

namespace varn::test {
namespace {

class BannerTest : public ExpfileTest {
 protected:
  // The program file's date: Monday 1 January 2024, midnight UTC.
  void datedProgramFile() {
    dir_.write("prog", "");
    // Access and modification times are both set, so the date in the output comes from this fixed
    // time under the UTC zone that ExpfileTest sets.
    utimbuf times{1704067200, 1704067200};
    // A failed ASSERT here returns only from this helper, not from the test.
    ASSERT_EQ(::utime(dir_.file("prog").c_str(), &times), 0);
    const std::string path = dir_.file("prog");
    // argv[0] is the program file's path; its date shows up in the banner's Distributed line and
    // in PRGDAT.
    const char* argv[] = {path.c_str()};
    setCommandLine(1, argv);
  }

  // Splits on '\n'; any text after the last newline is dropped, so "a\nb" gives {"a"}.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      out.push_back(text.substr(start, end - start));
    return out;
  }
};

// The widest piece is "Distributed on " plus the 24-character date, 39 characters, so the border
// has 41 dashes and the margin is 19 blanks.
TEST_F(BannerTest, WholeBannerForTheNarrowestBox) {
  datedProgramFile();
  ConsoleCapture console;
  BANNER(kConsoleOut, "KELDRAN", "Powder pattern plotter");
  const std::string m(19, ' ');
  const std::string credit(8, ' ');
  const std::string border = m + "|" + std::string(41, '-') + "|";
  // The credit box has its own fixed geometry: an 8-blank margin and 63 columns inside the bars.
  const std::string creditBorder = credit + "|" + std::string(63, '-') + "|";
  const std::string creditBlank = credit + "|" + std::string(63, ' ') + "|";
  EXPECT_EQ(console.out(), "\n" + border + "\n" + m + "|      Program KELDRAN Version Win32      |\n" + m +
                               "|          Powder pattern plotter         |\n" + m +
                               "| Distributed on Mon Jan  1 00:00:00 2024 |\n" + border + "\n\n" + creditBorder + "\n" +
                               creditBlank + "\n" + credit +
                               "|  Viewing, listing and conversion programs of the VARN suite   |\n" + creditBlank +
                               "\n" + creditBlank + "\n" + creditBlank + "\n" + creditBorder + "\n\n");
  // Name and version are kept with one trailing blank; these are the fields LINCNT's page header
  // prints.
  EXPECT_EQ(listingState().programName, "KELDRAN ");
  EXPECT_EQ(listingState().versionText, "Win32 ");
  // 15 counts every line written: the leading blank, the five box lines, a blank, the seven credit
  // lines and the final blank.
  EXPECT_EQ(listingState().lineCount[kConsoleOut], 15);
}

// Each case gives the inner width and left margin expected; all four fit margin = (77 - width) / 2
// with the remainder dropped, e.g. (77 - 45) / 2 = 16. Short descriptions keep the width of 39,
// and the 80-character one is held to 75.
TEST_F(BannerTest, BoxWidthFollowsTheLongestPiece) {
  struct Case {
    std::string descr;
    std::size_t width;
    std::size_t margin;
  };
  const std::vector<Case> cases = {
      {std::string(20, 'a'), 39, 19},
      {std::string(60, 'b'), 60, 8},
      {"short|" + std::string(45, 'c') + "||x", 45, 16},
      {std::string(80, 'd'), 75, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.descr);
    freshRun();
    ConsoleCapture console;
    BANNER(kConsoleOut, "TALVERN", c.descr);
    const std::vector<std::string> box = lines(console.out());
    // Bars split the description into pieces, so "short|...||x" is four pieces, one of them empty.
    const std::size_t pieces = static_cast<std::size_t>(std::count(c.descr.begin(), c.descr.end(), '|')) + 1;
    // Two borders, the Program line and the Distributed line, plus one line per piece; box[0] is
    // the blank line before the box, so box lines run from 1 to boxLines.
    const std::size_t boxLines = 4 + pieces;
    for (std::size_t i = 1; i <= boxLines; ++i) {
      // Every box line is margin + width + 4 long: two bars and a blank on each side of the inner
      // width.
      EXPECT_EQ(box[i].size(), c.margin + c.width + 4) << box[i];
      EXPECT_EQ(box[i].substr(0, c.margin + 1), std::string(c.margin, ' ') + "|") << box[i];
      EXPECT_EQ(box[i].back(), '|') << box[i];
    }
    EXPECT_EQ(box[1], std::string(c.margin, ' ') + "|" + std::string(c.width + 2, '-') + "|");
    EXPECT_NE(box[2].find("Program TALVERN Version Win32 "), std::string::npos);
    // The Distributed line is the last before the closing border at boxLines.
    EXPECT_NE(box[boxLines - 1].find("Distributed on "), std::string::npos);
  }
}

TEST_F(BannerTest, PieceOverSeventySixCharactersIsCut) {
  ConsoleCapture console;
  BANNER(kConsoleOut, "BRENDIX", std::string(76, 'x') + "yz");
  EXPECT_EQ(lines(console.out())[3], " | " + std::string(76, 'x') + "|");
}

TEST_F(BannerTest, PageLengthComesFromTheFirstTwoCharactersOfLenpage) {
  struct Case {
    std::optional<std::string> value;
    int32_t length;
  };
  // LENPAGE unset, blank or not a number gives 60; only the first two characters are read, so
  // "120" gives 12.
  const std::vector<Case> cases = {{std::nullopt, 60}, {"66", 66}, {"5", 5}, {"120", 12}, {"  ", 60}, {"ab", 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("unset"));
    ScopedEnv env("LENPAGE", c.value);
    ConsoleCapture console;
    BANNER(kConsoleOut, "X", "");
    EXPECT_EQ(listingState().pageLength, c.length);
  }
}

TEST_F(BannerTest, ProgramFileThatCannotBeExaminedGivesBlankDate) {
  // fileDate gives 24 blanks, the width of a date such as "Mon Jan  1 00:00:00 2024", when the
  // file cannot be examined.
  EXPECT_EQ(fileDate(dir_.file("no such program")), std::string(24, ' '));
  datedProgramFile();
  std::string date;
  // PRGDAT takes the date of the file named by argv[0].
  PRGDAT(date);
  EXPECT_EQ(date, "Mon Jan  1 00:00:00 2024");
}

// With a page length of 5, a call whose lines would push the count past 5 writes a page header
// first and sets newpg to 1.
TEST_F(BannerTest, PageHeaderComesWhenTheCountWouldPassThePageLength) {
  ListingState& state = listingState();
  state.pageLength = 5;
  state.programName = "BRENDIX ";
  state.versionText = "Win32 ";
  state.title = std::string("Garnet at 300K") + std::string(52, ' ');
  ConsoleCapture console;
  int32_t newpg = -1;
  // 0 + 5 = 5 does not pass the length, so no header is written.
  LINCNT(kConsoleOut, 5, newpg);
  EXPECT_EQ(newpg, 0);
  EXPECT_EQ(console.out(), "");
  LINCNT(kConsoleOut, 1, newpg);
  EXPECT_EQ(newpg, 1);
  // 3 is the header line, the blank line after it and the one line asked for.
  EXPECT_EQ(state.lineCount[kConsoleOut], 3);
  EXPECT_EQ(state.pageCount[kConsoleOut], 1);
  // 3 + 2 = 5 still fits; the next line makes 6 and starts page 2.
  LINCNT(kConsoleOut, 2, newpg);
  EXPECT_EQ(newpg, 0);
  LINCNT(kConsoleOut, 1, newpg);
  EXPECT_EQ(newpg, 1);
  EXPECT_EQ(state.pageCount[kConsoleOut], 2);

  const std::vector<std::string> out = lines(console.out());
  ASSERT_EQ(out.size(), 4u);
  // Each header starts with "1", then the 66-character title, then name and version with their
  // trailing blanks.
  const std::string head = "1" + state.title + " BRENDIX  Version Win32  ";
  EXPECT_EQ(out[0].substr(0, head.size()), head);
  // The 20 characters after head are not compared; the page number follows in 9 characters.
  EXPECT_EQ(out[0].substr(head.size() + 20), " Page   1");
  EXPECT_EQ(out[0].size(), head.size() + 20 + 9);
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2].substr(head.size() + 20), " Page   2");

  std::string dt;
  DATTIM(dt);
  // DATTIM gives 20 characters; only the blanks and colons at positions 7, 10, 13 and 16 are
  // checked.
  EXPECT_EQ(dt.size(), 20u);
  EXPECT_EQ(dt.substr(6, 1) + dt.substr(9, 1) + dt.substr(12, 1) + dt.substr(15, 1), " :: ");
}

class HistoryTest : public ExpfileTest {};

TEST_F(HistoryTest, LastHistoryRecordAndNextNumber) {
  struct Case {
    std::string name;
    std::vector<std::string> records;
    std::string output;
    int32_t next;
  };
  // The expected line is the whole 80-character record: a 12-character key, 19 characters of text
  // and 49 blanks.
  const std::string h2 = "    HSTRY  2" + std::string("BRENDIX  second run") + std::string(49, ' ');
  // In the third case "abc" in the number columns does not read, so record 1 is the one reported
  // and the next number is 2.
  const std::vector<Case> cases = {
      {"two records", {"    HSTRY  1KELDRAN  first run", h2}, " The last history record is :\n " + h2 + "\n", 3},
      {"none", {}, "", 1},
      {"number that does not read",
       {"    HSTRY  1first", "    HSTRYabcodd"},
       " The last history record is :\n     HSTRY  1first" + std::string(63, ' ') + "\n",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshRun();
    ExpFixture file;
    for (auto it = c.records.rbegin(); it != c.records.rend(); ++it) file.record(*it);
    file.record(" EXPR  NHST", "    0").write("H.EXP");
    openDirect(20, "H.EXP");
    ConsoleCapture console;
    int32_t next = 0;
    HSTRYN(20, kConsoleOut, next);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(console.out(), c.output);
    // A report takes two lines, the heading and the record, so the count is 2; with no history it
    // stays 0.
    EXPECT_EQ(listingState().lineCount[kConsoleOut], c.output.empty() ? 0 : 2);
  }
}

TEST(RunInfo, EnvironmentValueAndVersionText) {
  ScopedEnv env("VARN_TEST_VALUE", "abc  ");
  std::string value(8, '?');
  // Only the name up to the first blank is looked up; the return is 3, the length of "abc" without
  // trailing blanks, and value is blank-padded to its own 8 characters.
  EXPECT_EQ(ENVVAL("VARN_TEST_VALUE ignored", value), 3);
  EXPECT_EQ(value, "abc     ");
  ScopedEnv lower("varn_test_lower", "x");
  // The upper-case name also finds the variable set as varn_test_lower; the 1 is the length of
  // "x".
  EXPECT_EQ(ENVVAL("VARN_TEST_LOWER", value), 1);
  ScopedEnv blank("VARN_TEST_BLANK", "   ");
  // A value of only blanks counts as length 0.
  EXPECT_EQ(ENVVAL("VARN_TEST_BLANK", value), 0);
  // VERTXT's text is cut or blank-padded to the width asked.
  EXPECT_EQ(VERTXT(6), "Win32 ");
  EXPECT_EQ(VERTXT(12), "Win32 6.0   ");
}

}  // namespace
}  // namespace varn::test
