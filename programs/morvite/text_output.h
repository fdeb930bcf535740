// TXTOUT: the bank written as a text table (command O).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/output_name.h"

namespace varn::morvite {

// Asks for a file name and writes the bank: time of flight as position, counts, normalised counts
// and channel width where the normalisation is positive (never the last channel); constant
// wavelength every point; energy-dispersive data nothing. unitHint is the unit used last (0 at first).
// A name that is one of filesRead is refused and asked again.
void TXTOUT(std::string_view histogramType, std::string_view bankWord, int32_t pointCount,
            std::span<const float> positions, std::span<const float> counts, std::span<const float> inverseSpectrum,
            int32_t& unitHint, std::span<const FileRead> filesRead);

}  // namespace varn::morvite
