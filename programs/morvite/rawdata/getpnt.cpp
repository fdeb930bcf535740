// GETPNT: one point of a bank from its data record, in any of the five layouts.
#include <cmath>
#include <string>

#include "bin_schemes.h"
#include "input/dialogue.h"
#include "input/field_number.h"
#include "raw_reading.h"
#include "util/field_format.h"
#include "util/iofail.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// pointsPerRecord is how many points one record holds. valuesPerPoint is how many consecutive
// floats each point takes in the buffer's values.
struct LayoutShape {
  int32_t pointsPerRecord;
  int32_t valuesPerPoint;
};

// STD fills all 20 values (10×2), ESD 10, ALT 12, and the free formats hold one point per record
// in up to three values.
LayoutShape shapeOf(DataLayout layout) {
  switch (layout) {
    case DataLayout::Std: return {10, 2};
    case DataLayout::Esd: return {5, 2};
    case DataLayout::Alt: return {4, 3};
    case DataLayout::Fxy:
    case DataLayout::Fxye: break;
  }
  return {1, 3};
}

// Integer fields are stored as floats so they can share the values array.
bool readIntField(std::string_view record, std::size_t at, std::size_t width, float& value) {
  int32_t n = 0;
  if (!fmt::readInt(record.substr(at, width), n)) return false;
  value = static_cast<float>(n);
  return true;
}

bool readRealField(std::string_view record, std::size_t at, std::size_t width, int decimals, float& value) {
  return fmt::readReal(record.substr(at, width), decimals, value);
}

// Free-format fields: x, y and, for FXYE, e. Missing fields read as 0.
bool parseFreeFormat(std::string_view record, DataLayout layout, std::array<float, 20>& values) {
  std::string token(kRawRecordLength, ' ');
  int32_t pos = 1;
  int32_t length = 0;
  const int fields = layout == DataLayout::Fxye ? 3 : 2;
  // values[2] is cleared first, so a record without an e field shows 0 there rather than the
  // previous record's value.
  values[2] = 0.0f;
  for (int k = 0; k < fields; ++k) {
    NXTTOK(record, pos, token, length);
    int32_t error = 0;
    values[static_cast<std::size_t>(k)] = FLDNUM(token, length, error);
    if (error != 0) return false;
  }
  return true;
}

// Parses a data record into values: STD (10(I2,F6.0)), ESD (10F8.0), ALT (4(F8.0,F7.4,F5.4)),
// FXY and FXYE free format. False when a field does not read.
bool parseRecord(std::string_view record, DataLayout layout, std::array<float, 20>& values) {
  // In STD, each point takes 8 columns starting at column 8p: a 2-wide counter count, then a
  // 6-wide count.
  switch (layout) {
    case DataLayout::Std:
      for (std::size_t p = 0; p < 10; ++p) {
        if (!readIntField(record, 8 * p, 2, values[2 * p]) ||
            !readRealField(record, 8 * p + 2, 6, 0, values[2 * p + 1])) {
          return false;
        }
      }
      return true;
    case DataLayout::Esd:
      for (std::size_t k = 0; k < 10; ++k) {
        if (!readRealField(record, 8 * k, 8, 0, values[k])) return false;
      }
      return true;
    // In ALT, each point takes 20 columns: position (8), intensity (7, 4 decimals) and e (5, 4
    // decimals).
    case DataLayout::Alt:
      for (std::size_t p = 0; p < 4; ++p) {
        if (!readRealField(record, 20 * p, 8, 0, values[3 * p]) ||
            !readRealField(record, 20 * p + 8, 7, 4, values[3 * p + 1]) ||
            !readRealField(record, 20 * p + 15, 5, 4, values[3 * p + 2])) {
          return false;
        }
      }
      return true;
    case DataLayout::Fxy:
    case DataLayout::Fxye: break;
  }
  return parseFreeFormat(record, layout, values);
}

enum class Fetch { Read, Missing, Unreadable };

// This caches one parsed record. buffer.record is reset to 0 before parsing, so a failed parse
// never leaves stale values marked valid.
Fetch fetchRecord(RawDataFile& file, DataLayout layout, int64_t record) {
  PointBuffer& buffer = file.points;
  if (buffer.record == record) return Fetch::Read;
  buffer.record = 0;
  if (!file.records.has(record)) return Fetch::Missing;
  if (!parseRecord(file.records.record(record), layout, buffer.values)) return Fetch::Unreadable;
  buffer.record = record;
  return Fetch::Read;
}

// The record number is printed before IOFAIL, which does not return.
[[noreturn]] void failRecord(const RawDataFile& file, int64_t record) {
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I5)", {" The record requested was ", static_cast<int32_t>(record)}));
  IOFAIL(fmt::kBadFieldStatus, file.unit);
}

// The position of a channel from the bank's scheme; a channel without one has width 1.
void schemePosition(int32_t channel, float& x, float& width) {
  // Width is preset to 1 because CHNPOS may leave width untouched. A flagged channel also ends
  // with width 1.
  int32_t flag = 0;
  x = 0.0f;
  width = 1.0f;
  CHNPOS(channel, x, width, flag);
  if (flag != 0) width = 1.0f;
}

