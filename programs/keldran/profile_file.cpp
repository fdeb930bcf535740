// Reading the histogram profile file: file name, open, the one-record buffer and the point rules.
#include "profile_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "expfile/experiment_files.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "powder/histogram_kind.h"
#include "util/field_format.h"
#include "util/freeun.h"
#include "util/iofail.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::keldran {
namespace {

// The one-record buffer of the profile reader: the number of the record it holds (0 = none) and
// that record's bytes, decoded a point at a time.
struct ProfileBuffer {
  // Record numbers start at 1, so 0 never matches a real record and the next read always loads.
  int32_t loadedRecord = 0;
  // bufferedPoint reads point 13 up to word 125, so after a load this must hold at least 504
  // bytes.
  std::string bytes;
};

// One buffer, built on first use, is shared by OPNPRF, RDPPNT and RDPROF for whichever profile
// file is open.
ProfileBuffer& profileBuffer() {
  static ProfileBuffer block;
  return block;
}

// Resetting the run state empties the buffer through this registration, so the next point read
// loads its record again.
void emptyProfileBuffer() { profileBuffer() = ProfileBuffer{}; }
[[maybe_unused]] const bool registered = registerRunState("profile buffer", emptyProfileBuffer);

// The file's words are little-endian whatever the host is.
uint32_t littleEndianWord(const std::string& bytes, std::size_t word) {
  // Words count from 0, so word w starts at byte 4w.
  const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * word;
  // For example the bytes 01 02 00 00 give 0x0201 = 513 on any host.
  return uint32_t{byte[0]} | uint32_t{byte[1]} << 8 | uint32_t{byte[2]} << 16 | uint32_t{byte[3]} << 24;
}

// The record number is shown with I5 before IOFAIL; callers rely on this never returning.
[[noreturn]] void profileReadError(int32_t unit, int32_t record, int ioStatus) {
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I5)", {" **** Profile read error on record ", record}));
  IOFAIL(ioStatus, unit);
}

void loadRecord(int32_t unit, int32_t record) {
  ProfileBuffer& block = profileBuffer();
  const int ioStatus = units().readRecord(unit, record, block.bytes);
  if (ioStatus != 0) profileReadError(unit, record, ioStatus);
  // Set only after a successful read, since a failed one never returns, so loadedRecord always
  // names the bytes actually held.
  block.loadedRecord = record;
}

// Point `index` (from 0) of the record in the buffer.
ProfilePoint bufferedPoint(const ProfileBuffer& block, int32_t index) {
  // For example index 2 takes words 18 to 26.
  const auto first = static_cast<std::size_t>(index * kWordsPerPoint);
  std::array<uint32_t, kWordsPerPoint> word;
  for (std::size_t wordIndex = 0; wordIndex < word.size(); ++wordIndex)
    word[wordIndex] = littleEndianWord(block.bytes, first + wordIndex);
  ProfilePoint point;
  // bit_cast reinterprets the stored bits; nothing is converted.
  point.code = std::bit_cast<int32_t>(word[0]);
  point.position = std::bit_cast<float>(word[1]);
  point.observed = std::bit_cast<float>(word[2]);
  point.calculated = std::bit_cast<float>(word[3]);
  point.factor = std::bit_cast<float>(word[4]);
  point.subtracted = std::bit_cast<float>(word[5]);
  point.weight = std::bit_cast<float>(word[6]);
  point.spare = std::bit_cast<float>(word[7]);
  const int32_t pair = std::bit_cast<int32_t>(word[8]);
  // For example 139027 = 3 * 46340 + 7 gives pairHigh 3 and pairLow 7; a negative word gives both
  // parts negative, as division truncates toward zero.
  point.pairHigh = pair / kPairBase;
  point.pairLow = pair - kPairBase * point.pairHigh;
  return point;
}

}  // namespace

