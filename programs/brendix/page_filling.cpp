// Filling the page cell array from the sorted reflections and printing it page by page.
#include "page_filling.h"

#include <algorithm>
#include <array>
#include <optional>

#include "index_packing.h"
#include "table_pages.h"

namespace varn::brendix {
namespace {

constexpr int32_t kMinPageLines = 10;
// countHeadings counts neighbours whose keys differ by at least this much, since the truncating
// division gives 0 below it.
constexpr int64_t kHeadingSpan = 25600;

struct Placed {
  std::array<int32_t, 3> indices{};  // slow, middle, fast
  int32_t headingKey = 0;
  int32_t histogramPart = 0;
};

Placed unpack(int32_t key) {
  Placed p;
  UNPHKL(indexCodeOf(key), p.indices);
  // Headings group reflections by slow and middle index; with middle within ±255, each pair gets
  // its own key.
  p.headingKey = p.indices[0] * 512 + p.indices[1];
  p.histogramPart = histogramPartOf(key);
  return p;
}

// With 400 items left, 4 columns and page length 60: 400 / 4 + 3 = 103, held to 59. With 20 items
// it gives 8, raised to 10.
int32_t linesPerPage(int64_t remaining, int32_t columns, int32_t pageLength) {
  return static_cast<int32_t>(
      std::max<int64_t>(kMinPageLines, std::min<int64_t>(remaining / columns + 3, pageLength - 1)));
}

// A page prints at least kMinPageLines lines even when a shorter page was asked for: clearing them all
// keeps the last line of a page from showing again on the next.
int32_t linesToClear(int32_t pageLength) { return std::max(pageLength, kMinPageLines); }

}  // namespace

int32_t countHeadings(const ReflectionStore& store) {
  int32_t headings = 1;
  for (std::size_t i = 1; i < store.keys.size(); ++i) {
    if ((int64_t{store.keys[i - 1]} - store.keys[i]) / kHeadingSpan != 0) ++headings;
  }
  return headings;
}

void printTable(int32_t unit, int32_t indexOrder, const ReflectionStore& store, int32_t headings,
                const TableLayout& layout, int32_t histogramColumn) {
  const int32_t itemCount = tableEntry().itemCount;
  const int32_t itemsPerColumn = itemCount + (histogramColumn != 0 ? 1 : 0);
  const int32_t n = store.count();
  const float valueScale = powerOfTen(layout.scaleExponent);
  const float sigmaScale = powerOfTen(layout.sigmaExponent);
  PageCells page;
  int32_t pageLines = linesPerPage(3 * int64_t{headings} + n, layout.columns, layout.pageLength);
  int32_t item = 1;
  int32_t line = 1;
  CLRPAG(page, layout.columns, itemsPerColumn, linesToClear(layout.pageLength));
  std::optional<int32_t> lastHeading;
  Placed next = n > 0 ? unpack(store.keys[0]) : Placed{};
  for (int32_t i = 0; i < n; ++i) {
    const Placed here = next;
    const auto at = static_cast<std::size_t>(i);
    // An empty lastHeading equals no key, so the first entry of each column always starts with a
    // heading.
    if (here.headingKey != lastHeading) {
      if (lastHeading) --headings;
      lastHeading = here.headingKey;
      // A heading uses three lines, a blank one, its own and one after it, which is the three per
      // heading that the estimates count.
      ++line;
      page.at(item, line) = kHeadingCell;
      // Odd index orders print the slow index before the middle one; even orders print the
      // reverse.
      const bool odd = indexOrder % 2 == 1;
      page.at(item + 1, line) = odd ? here.indices[0] : here.indices[1];
      page.at(item + 2, line) = odd ? here.indices[1] : here.indices[0];
      line += 2;
    }
    page.at(item, line) = here.indices[2];
    page.at(item + 1, line) = roundedCell(store.fo[at] * valueScale);
    page.at(item + 2, line) = roundedCell(store.fc[at] * valueScale);
    if (itemCount == 4) page.at(item + 3, line) = sigmaCode(store.third[at] * sigmaScale);
    if (histogramColumn != 0) page.at(item + itemCount, line) = here.histogramPart;

    const bool last = i == n - 1;
    if (!last) next = unpack(store.keys[at + 1]);
    const bool sameHeading = !last && next.headingKey == lastHeading;
    // The column goes on while lines are left, and a new heading is begun only while more than
    // three lines remain below.
    if (!last && line < pageLines && (sameHeading || line < pageLines - 3)) {
      ++line;
      continue;
    }
    // headings counts the headings still to print. A heading that ran to the column's end is
    // finished, while one cut off continues, repeated, at the top of the next column.
    if (!sameHeading && line < pageLines) --headings;
    item += itemsPerColumn;
    line = 1;
    lastHeading.reset();
    // A page is printed when its columns are full or the reflections end; then the next page's
    // lines are sized from what remains.
    if (item > itemsPerColumn * layout.columns || last) {
      PRTPAG(unit, indexOrder, pageLines, page, layout.digits, layout.sigmaWidth, layout.columns, layout.margin,
             histogramColumn);
      CLRPAG(page, layout.columns, itemsPerColumn, linesToClear(layout.pageLength));
      pageLines = linesPerPage(3 * int64_t{headings} + n - (i + 1), layout.columns, layout.pageLength);
      item = 1;
    }
  }
}

}  // namespace varn::brendix
