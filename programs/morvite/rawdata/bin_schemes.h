// Bin schemes: setting up the current bank's scheme and mapping channels to positions and back.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace varn::morvite {

// Sets up the shared time-map record for a bank of pointCount points under the scheme word schemeWord (its
// first 4 characters count) with the header's coefficients. error 1 when the scheme's map cannot be
// built (a Model 6 clock factor other than 102.4 or 409.6, coefficients beyond the map's range).
void BINSET(std::string_view schemeWord, const std::array<float, 4>& coefficients, int32_t pointCount, int32_t& error);

// Position and width of channel channelNumber under the current scheme; noPosition 1 when the scheme gives the
// channel no position (the width is then left as it was, except where a scheme sets it).
void CHNPOS(int32_t channelNumber, float& x, float& width, int32_t& noPosition);

// The channel holding position x, its width and, for RALF and time maps, its start position
// (left as it was by the other schemes); outsideBank 1 when x lies outside the bank.
void POSCHN(float x, int32_t& channelNumber, float& width, float& channelStart, int32_t& outsideBank);

}  // namespace varn::morvite
