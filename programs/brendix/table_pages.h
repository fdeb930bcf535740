// Table pages: the page cell array, the cell codes, the sigma code and the printing of a full page.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace varn::brendix {

inline constexpr int32_t kPageItems = 40;
inline constexpr int32_t kPageLines = 1388;

// Codes in the first item of a slot. They lie outside every index that the packed key admits,
// so an entry whose fast index is 100 or 200 is still an entry.
inline constexpr int64_t kEmptyCell = 100000;
inline constexpr int64_t kHeadingCell = 200000;
// A number that has no printed form in its field (too large, not finite): it prints as asterisks.
inline constexpr int64_t kUnprintable = std::numeric_limits<int64_t>::min();

// The number of values in a table entry, 3 (fast index, Fo, Fc) or 4 (also sigma).
struct TableEntry {
  int32_t itemCount = 3;
};
TableEntry& tableEntry();

// The page cell array: kPageItems items by kPageLines lines, items and lines numbered from 1.
class PageCells {
 public:
  PageCells() : cells_(static_cast<std::size_t>(kPageItems) * kPageLines, kEmptyCell) {}
  int64_t& at(int32_t item, int32_t line) { return cells_[index(item, line)]; }
  int64_t at(int32_t item, int32_t line) const { return cells_[index(item, line)]; }

 private:
  static std::size_t index(int32_t item, int32_t line) {
    return static_cast<std::size_t>(line - 1) * kPageItems + static_cast<std::size_t>(item - 1);
  }
  std::vector<int64_t> cells_;
};

// 10 to an integer power in single precision, as the tables' 32-bit real arithmetic computes it.
float powerOfTen(int32_t n);

// value rounded to the nearest integer, halves away from zero; kUnprintable when it has no integer.
int64_t roundedCell(float value);

// The sigma code 10 * M + D (10 * M - D for a negative M) of v: mantissa M of three digits (two
// below 1) and D the printed exponent (0 to 5 as +D, 6 to 9 as -(10 - D)). 0 gives 0 ("0+0");
// a value whose exponent falls outside -4 to 5, or that is not finite, gives kUnprintable.
int64_t sigmaCode(float v);

// Sets items 1 to columns * itemsPerColumn of lines 1 to lineCount to empty.
void CLRPAG(PageCells& page, int32_t columns, int32_t itemsPerColumn, int32_t lineCount);

// Prints a page on unit: the page header, then lines 2 to lineCount, each margin blanks and columns slots
// of the entry width (sigmaWidth + 4 + 2 * digits, plus 3 when histogramColumn is set, at least 14).
void PRTPAG(int32_t unit, int32_t indexOrder, int32_t lineCount, const PageCells& page, int32_t digits,
            int32_t sigmaWidth, int32_t columns, int32_t margin, int32_t histogramColumn);

// The entry width of the tables, as PRTPAG lays them out.
int32_t entryWidth(int32_t digits, int32_t sigmaWidth, int32_t histogramColumn);

}  // namespace varn::brendix
