// Paged listings: counting lines per unit and writing the page header.
#include "expfile/run_info.h"
#include "expfile/listing_state.h"
#include "util/field_format.h"

namespace varn {

void LINCNT(int32_t unit, int32_t nlines, int32_t& newpg) {
  PAGCOM& state = pagcom();
  newpg = 0;
  if (state.NLINE[static_cast<std::size_t>(unit)] + nlines > state.LENPAGE) {
    PAGHDR(unit);
    newpg = 1;
  }
  state.NLINE[static_cast<std::size_t>(unit)] += nlines;
}

void PAGHDR(int32_t unit) {
  PAGCOM& state = pagcom();
  const auto u = static_cast<std::size_t>(unit);
  state.NLINE[u] = 2;
  ++state.NPAGE[u];
  std::string dt(20, ' ');
  DATTIM(dt);
  writeLineOrAbort(unit, fmt::write("(A,A,1X,A,1X,'Version ',A,1X,A,1X,'Page',I4,/)",
                                    {"1", state.TITLE, state.PROGNM, state.VERSN, dt, state.NPAGE[u]}));
}

}  // namespace varn
