// A device coordinate in five columns, right-adjusted: the field of every move and draw command,
// which make up most of a hardcopy file.
#pragma once

#include <cstdint>

namespace varn {

// The value must lie in -9999..99999 (coordinates are held there before they are written).
inline char* putDeviceNumber(char* field, int32_t value) {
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
