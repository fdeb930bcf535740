// Table pages: clearing and printing the page cell array, and the numbers its cells hold.
#include "table_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "expfile/listing_state.h"
#include "util/field_format.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::brendix {
namespace {

// Output lines are built in a buffer this wide; place() clips anything past it, so slots that run
// beyond column 132 are cut off.
constexpr std::size_t kLineWidth = 132;
// entryWidth never returns less than this, because a heading cell needs 12 characters plus its
// leading padding.
constexpr int32_t kMinWidth = 14;

// Writes value right-justified in w characters, or w asterisks when it is kUnprintable, so any
// unprintable cell keeps its field width.
void putCell(std::string& out, int64_t value, int w) {
  if (value == kUnprintable)
    out.append(static_cast<std::size_t>(w), '*');
  else
    fmt::putI(out, value, w);
}

// Builds a heading slot of width + 1 characters: padding, then a letter, '=' and a 3-wide first
// value, two blanks, then a second letter, '=' and a 3-wide second value.
std::string headingCell(int32_t indexOrder, int64_t first, int64_t second, int32_t width) {
  // Both strings are indexed by indexOrder - 1, so indexOrder must be 1 to 6. For example,
  // indexOrder 2 gives the letters H and L.
  static constexpr char kFirst[] = "KHHKHH";
  static constexpr char kSecond[] = "LLKLLK";
  // Centres the 12 printed characters. For example, width 14 gives pad 2, and width 20 gives pad
  // 5.
  const int32_t pad = (width - 12) / 2 + 1;
  std::string cell(static_cast<std::size_t>(pad), ' ');
  cell += kFirst[indexOrder - 1];
  cell += '=';
  putCell(cell, first, 3);
  cell += "  ";
  cell += kSecond[indexOrder - 1];
  cell += '=';
  putCell(cell, second, 3);
  cell.resize(static_cast<std::size_t>(width) + 1, ' ');
  return cell;
}

// Lays out one entry as a 4-wide index, two fields of digits width and an optional sigma field of
// sigmaWidth characters, which adds up to the width that entryWidth gives without the histogram
// column.
std::string entryCell(const PageCells& page, int32_t item, int32_t line, int32_t digits, int32_t sigmaWidth) {
  std::string cell;
  putCell(cell, page.at(item, line), 4);
  putCell(cell, page.at(item + 1, line), digits);
  putCell(cell, page.at(item + 2, line), digits);
  if (tableEntry().itemCount == 4) {
    const int64_t code = page.at(item + 3, line);
    if (code == kUnprintable) {
      cell.append(static_cast<std::size_t>(sigmaWidth), '*');
    } else {
      // Reverses sigmaCode. Division truncates toward zero, so code -127 gives mantissa -12, and
      // the absolute value gives digit 7 for negative codes too.
      const int64_t mantissa = code / 10;
      const int64_t digit = std::llabs(code - 10 * mantissa);
      putCell(cell, mantissa, sigmaWidth - 2);
      // Digits 6 to 9 stand for negative exponents. For example, code 127 prints "12-3", meaning
      // 12 times 10 to the -3, and code 1230 prints "123+0".
      cell += digit > 5 ? '-' : '+';
      putCell(cell, digit > 5 ? 10 - digit : digit, 1);
    }
  }
  return cell;
}

// Copies text into buffer at position, cutting it at the buffer's end. A position at or past the
// end writes nothing, so the buffer never grows.
void place(std::string& buffer, std::size_t position, const std::string& text) {
  if (position >= buffer.size()) return;
  buffer.replace(position, std::min(text.size(), buffer.size() - position), text, 0,
                 std::min(text.size(), buffer.size() - position));
}

}  // namespace

float powerOfTen(int32_t n) {
  float p = 1.0f;
  // Multiplies in float one factor at a time. For example, n = -3 multiplies three times and
  // returns 1 / 1000.
  for (int32_t i = 0; i < std::abs(n); ++i) p *= 10.0f;
  return n < 0 ? 1.0f / p : p;
}

// One process-wide layout, shared by every page that is printed.
TableEntry& tableEntry() {
  static TableEntry state;
  return state;
}

