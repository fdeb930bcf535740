// The run banner and the experiment's last history record, both counted on the listing.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn {

// Writes the framed banner on listingUnit (program, version, the description's "|" pieces, distribution
// date) and the credit box; sets the program name, version text and page length of the listing.
void BANNER(int32_t listingUnit, std::string_view prog, std::string_view description);

// Shows the last history record ("    HSTRY" + number) of the experiment on experimentUnit on listingUnit;
// next is the number for the next history record (1 when there is none).
void HSTRYN(int32_t experimentUnit, int32_t listingUnit, int32_t& next);

}  // namespace varn