void OPNPRF(std::string_view stem, int32_t histogramNumber, int32_t& unit) {
  const std::string name = profileFileName(stem, histogramNumber);
  // Cleared before the open so that a record held from the previous file is never taken for the
  // same record number of this one.
  profileBuffer().loadedRecord = 0;
  FREEUN(unit);
  // An existing file, read only, with direct access in 512-byte records.
  const int ioStatus =
      units().open(unit, {name, FileStatus::Old, FileAction::Read, FileAccess::Direct, kProfileRecordBytes});
  if (ioStatus != 0) IOFAIL(ioStatus, unit);
}

void requireProfilePoints(int32_t unit, int32_t pointCount) {
  const int32_t held = units().recordCount(unit);
  // Records needed is pointCount/14 rounded up: 30 points need (29)/14 + 1 = 3. With pointCount 0
  // one record is still required, since -1/14 truncates to 0.
  if (held < (pointCount - 1) / kPointsPerRecord + 1) profileReadError(unit, held + 1, kIosEnd);
}

ProfilePoint RDPPNT(int32_t unit, int32_t pointNumber) {
  // For example point 15 is in record 2 at index 0.
  const int32_t record = (pointNumber - 1) / kPointsPerRecord + 1;
  // Reading points in order loads each record only once.
  if (record != profileBuffer().loadedRecord) loadRecord(unit, record);
  return bufferedPoint(profileBuffer(), (pointNumber - 1) % kPointsPerRecord);
}

void RDPROF(int32_t experimentUnit, int32_t histogramNumber, std::string_view histogramType, int32_t unit,
            int32_t pointCount, const ProfileArrays& profile, int32_t& codeUnion, int32_t& hasCalculated) {
  std::string key = HSTKEY(histogramNumber) + "BAKGD ";
  std::string value(68, ' ');
  // Refined only when the lookup returns 0 and the 15th character of the value is Y.
  const bool backgroundRefined = EXPGET(experimentUnit, key, value) == 0 && value[14] == 'Y';
  // Positions in the file are divided by this to reach plot units.
  const float divisor = filePositionDivisor(histogramKind(histogramType));
  // Only hasCalculated is reset here; codeUnion keeps what the caller passed in.
  hasCalculated = 0;
  // A record at a time: the points of a record are decoded from the buffer without looking it up again.
  const ProfileBuffer& block = profileBuffer();
  for (int32_t first = 0; first < pointCount; first += kPointsPerRecord) {
    const int32_t record = first / kPointsPerRecord + 1;
    if (record != block.loadedRecord) loadRecord(unit, record);
    // The last record may be partial: with 30 points, the pass from 28 ends at 30 after two
    // points.
    const int32_t end = std::min(pointCount, first + kPointsPerRecord);
    for (int32_t i = first; i < end; ++i) {
      const ProfilePoint point = bufferedPoint(block, i - first);
      profile.codes[i] = point.code;
      profile.positions[i] = point.position / divisor;
      profile.observed[i] = point.observed;
      profile.calculated[i] = point.calculated;
      profile.factors[i] = point.factor;
      profile.weights[i] = point.weight;
      // An excluded point still tells that the histogram has calculated intensities.
      if (profile.calculated[i] > 0.0f) hasCalculated = 1;
      if (profile.codes[i] & kExcludedPoint) {
        // The subtracted part is not taken off an excluded point; all four values are simply
        // cleared.
        profile.observed[i] = profile.calculated[i] = profile.factors[i] = profile.weights[i] = 0.0f;
      } else {
        profile.observed[i] -= point.subtracted;
      }
      // The weight is dropped only when the code bit is set and the background lookup did not
      // report refinement.
      if ((profile.codes[i] & kWeightDroppedPoint) && !backgroundRefined) profile.weights[i] = 0.0f;
      // Excluded points contribute their codes too.
      codeUnion |= profile.codes[i];
    }
  }
}

}  // namespace varn::keldran
