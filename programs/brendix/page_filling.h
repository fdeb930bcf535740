// Filling the page cell array from the sorted reflections and printing it page by page.
#pragma once

#include <cstdint>

#include "reflection_store.h"

namespace varn::brendix {

// The number of headings a sorted store needs, as estimated before the layout is chosen:
// 1 + the neighbours whose keys differ by 25600 or more.
int32_t countHeadings(const ReflectionStore& store);

// Prints the sorted store on unit as pages of the layout, with a histogram column when histogramColumn is set.
void printTable(int32_t unit, int32_t indexOrder, const ReflectionStore& store, int32_t headings,
                const TableLayout& layout, int32_t histogramColumn);

}  // namespace varn::brendix
