// PEAKFIT: the entry of the single-peak fit (command R), with the bank and its constants.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varn::morvite {

void PEAKFIT(int32_t INSUNT, std::string_view HTYPE, int32_t IBANK, float DIFC, float DIFA, float ZERO, float WAVE1,
             float WAVE2, float RATIO, float SINTH, int32_t NPTS, std::span<const float> X, std::span<const float> Y,
             std::span<const float> RNORM, std::span<const float> VAR, const std::array<std::string, 3>& TITLE);

}  // namespace varn::morvite
