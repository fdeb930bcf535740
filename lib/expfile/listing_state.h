// The listing state: page header texts, page length and the page and line counters per unit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "util/units.h"

namespace varn {

struct ListingState {
  std::string title = std::string(66, ' ');       // page header title; programs may set it
  std::string programName = std::string(8, ' ');  // as the banner wrote it
  std::string versionText = std::string(6, ' ');  // the VERTXT text of this build
  std::array<int32_t, kMaxUnit + 1> pageCount{};  // pages started, indexed by unit 1 to 99
  std::array<int32_t, kMaxUnit + 1> lineCount{};  // lines on the current page, by unit
  int32_t pageLength = 60;
  int32_t experimentVersion = 6;  // the experiment-file version this program writes
};

ListingState& listingState();

// Back to the start-of-run listing state (for tests).
void resetListingState();

// Counts linesToWrite lines written (or about to be written) on unit; when the page overflows a page header
// is written first and newPage is 1, else 0.
void LINCNT(int32_t unit, int32_t linesToWrite, int32_t& newPage);

// Starts a new page on unit: the header line and an empty line.
void PAGHDR(int32_t unit);

}  // namespace varn
