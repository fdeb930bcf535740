// Reflection files for tests, benchmarks and example data: reflections in, binary records out.
#include "brendix/reflection_fixture.h"

#include <bit>
#include <fstream>
#include <stdexcept>

namespace varn::test {
namespace {

// Bytes go out low byte first whatever the host's byte order, which makes the files little-endian.
void putWord(std::string& out, uint32_t w) {
  for (int b = 0; b < 4; ++b) out += static_cast<char>(w >> (8 * b) & 0xFFu);
}

}  // namespace

std::string reflectionFileBytes(const std::vector<Reflection>& reflections, int words, bool realIndices) {
  std::string out;
  int record = 0;
  for (const Reflection& r : reflections) {
    ++record;
    // One extra element so that w[n] is word n; element 0 is never written out.
    std::vector<uint32_t> w(static_cast<std::size_t>(words) + 1);
    // Every word gets its filler first; the words with a use are overwritten below, so words must
    // be at least 17 for w[17] to exist.
    for (int n = 1; n <= words; ++n) w[static_cast<std::size_t>(n)] = static_cast<uint32_t>(fillerWord(n, record));
    for (std::size_t i = 0; i < 3; ++i) {
      w[i + 1] =
          realIndices ? std::bit_cast<uint32_t>(static_cast<float>(r.hkl[i])) : std::bit_cast<uint32_t>(r.hkl[i]);
    }
    w[5] = std::bit_cast<uint32_t>(r.status);
    w[7] = std::bit_cast<uint32_t>(r.d);
    w[9] = std::bit_cast<uint32_t>(r.fo2);
    w[10] = std::bit_cast<uint32_t>(r.sigma);
    w[12] = std::bit_cast<uint32_t>(r.fc2);
    w[17] = std::bit_cast<uint32_t>(r.weight);
    for (int n = 1; n <= words; ++n) putWord(out, w[static_cast<std::size_t>(n)]);
  }
  return out;
}

void writeReflectionFile(const std::string& path, const std::vector<Reflection>& reflections, int words,
                         bool realIndices) {
  std::ofstream file(path, std::ios::binary);
  file << reflectionFileBytes(reflections, words, realIndices);
  // The stream is checked after the write, so a failed open or write throws instead of leaving a
  // short file.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace varn::test
