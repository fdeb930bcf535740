// TXTOUT: the bank written as a text table (command O).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varn::morvite {

// Asks for a file name and writes the bank: time of flight as position, counts, normalised counts
// and channel width where the normalisation is positive (never the last channel); constant
// wavelength every point; energy-dispersive data nothing. unitHint is the unit used last (0 at first).
void TXTOUT(std::string_view HTYPE, std::string_view BNKWRD, int32_t NPTS, std::span<const float> X,
            std::span<const float> Y, std::span<const float> RNORM, int32_t& unitHint);

}  // namespace varn::morvite
