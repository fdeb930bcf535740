// GETRLIM: a real question whose answer must lie within bounds, asked again until it does.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::morvite {

// Bits of GETRLIM's IBOUND: which bounds exclude their own value.
inline constexpr int32_t kExcludeLowerBound = 1;
inline constexpr int32_t kExcludeUpperBound = 2;

// Asks with ASKREA in mode (later questions in mode 0); rval is the default and the accepted answer.
// Bounds that no value lies within are not asked about: false, rval kept, and the caller says why.
bool GETRLIM(std::string_view prompt, int32_t mode, float vmin, float vmax, int32_t ibound, float& rval);

}  // namespace varn::morvite
