// Writing histogram profile files from points.
#include "keldran/profile_fixture.h"

#include <bit>
#include <fstream>
#include <stdexcept>

namespace varn::test {
namespace {

// Fourteen points of 36 bytes use 504 of the 512 bytes. The last 8 bytes of every record stay
// zero.
constexpr std::size_t kRecordBytes = 512;
constexpr std::size_t kPointsPerRecord = 14;
// The ninth word of a point holds its integer pair as high * 46340 + low.
constexpr int32_t kPairBase = 46340;

// Writes the low byte first, so the file is little-endian whatever the host byte order.
void putWord(std::string& bytes, std::size_t at, uint32_t word) {
  for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<char>((word >> (8 * b)) & 0xFF);
}

}  // namespace

std::string profileFileBytes(const std::vector<ProfilePoint>& points) {
  // Rounds up: 0 points give no records and an empty string, 14 give 1, 15 give 2.
  const std::size_t records = (points.size() + kPointsPerRecord - 1) / kPointsPerRecord;
  std::string bytes(records * kRecordBytes, '\0');
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ProfilePoint& p = points[i];
    // Record, then slot within it: point 15 lands at 512 + 1 * 36 = 548.
    const std::size_t at = (i / kPointsPerRecord) * kRecordBytes + (i % kPointsPerRecord) * 36;
    // Each field is copied bit for bit. The pair is packed first, so high -2 and low -1 give
    // -92681, stored as its two's-complement bits.
    const uint32_t words[9] = {std::bit_cast<uint32_t>(p.code),
                               std::bit_cast<uint32_t>(p.position),
                               std::bit_cast<uint32_t>(p.observed),
                               std::bit_cast<uint32_t>(p.calculated),
                               std::bit_cast<uint32_t>(p.factor),
                               std::bit_cast<uint32_t>(p.subtracted),
                               std::bit_cast<uint32_t>(p.weight),
                               std::bit_cast<uint32_t>(p.spare),
                               std::bit_cast<uint32_t>(p.pairHigh * kPairBase + p.pairLow)};
    for (std::size_t w = 0; w < 9; ++w) putWord(bytes, at + 4 * w, words[w]);
  }
  return bytes;
}

void writeProfileFile(const std::string& path, const std::vector<ProfilePoint>& points) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = profileFileBytes(points);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a file that failed to open also reaches this throw.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace varn::test
