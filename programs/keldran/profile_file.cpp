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

// PRFBLK: the record held in the buffer (0 = none) and the buffer itself.
struct ProfileBuffer {
  int32_t IRECBF = 0;
  std::array<uint32_t, kWordsPerRecord> PRFBUF{};
  std::string bytes;  // the record as read, before decoding
};

ProfileBuffer& prfblk() {
  static ProfileBuffer block;
  return block;
}

void emptyProfileBuffer() { prfblk() = ProfileBuffer{}; }
[[maybe_unused]] const bool registered = registerRunState("profile buffer", emptyProfileBuffer);

// The file's words are little-endian whatever the host is.
uint32_t littleEndianWord(const std::string& bytes, std::size_t word) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * word;
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

[[noreturn]] void profileReadError(int32_t IUNIT, int32_t IREC, int ios) {
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I5)", {" **** Profile read error on record ", IREC}));
  IOFAIL(ios, IUNIT);
}

void loadRecord(int32_t IUNIT, int32_t IREC) {
  ProfileBuffer& block = prfblk();
  const int ios = units().readRecord(IUNIT, IREC, block.bytes);
  if (ios != 0) profileReadError(IUNIT, IREC, ios);
  for (int32_t w = 0; w < kWordsPerRecord; ++w) block.PRFBUF[w] = littleEndianWord(block.bytes, w);
  block.IRECBF = IREC;
}

}  // namespace

void OPNPRF(int32_t IEXP, int32_t IHST, int32_t& IUNIT) {
  const std::string name = profileFileName(experimentStem(units().fileName(IEXP)), IHST);
  prfblk().IRECBF = 0;
  FREEUN(IUNIT);
  const int ios = units().open(IUNIT, {name, FileStatus::Old, FileAction::Read, FileAccess::Direct,
                                       kProfileRecordBytes});
  if (ios != 0) IOFAIL(ios, IUNIT);
}

void requireProfilePoints(int32_t IUNIT, int32_t NPNT) {
  const int32_t held = units().recordCount(IUNIT);
  if (held < (NPNT - 1) / kPointsPerRecord + 1) profileReadError(IUNIT, held + 1, kIosEnd);
}

ProfilePoint RDPPNT(int32_t IUNIT, int32_t IPT) {
  const int32_t IREC = (IPT - 1) / kPointsPerRecord + 1;
  const int32_t K = ((IPT - 1) % kPointsPerRecord) * kWordsPerPoint;
  if (IREC != prfblk().IRECBF) loadRecord(IUNIT, IREC);
  const auto& word = prfblk().PRFBUF;
  ProfilePoint point;
  point.code = std::bit_cast<int32_t>(word[K]);
  point.position = std::bit_cast<float>(word[K + 1]);
  point.observed = std::bit_cast<float>(word[K + 2]);
  point.calculated = std::bit_cast<float>(word[K + 3]);
  point.factor = std::bit_cast<float>(word[K + 4]);
  point.subtracted = std::bit_cast<float>(word[K + 5]);
  point.weight = std::bit_cast<float>(word[K + 6]);
  point.spare = std::bit_cast<float>(word[K + 7]);
  const int32_t pair = std::bit_cast<int32_t>(word[K + 8]);
  point.pairHigh = pair / kPairBase;
  point.pairLow = pair - kPairBase * point.pairHigh;
  return point;
}

void RDPROF(int32_t IEXP, int32_t IHST, std::string_view HTYP, int32_t IUNIT, int32_t NPNT,
            const ProfileArrays& profile, int32_t& ICODOR, int32_t& ICALAV) {
  std::string key = HSTKEY(IHST) + "BAKGD ";
  std::string value(68, ' ');
  const bool backgroundRefined = EXPGET(IEXP, key, value) == 0 && value[14] == 'Y';
  const float divisor = filePositionDivisor(histogramKind(HTYP));
  ICALAV = 0;
  for (int32_t I = 0; I < NPNT; ++I) {
    const ProfilePoint point = RDPPNT(IUNIT, I + 1);
    profile.codes[I] = point.code;
    profile.positions[I] = point.position / divisor;
    profile.observed[I] = point.observed;
    profile.calculated[I] = point.calculated;
    profile.factors[I] = point.factor;
    profile.weights[I] = point.weight;
    // An excluded point still tells that the histogram has calculated intensities.
    if (profile.calculated[I] > 0.0f) ICALAV = 1;
    if (profile.codes[I] & kExcludedPoint) {
      profile.observed[I] = profile.calculated[I] = profile.factors[I] = profile.weights[I] = 0.0f;
    } else {
      profile.observed[I] -= point.subtracted;
    }
    if ((profile.codes[I] & kWeightDroppedPoint) && !backgroundRefined) profile.weights[I] = 0.0f;
    ICODOR |= profile.codes[I];
  }
}

}  // namespace varn::keldran
