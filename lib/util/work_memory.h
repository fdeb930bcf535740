// Work arrays whose size comes from the data.
//
// The programs take a histogram's or a bank's work arrays and give them back before the next one
// replaces them. A work array owns its memory; FREMEM empties it. A failed allocation ends the
// program with a clear message instead of handing out nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

template <typename T>
using WorkArray = std::vector<T>;

// Gives the array `count` zeroed elements.
template <typename T>
void GETMEM(WorkArray<T>& array, std::size_t count) {
  try {
    array.assign(count, T{});
  } catch (const std::bad_alloc&) {
    writeLineOrAbort(kConsoleOut, " *** ERROR *** Not enough memory for a work array of " +
                                      std::to_string(count * sizeof(T)) + " bytes");
    stop("Out of memory", kExitFailure);
  }
}

template <typename T>
void FREMEM(WorkArray<T>& array) {
  WorkArray<T>().swap(array);
}

}  // namespace varn
