// Sort keys, the shell sort's order, the sigma code and the printed page: what the tables show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <vector>

#include "brendix/brendix_test.h"
#include "brendix/page_text.h"
#include "index_packing.h"
#include "page_filling.h"
#include "shell_sort.h"
#include "support/console_capture.h"
#include "table_pages.h"
#include "util/units.h"

namespace varn::test {
namespace {

using namespace varn::brendix;

// Code 1-6 names the fast and slow index; the middle one is the index left over, so the three
// roles always sum to 1 + 2 + 3 = 6.
TEST(IndexOrder, CodeFromFastAndSlowIndex) {
  struct Case {
    int32_t fast, slow, code;
  };
  // 1 H, 2 K, 3 L.
  for (const Case& c : std::vector<Case>{{1, 2, 1}, {2, 3, 2}, {3, 1, 3}, {1, 3, 4}, {2, 1, 5}, {3, 2, 6}}) {
    EXPECT_EQ(indexOrderCode(c.fast, c.slow), c.code) << c.fast << c.slow;
    const OrderedIndices roles = indexRoles(c.code);
    EXPECT_EQ(roles.fast, c.fast);
    EXPECT_EQ(roles.slow, c.slow);
    EXPECT_EQ(roles.fast + roles.middle + roles.slow, 6);
  }
}

// Slow, middle and fast are the order of OrderedIndices' fields. Slow must lie in -81..81, middle
// and fast in -255..255 and the part in 1..99; one step past any limit, such as slow 82 or part
// 100, gives no key.
TEST(PackedKey, RoundTripAndLimits) {
  struct Case {
    OrderedIndices indices;
    int32_t part;
    bool fits;
  };
  const std::vector<Case> cases{
      {{-1, 2, 3}, 1, true},   {{0, 0, 0}, 99, true},  {{81, -255, 255}, 52, true}, {{-81, 255, -255}, 7, true},
      {{5, -1, -1}, 50, true}, {{82, 0, 0}, 1, false}, {{0, 256, 0}, 1, false},     {{0, 0, -256}, 1, false},
      {{1, 1, 1}, 100, false}, {{1, 1, 1}, 0, false},
  };
  for (const Case& c : cases) {
    const std::optional<int32_t> key = packedKey(c.indices, c.part);
    ASSERT_EQ(key.has_value(), c.fits) << c.indices.slow << " " << c.indices.middle << " " << c.indices.fast;
    if (!key) continue;
    EXPECT_EQ(histogramPartOf(*key), c.part);
    std::array<int32_t, 3> back{};
    // UNPHKL returns the indices in slow, middle, fast order.
    UNPHKL(indexCodeOf(*key), back);
    EXPECT_EQ(back, (std::array<int32_t, 3>{c.indices.slow, c.indices.middle, c.indices.fast}));
  }
}

// Carried arrays are permuted with the keys: key 5 held value 1 and ends last, so a[4] is 1, while
// key 0 keeps value 3 in the middle.
TEST(ShellSort, AscendingKeysCarryTheirValues) {
  std::vector<int32_t> keys{5, -3, 0, -3, 2};
  std::vector<float> a{1, 2, 3, 4, 5};
  std::vector<int32_t> work(10);
  SHLSRT(keys, work, {a});
  EXPECT_EQ(keys, (std::vector<int32_t>{-3, -3, 0, 2, 5}));
  EXPECT_EQ(a[2], 3.0f);
  EXPECT_EQ(a[4], 1.0f);
}

// The sort is not stable, so tables list equal keys in the order it leaves them, and that order is
// pinned here.
TEST(ShellSort, EqualKeysTakeTheSortsOwnOrder) {
  struct Case {
    std::vector<int32_t> keys;
    std::vector<float> order;  // the positions the carried values come from, after the sort
  };
  const std::vector<Case> cases{
      {{7, 7, 7}, {3, 2, 1}},     // equal keys not negative are exchanged as they meet
      {{-7, -7, -7}, {1, 2, 3}},  // negative ones are not
      {{4, 9, 4, 1}, {4, 1, 3, 2}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> keys = c.keys;
    std::vector<float> from(keys.size());
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<float>(i + 1);
    // The work array is twice the key count, as in every call here.
    std::vector<int32_t> work(2 * keys.size());
    SHLSRT(keys, work, {from});
    EXPECT_EQ(from, c.order);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  }
}

// The code is a mantissa and one exponent digit: 0.5 = 50 * 10^-2 gives 508, printed "50-2"; a
// negative exponent is stored as 10 plus the exponent. 99.96 rounds to 100, giving 1000. Exponents
// from -4 to +5 fit, so 1.0e8, 0.0005 and infinity give kUnprintable.
TEST(SigmaCode, PrintedAsMantissaSignAndExponentDigit) {
  struct Case {
    float v;
    int64_t code;
  };
  const std::vector<Case> cases{
      {0.5f, 508},
      {123.0f, 1230},
      {0.05f, 507},
      {0.0f, 0},
      {-0.5f, -508},
      {1.0f, 1008},
      {99.96f, 1000},
      {0.005f, 506},
      {1.0e7f, 1005},
      {9.9e7f, 9905},
      {1.0e8f, kUnprintable},
      {0.0005f, kUnprintable},
      {std::numeric_limits<float>::infinity(), kUnprintable},
  };
  for (const Case& c : cases) EXPECT_EQ(sigmaCode(c.v), c.code) << c.v;
}

class TablePagesTest : public BrendixTest {};

TEST_F(TablePagesTest, PrintedCellsHeadingsEntriesSigmasAndBlanks) {
  // Four cells make one slot of a column, so column 1 uses cells 1-4 and column 2 cells 5-8.
  tableEntry().itemCount = 4;
  PageCells page;
  // The page is cleared before cells are set, so every cell not set here prints blank.
  CLRPAG(page, 2, 4, 6);
  // A row starting with kHeadingCell prints as a heading from the two indices that follow; the
  // fourth cell of an entry is a sigma code, 0 printing as "0+0".
  const std::vector<std::array<int64_t, 4>> col1{
      {kHeadingCell, 1, -2, 0}, {3, 12345, 6789, sigmaCode(0.5f)}, {100, 1, 2, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    const int32_t line = i == 0 ? 2 : static_cast<int32_t>(i) + 3;
    for (int32_t k = 0; k < 4; ++k) page.at(1 + k, line) = col1[i][static_cast<std::size_t>(k)];
  }
  page.at(5, 2) = kHeadingCell;
  page.at(6, 2) = 1;
  page.at(7, 2) = 3;
  for (int32_t k = 0; k < 4; ++k)
    page.at(5 + k, 4) = std::array<int64_t, 4>{-7, kUnprintable, 5, kUnprintable}[static_cast<std::size_t>(k)];
  ConsoleCapture console;
  PRTPAG(kConsoleOut, 1, 6, page, 5, 6, 2, 3, 0);
  const std::string out = console.out();
  const std::string body = out.substr(out.find("\n\n") + 2);
  EXPECT_EQ(body,
            "        K=  1  L= -2        K=  1  L=  3   \n"
            "   " +
                std::string(40, ' ') +
                "\n"
                "      312345 6789  50-2  -7*****    5******\n"
                "    100    1    2   0+0" +
                std::string(20, ' ') +
                "\n"
                "   " +
                std::string(40, ' ') + "\n");
  // The page starts with "1" ahead of its header.
  EXPECT_EQ(out.substr(0, 1), "1");
}

// With the last argument 1 the fourth cell, 52, is printed in the last columns of the slot.
TEST_F(TablePagesTest, HistogramColumnInTheLastColumnsOfTheSlot) {
  PageCells page;
  CLRPAG(page, 1, 4, 2);
  for (int32_t k = 0; k < 4; ++k) page.at(1 + k, 2) = std::array<int64_t, 4>{1, 5, 6, 52}[static_cast<std::size_t>(k)];
  ConsoleCapture console;
  PRTPAG(kConsoleOut, 2, 2, page, 3, 0, 1, 1, 1);
  EXPECT_EQ(console.out().substr(console.out().find("\n\n") + 2), "    1  5  6  52\n");
}

// Each entry gets Fo = 10 * fast and Fc = 10 * fast + 1, so the table line for h reads h, 10h, 10h
// + 1.
ReflectionStore storeOf(const std::vector<std::array<int32_t, 3>>& slowMiddleFast) {
  ReflectionStore store;
  for (const auto& i : slowMiddleFast) {
    store.keys.push_back(*packedKey({i[0], i[1], i[2]}, 1));
    store.fo.push_back(10.0f * static_cast<float>(i[2]));
    store.fc.push_back(10.0f * static_cast<float>(i[2]) + 1.0f);
    store.third.push_back(1.0f);
  }
  return store;
}

// For each page header, the text from after its first blank line up to the next line starting "1"
// is kept, with "--" after each page.
std::string pageBodies(const std::string& out) {
  std::string bodies;
  for (std::size_t at = 0; (at = out.find("Page", at)) != std::string::npos; at += 4) {
    const std::size_t start = out.find("\n\n", at) + 2;
    const std::size_t end = out.find("\n1", start);
    bodies += out.substr(start, (end == std::string::npos ? out.size() : end + 1) - start) + "--\n";
  }
  return bodies;
}

TEST_F(TablePagesTest, ColumnsBreakAndRepeatTheirHeading) {
  const std::string blankSlot(14, ' ');
  const std::string heading12 = "  K=  1  L=  2 ";
  struct Case {
    std::string name;
    std::vector<std::array<int32_t, 3>> reflections;  // slow, middle, fast
    std::vector<std::string> lines;                   // per page, lines 2 on, margin 1
  };
  std::vector<std::array<int32_t, 3>> thirteen;
  for (int32_t h = 1; h <= 13; ++h) thirteen.push_back({2, 1, h});
  std::vector<std::array<int32_t, 3>> twoHeadings;
  for (int32_t h = 1; h <= 6; ++h) twoHeadings.push_back({2, 1, h});
  twoHeadings.push_back({2, 2, 1});
  const auto entry = [](int h) {
    char text[32];
    std::snprintf(text, sizeof text, "%4d%4d%4d  ", h, 10 * h, 10 * h + 1);
    return std::string(text);
  };
  // Thirteen reflections under one heading, in two columns on an 11-line page, give 7 entries in
  // column 1 and 6 in column 2, which repeats the heading.
  ReflectionStore store = storeOf(thirteen);
  TableLayout layout;
  layout.digits = 4;
  layout.columns = 2;
  layout.pageLength = 11;
  ConsoleCapture console;
  printTable(kConsoleOut, 4, store, countHeadings(store), layout, 0);
  std::string expected =
      " " + heading12.substr(0, 14) + heading12.substr(0, 14) + "\n" + " " + std::string(28, ' ') + "\n";
  // Entry h sits beside entry h + 7; the last line's second slot is blank.
  for (int h = 1; h <= 7; ++h) expected += " " + entry(h) + (h + 7 <= 13 ? entry(h + 7) : blankSlot) + "\n";
  EXPECT_EQ(pageBodies(console.out()), expected + "--\n");

  // An entry placed on line pageLines - 3 or later ends the column when the next heading differs.
  ReflectionStore two = storeOf(twoHeadings);
  ConsoleCapture console2;
  printTable(kConsoleOut, 4, two, countHeadings(two), layout, 0);
  // The second heading, K=2 L=2, starts its own column instead of following the six entries of the
  // first.
  std::string expected2 = " " + heading12.substr(0, 14) + "  K=  2  L=  2\n" + " " + std::string(28, ' ') + "\n";
  for (int h = 1; h <= 6; ++h) expected2 += " " + entry(h) + (h == 1 ? entry(1) : blankSlot) + "\n";
  // The column that ended early still prints its remaining line blank.
  expected2 += " " + std::string(28, ' ') + "\n";
  EXPECT_EQ(pageBodies(console2.out()), expected2 + "--\n");
}

// A page length of 9 still prints pages of 10 lines: the tenth line of a page must not show the
// entry the page before left there.
TEST_F(TablePagesTest, NineLinePagesShowNoCellOfThePageBefore) {
  // Ten entries in one column with page length 9 fill 7 lines of the first page and 3 of the
  // second.
  std::vector<std::array<int32_t, 3>> ten;
  for (int32_t h = 1; h <= 10; ++h) ten.push_back({2, 1, h});
  ReflectionStore store = storeOf(ten);
  TableLayout layout;
  layout.digits = 4;
  layout.columns = 1;
  layout.pageLength = 9;
  ConsoleCapture console;
  printTable(kConsoleOut, 4, store, countHeadings(store), layout, 0);
  const auto entry = [](int h) {
    char text[32];
    std::snprintf(text, sizeof text, " %4d%4d%4d  \n", h, 10 * h, 10 * h + 1);
    return std::string(text);
  };
  const std::string heading = "   K=  1  L=  2\n";
  const std::string blank = " " + std::string(14, ' ') + "\n";
  std::string first = heading + blank;
  for (int h = 1; h <= 7; ++h) first += entry(h);
  std::string second = heading + blank;
  for (int h = 8; h <= 10; ++h) second += entry(h);
  // The four lines below entry 10 held entries 4 to 7 on the first page and must print blank here.
  for (int line = 7; line <= 10; ++line) second += blank;
  EXPECT_EQ(pageBodies(console.out()), first + "--\n" + second + "--\n");
}

}  // namespace
}  // namespace varn::test
