// LSTHST: the listing lines of one histogram (number, bank, angle or wavelengths, title, status).
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::keldran {

void LSTHST(int32_t IEXP, int32_t IHST, std::string_view HTYP);

}  // namespace varn::keldran