namespace {
// Puts itemCount back to 3 when the registered run state named "table layout" is reset.
void resetTableLayout() { tableEntry() = TableEntry{}; }
[[maybe_unused]] const bool registered = registerRunState("table layout", resetTableLayout);
}  // namespace

int64_t roundedCell(float value) {
  // The limit keeps llround inside the range of int64_t, so non-finite values and values of 9.2e18
  // or more become asterisks.
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return kUnprintable;
  return std::llround(value);
}

int64_t sigmaCode(float v) {
  if (v == 0.0f) return 0;
  if (!std::isfinite(v)) return kUnprintable;
  // The 0.003 offset lifts values just under a power of ten onto that power. The cast truncates
  // toward zero, so 0.0123 gives e = -1 and is therefore kept to two mantissa digits.
  const auto e = static_cast<int32_t>(std::log10(std::fabs(v)) + 0.003f);
  if (e - 2 < -4 || e - 2 > 5) return kUnprintable;
  const int64_t mantissa = roundedCell(v * powerOfTen(2 - e));
  // Worked example: 0.0123 gives mantissa round(0.0123 * 1000) = 12, printed exponent -3 stored as
  // digit 7, and code 127. A value of 123.4 gives code 1230.
  const int64_t digit = e - 2 >= 0 ? e - 2 : e - 2 + 10;
  // A negative mantissa subtracts the digit, so -0.0123 gives -127 and entryCell can recover the
  // digit as an absolute value.
  return mantissa >= 0 ? 10 * mantissa + digit : 10 * mantissa - digit;
}

// Items beyond columns * itemsPerColumn and lines beyond lineCount keep whatever they held before.
void CLRPAG(PageCells& page, int32_t columns, int32_t itemsPerColumn, int32_t lineCount) {
  for (int32_t line = 1; line <= lineCount; ++line) {
    for (int32_t item = 1; item <= columns * itemsPerColumn; ++item) page.at(item, line) = kEmptyCell;
  }
}

int32_t entryWidth(int32_t digits, int32_t sigmaWidth, int32_t histogramColumn) {
  return std::max(sigmaWidth + 4 + 2 * digits + (histogramColumn != 0 ? 3 : 0), kMinWidth);
}

void PRTPAG(int32_t unit, int32_t indexOrder, int32_t lineCount, const PageCells& page, int32_t digits,
            int32_t sigmaWidth, int32_t columns, int32_t margin, int32_t histogramColumn) {
  PAGHDR(unit);
  const int32_t width = entryWidth(digits, sigmaWidth, histogramColumn);
  // Each slot spans `values` items, with the histogram count, when there is one, in the slot's
  // last item.
  const int32_t values = tableEntry().itemCount + (histogramColumn != 0 ? 1 : 0);
  for (int32_t line = 2; line <= lineCount; ++line) {
    std::string buffer(kLineWidth, ' ');
    std::size_t position = 0;
    for (int32_t slot = 0; slot < columns; ++slot) {
      // Slots are packed item after item. For example, with 3 values and a histogram column,
      // values is 4 and slot 2 starts at item 9.
      const int32_t item = 1 + slot * values;
      const int64_t code = page.at(item, line);
      // The first item of a slot chooses what it holds: a heading with its two values in the next
      // items, an entry, or nothing (empty slots print as blanks).
      if (code == kHeadingCell) {
        place(buffer, position, headingCell(indexOrder, page.at(item + 1, line), page.at(item + 2, line), width));
      } else if (code != kEmptyCell) {
        place(buffer, position, entryCell(page, item, line, digits, sigmaWidth));
        if (histogramColumn != 0) {
          std::string histogram;
          putCell(histogram, page.at(item + values - 1, line), 3);
          // Puts the histogram count over the last three columns of the slot, after the entry
          // text.
          place(buffer, position + static_cast<std::size_t>(width) - 3, histogram + ' ');
        }
      }
      // Empty slots still advance the position, so the columns stay aligned.
      position += static_cast<std::size_t>(width);
    }
    // Writes only as far as the last slot reached, at most 132 characters, after margin blanks.
    writeLineOrAbort(
        unit, std::string(static_cast<std::size_t>(margin), ' ') + buffer.substr(0, std::min(position, kLineWidth)));
  }
}

}  // namespace varn::brendix
