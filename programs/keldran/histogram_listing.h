// LSTHST: the listing lines of one histogram (number, bank, angle or wavelengths, title, status).
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::keldran {

void LSTHST(int32_t experimentUnit, int32_t histogramNumber, std::string_view histogramType);

}  // namespace varn::keldran
