// Reading the histogram profile file: file name, open, the one-record buffer and the point rules.
#include "profile_file.h"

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

inline constexpr int32_t kWordsPerRecord = kProfileRecordBytes / 4;

// The one-record buffer of the profile reader: the number of the record it holds (0 = none) and
// that record's words.
struct ProfileBuffer {
  int32_t loadedRecord = 0;
  std::array<uint32_t, kWordsPerRecord> words{};
  std::string bytes;  // the record as read, before decoding
};

ProfileBuffer& profileBuffer() {
  static ProfileBuffer block;
  return block;
}

void emptyProfileBuffer() { profileBuffer() = ProfileBuffer{}; }
[[maybe_unused]] const bool registered = registerRunState("profile buffer", emptyProfileBuffer);

// The file's words are little-endian whatever the host is.
uint32_t littleEndianWord(const std::string& bytes, std::size_t word) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * word;
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

[[noreturn]] void profileReadError(int32_t unit, int32_t record, int ios) {
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I5)", {" **** Profile read error on record ", record}));
  IOFAIL(ios, unit);
}

void loadRecord(int32_t unit, int32_t record) {
  ProfileBuffer& block = profileBuffer();
  const int ios = units().readRecord(unit, record, block.bytes);
  if (ios != 0) profileReadError(unit, record, ios);
  for (int32_t w = 0; w < kWordsPerRecord; ++w) block.words[w] = littleEndianWord(block.bytes, w);
  block.loadedRecord = record;
}

}  // namespace

void OPNPRF(std::string_view stem, int32_t histogramNumber, int32_t& unit) {
  const std::string name = profileFileName(stem, histogramNumber);
  profileBuffer().loadedRecord = 0;
  FREEUN(unit);
  const int ios =
      units().open(unit, {name, FileStatus::Old, FileAction::Read, FileAccess::Direct, kProfileRecordBytes});
  if (ios != 0) IOFAIL(ios, unit);
}

void requireProfilePoints(int32_t unit, int32_t pointCount) {
  const int32_t held = units().recordCount(unit);
  if (held < (pointCount - 1) / kPointsPerRecord + 1) profileReadError(unit, held + 1, kIosEnd);
}

ProfilePoint RDPPNT(int32_t unit, int32_t pointNumber) {
  const int32_t record = (pointNumber - 1) / kPointsPerRecord + 1;
  const int32_t firstWord = ((pointNumber - 1) % kPointsPerRecord) * kWordsPerPoint;
  if (record != profileBuffer().loadedRecord) loadRecord(unit, record);
  const auto& word = profileBuffer().words;
  ProfilePoint point;
  point.code = std::bit_cast<int32_t>(word[firstWord]);
  point.position = std::bit_cast<float>(word[firstWord + 1]);
  point.observed = std::bit_cast<float>(word[firstWord + 2]);
  point.calculated = std::bit_cast<float>(word[firstWord + 3]);
  point.factor = std::bit_cast<float>(word[firstWord + 4]);
  point.subtracted = std::bit_cast<float>(word[firstWord + 5]);
  point.weight = std::bit_cast<float>(word[firstWord + 6]);
  point.spare = std::bit_cast<float>(word[firstWord + 7]);
  const int32_t pair = std::bit_cast<int32_t>(word[firstWord + 8]);
  point.pairHigh = pair / kPairBase;
  point.pairLow = pair - kPairBase * point.pairHigh;
  return point;
}

void RDPROF(int32_t experimentUnit, int32_t histogramNumber, std::string_view histogramType, int32_t unit,
            int32_t pointCount, const ProfileArrays& profile, int32_t& codeUnion, int32_t& hasCalculated) {
  std::string key = HSTKEY(histogramNumber) + "BAKGD ";
  std::string value(68, ' ');
  const bool backgroundRefined = EXPGET(experimentUnit, key, value) == 0 && value[14] == 'Y';
  const float divisor = filePositionDivisor(histogramKind(histogramType));
  hasCalculated = 0;
  for (int32_t i = 0; i < pointCount; ++i) {
    const ProfilePoint point = RDPPNT(unit, i + 1);
    profile.codes[i] = point.code;
    profile.positions[i] = point.position / divisor;
    profile.observed[i] = point.observed;
    profile.calculated[i] = point.calculated;
    profile.factors[i] = point.factor;
    profile.weights[i] = point.weight;
    // An excluded point still tells that the histogram has calculated intensities.
    if (profile.calculated[i] > 0.0f) hasCalculated = 1;
    if (profile.codes[i] & kExcludedPoint) {
      profile.observed[i] = profile.calculated[i] = profile.factors[i] = profile.weights[i] = 0.0f;
    } else {
      profile.observed[i] -= point.subtracted;
    }
    if ((profile.codes[i] & kWeightDroppedPoint) && !backgroundRefined) profile.weights[i] = 0.0f;
    codeUnion |= profile.codes[i];
  }
}

}  // namespace varn::keldran
