// Reflection files (.Rnn, .Mnn, .Snn) for tests, benchmarks and example data: reflections in, binary records out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varn::test {

// One reflection as a record stores it (the words the tables use).
struct Reflection {
  std::array<int32_t, 3> hkl{};
  int32_t status = 0;
  float d = 0.0f;
  float fo2 = 0.0f;
  float sigma = 0.0f;
  float fc2 = 0.0f;
  float weight = 1.0f;
};

// The file's bytes: one record of `words` little-endian 32-bit words per reflection. The indices are
// integers, or reals when realIndices; every word the tables do not use holds 1000 * word number + record.
std::string reflectionFileBytes(const std::vector<Reflection>& reflections, int words, bool realIndices = false);

void writeReflectionFile(const std::string& path, const std::vector<Reflection>& reflections, int words,
                         bool realIndices = false);

// The filler value of an unused word.
constexpr int32_t fillerWord(int word, int record) { return 1000 * word + record; }

}  // namespace varn::test
