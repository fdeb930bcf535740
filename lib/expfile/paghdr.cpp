// Paged listings: counting lines per unit and writing the page header.
#include "expfile/listing_state.h"
#include "expfile/run_info.h"
#include "util/field_format.h"

namespace varn {

void LINCNT(int32_t unit, int32_t linesToWrite, int32_t& newPage) {
  ListingState& state = listingState();
  newPage = 0;
  // The header is written before the lines are added. For example, with pageLength 60 and 59 lines
  // counted, asking for 2 gives 61, so PAGHDR sets the count to 2 and it ends at 4.
  if (state.lineCount[static_cast<std::size_t>(unit)] + linesToWrite > state.pageLength) {
    PAGHDR(unit);
    newPage = 1;
  }
  state.lineCount[static_cast<std::size_t>(unit)] += linesToWrite;
}

void PAGHDR(int32_t unit) {
  ListingState& state = listingState();
  const auto u = static_cast<std::size_t>(unit);
  // The header counts as two lines: the header line and the empty line that the format's trailing
  // "/" writes.
  state.lineCount[u] = 2;
  ++state.pageCount[u];
  std::string dt(20, ' ');
  DATTIM(dt);
  writeLineOrAbort(unit, fmt::write("(A,A,1X,A,1X,'Version ',A,1X,A,1X,'Page',I4,/)",
                                    {"1", state.title, state.programName, state.versionText, dt, state.pageCount[u]}));
}

}  // namespace varn
