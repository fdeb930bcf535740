// An open raw data file: the unit it is open on and its records, read once into memory.
#pragma once

#include <array>
#include <cstdint>

#include "record_image.h"
#include "util/file_identity.h"

namespace varn::morvite {

// GETPNT's state between the points of one bank: the parsed data record it holds and what the
// next points need from the ones before.
struct PointBuffer {
  int64_t record = 0;              // the data record parsed into values (0: none)
  std::array<float, 20> values{};  // that record's fields in their order
  float lastX = 0.0f;              // the previous point's position and width
  float lastWidth = 1.0f;
  bool dataEnded = false;  // a data record was missing; the rest of the bank is zero
};

struct RawDataFile {
  int32_t unit = 0;       // 0: no file open
  FileIdentity identity;  // the file opened, not a conversion's scratch copy
  RecordImage records;
  PointBuffer points;
};

// Closes the file's unit (a conversion's scratch file goes with it) and forgets its records.
void closeRawFile(RawDataFile& file);

}  // namespace varn::morvite