bool carriesPositions(DataLayout layout) {
  return layout == DataLayout::Alt || layout == DataLayout::Fxy || layout == DataLayout::Fxye;
}

// ALT position fields are divided by 32. The free formats are used as read.
float positionField(DataLayout layout, float field) { return layout == DataLayout::Alt ? field / 32.0f : field; }

// The warning is printed once per bank, because dataEnded is cleared only by the reset call.
// Positions continue from the last point: lastX 100 and lastWidth 2 give 102 with width 2,
// intensity 0 and variance 1.
void missingPoint(RawDataFile& file, DataLayout layout, int32_t i, int32_t pointCount, float& position,
                  float& intensity, float& variance, float& binWidth) {
  PointBuffer& buffer = file.points;
  if (!buffer.dataEnded) {
    buffer.dataEnded = true;
    writeLineOrAbort(kConsoleOut, " *** The data end before point " + std::to_string(i) + " of " +
                                      std::to_string(pointCount) + "; the points from there on are set to 0 ***");
  }
  if (carriesPositions(layout)) {
    position = buffer.lastX + buffer.lastWidth;
    binWidth = buffer.lastWidth;
  } else {
    schemePosition(i, position, binWidth);
  }
  intensity = 0.0f;
  variance = 1.0f;
}

}  // namespace

// A call with i <= 0 resets the buffer and must come before reading a bank's points. Example: STD
// point 23 is in record firstDataRecord+2 at place 2, which is values 4 and 5.
void GETPNT(RawDataFile& file, DataLayout layout, int64_t firstDataRecord, int32_t i, int32_t pointCount,
            float& position, float& intensity, float& variance, float& binWidth, int32_t& counterCount) {
  PointBuffer& buffer = file.points;
  if (i <= 0) {
    buffer = PointBuffer{};
    return;
  }
  const LayoutShape shape = shapeOf(layout);
  const int64_t record = firstDataRecord + (i - 1) / shape.pointsPerRecord;
  const auto place = static_cast<std::size_t>((i - 1) % shape.pointsPerRecord);
  counterCount = 1;
  // Once the data have ended, no more reads are attempted, and every later point is treated as
  // missing.
  const Fetch fetched = buffer.dataEnded ? Fetch::Missing : fetchRecord(file, layout, record);
  if (fetched == Fetch::Unreadable) failRecord(file, record);
  if (fetched == Fetch::Missing) {
    missingPoint(file, layout, i, pointCount, position, intensity, variance, binWidth);
  } else {
    const float* v = &buffer.values[place * static_cast<std::size_t>(shape.valuesPerPoint)];
    switch (layout) {
      case DataLayout::Std: {
        // A counter count below 1 is raised to 1. The intensity is counters times the per-counter
        // value, and the variance equals the intensity.
        const float counters = v[0] < 1.0f ? 1.0f : v[0];
        counterCount = static_cast<int32_t>(counters);
        intensity = counters * v[1];
        variance = intensity;
        schemePosition(i, position, binWidth);
        break;
      }
      case DataLayout::Esd:
        intensity = v[0];
        // The error is squared. A zero or negative error falls back to |intensity|, and a zero
        // intensity falls back to 1.
        variance = v[1] > 0.0f ? v[1] * v[1] : intensity != 0.0f ? std::abs(intensity) : 1.0f;
        schemePosition(i, position, binWidth);
        break;
      case DataLayout::Alt:
      case DataLayout::Fxye:
        position = positionField(layout, v[0]);
        intensity = v[1];
        variance = v[2] > 0.0f ? v[2] * v[2] : 1.0f;
        break;
      case DataLayout::Fxy:
        position = v[0];
        intensity = v[1];
        // Without an error column, the variance is the intensity when positive, otherwise 1.
        variance = intensity > 0.0f ? intensity : 1.0f;
        break;
    }
    if (carriesPositions(layout)) {
      // The width reaches to the next point's position; the last point, or one whose next
      // position does not read, takes the width before it.
      binWidth = buffer.lastWidth;
      if (i < pointCount) {
        const bool nextInRecord = static_cast<int32_t>(place) + 1 < shape.pointsPerRecord;
        // When the next point is in the next record, that record replaces the buffer; v has
        // already been used. The following call then finds the record cached. If that fetch fails,
        // the buffer is left empty and the next call fetches again.
        if (nextInRecord || fetchRecord(file, layout, record + 1) == Fetch::Read) {
          const std::size_t nextPlace = nextInRecord ? place + 1 : 0;
          // Example: positions 100.0 and 102.5 give a width of 2.5.
          binWidth = positionField(layout, buffer.values[nextPlace * static_cast<std::size_t>(shape.valuesPerPoint)]) -
                     position;
        }
      }
    }
  }
  // Zero or non-finite widths become 1, so repeated positions give width 1.
  if (binWidth == 0.0f || !std::isfinite(binWidth)) binWidth = 1.0f;
  // These values feed missingPoint and the width of a last point that has no next position.
  buffer.lastX = position;
  buffer.lastWidth = binWidth;
}

}  // namespace varn::morvite
