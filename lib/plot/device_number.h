// A device coordinate in five columns, right-adjusted: the field of every move and draw command,
// which make up most of a hardcopy file.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace varn {

namespace device_number {

// "   0" to "9999": the four columns of every value that most coordinates take.
inline constexpr int32_t kTabled = 10000;
inline constexpr std::array<char, 4 * kTabled> kFourColumns = [] {
  std::array<char, 4 * kTabled> table{};
  for (int32_t value = 0; value < kTabled; ++value) {
    int32_t rest = value;
    for (int32_t column = 3; column >= 0; --column) {
      const bool digit = column == 3 || rest != 0;
      table[static_cast<std::size_t>(4 * value + column)] = digit ? static_cast<char>('0' + rest % 10) : ' ';
      rest /= 10;
    }
  }
  return table;
}();

}  // namespace device_number

// The value must lie in -9999..99999 (coordinates are held there before they are written).
inline char* putDeviceNumber(char* field, int32_t value) {
  if (static_cast<uint32_t>(value) < static_cast<uint32_t>(device_number::kTabled)) {
    field[0] = ' ';
    std::memcpy(field + 1, &device_number::kFourColumns[static_cast<std::size_t>(4 * value)], 4);
    return field + 5;
  }
  char* p = field + 5;
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  while (p != field) *--p = ' ';
  return field + 5;
}

}  // namespace varn
