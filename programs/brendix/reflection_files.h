// Reading the reflection files of an experiment (.Rnn powder, .Mnn and .Snn single crystal), one record at a time.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace varn::brendix {

// A record id names histogram h and its record i as h * kRecordIdBase + i.
inline constexpr int32_t kRecordIdBase = 100000;
inline constexpr int32_t kPowderWords = 18;
inline constexpr int32_t kMergedWords = 22;
inline constexpr int32_t kDefaultSingleCrystalWords = 36;
inline constexpr int32_t kMaxRecordWords = 36;

// The words of one reflection record that a mask selected: the indices as reals, and words 4 to 36
// (numbered as in the file, word[n]) as stored. Words the mask leaves out keep what they held.
struct ReflectionWords {
  std::array<float, 3> hkl{};
  std::array<uint32_t, kMaxRecordWords + 1> word{};

  int32_t integer(int n) const { return std::bit_cast<int32_t>(word[static_cast<std::size_t>(n)]); }
  float real(int n) const { return std::bit_cast<float>(word[static_cast<std::size_t>(n)]); }
};

// The 8-character hexadecimal text read as an integer (Z8); a text that does not read gives 0.
int32_t HEXINT(std::string_view str);

// Read one reflection of a powder (RDPREF) or single-crystal (RDSREF) histogram by its record id,
// opening the histogram's file when it differs from the one open. Returns 0 when the record was read,
// else the read status; the words then come from the record read before.
int32_t RDPREF(int32_t experimentUnit, int32_t recordId, int32_t mask, ReflectionWords& out);
int32_t RDSREF(int32_t experimentUnit, int32_t recordId, int32_t mask, ReflectionWords& out);

// Open the histogram's powder file (wordCount 18) or single-crystal file on a free unit from the hint
// in unit. A single-crystal file is .Mnn with 22 words when the count record " NREFM" exists, else
// .Snn with the words of "REFLEN" (36 when missing, then written to the experiment); integerIndices
// is 1 when its indices are stored as integers. A file that cannot be opened stops through IOFAIL.
void OPNRFP(int32_t experimentUnit, int32_t& unit, int32_t histogram, int32_t& wordCount);
void OPNRFS(int32_t experimentUnit, int32_t& unit, int32_t histogram, int32_t& wordCount, int32_t& integerIndices);

// Closes the open reflection file and forgets it (start of a run).
void resetReflectionFiles();

}  // namespace varn::brendix
