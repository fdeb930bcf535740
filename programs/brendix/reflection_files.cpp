// Reading the reflection files: file names, opening per histogram, the one-record buffer and the word mask.
#include "reflection_files.h"

#include <algorithm>
#include <cstdlib>

#include "expfile/experiment_files.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "util/field_format.h"
#include "util/freeun.h"
#include "util/iofail.h"
#include "util/program_stop.h"
#include "util/record_length.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::brendix {
namespace {

// The file open for the histogram read last and its record buffer.
struct ReflectionBlock {
  int32_t histogram = 0;  // 0: no file open
  int32_t unit = 0;
  int32_t words = 0;
  int32_t integerIndices = 0;
  std::array<uint32_t, kMaxRecordWords> buffer{};
  std::string bytes;
};

ReflectionBlock& openReflectionFile() {
  static ReflectionBlock block;
  return block;
}

// The file's words are little-endian whatever the host is.
uint32_t littleEndianWord(const std::string& bytes, std::size_t word) {
  const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * word;
  return uint32_t{byte[0]} | uint32_t{byte[1]} << 8 | uint32_t{byte[2]} << 16 | uint32_t{byte[3]} << 24;
}

// Reads record `record` into the buffer; on failure the buffer keeps the record read before.
int readIntoBuffer(ReflectionBlock& block, int32_t record) {
  const int ioStatus = units().readRecord(block.unit, record, block.bytes);
  if (ioStatus != 0) return ioStatus;
  for (int32_t word = 0; word < block.words; ++word)
    block.buffer[static_cast<std::size_t>(word)] = littleEndianWord(block.bytes, static_cast<std::size_t>(word));
  return 0;
}

void openDirect(int32_t experimentUnit, int32_t& unit, int32_t histogram, ReflectionKind kind, int32_t wordCount) {
  FREEUN(unit);
  const std::string name = reflectionFileName(experimentStem(units().fileName(experimentUnit)), kind, histogram);
  const int ioStatus =
      units().open(unit, {name, FileStatus::Old, FileAction::Read, FileAccess::Direct, RECLBY(wordCount)});
  if (ioStatus != 0) IOFAIL(ioStatus, unit);
}

// The words of a record that the mask selects: one bit per word from 4 to 24, then one per group of words.
void copySelected(const ReflectionBlock& block, int32_t mask, int32_t lastWord, ReflectionWords& out) {
  const auto bit = [mask](int bitNumber) { return (static_cast<uint32_t>(mask) >> bitNumber & 1u) != 0; };
  const auto word = [&block](int wordNumber) { return block.buffer[static_cast<std::size_t>(wordNumber - 1)]; };
  if (bit(0)) {
    for (int wordNumber = 1; wordNumber <= 3; ++wordNumber) {
      out.hkl[static_cast<std::size_t>(wordNumber - 1)] =
          block.integerIndices != 0 ? static_cast<float>(std::bit_cast<int32_t>(word(wordNumber)))
                                    : std::bit_cast<float>(word(wordNumber));
    }
  }
  const auto copy = [&](int first, int count) {
    for (int wordNumber = first; wordNumber < first + count && wordNumber <= block.words; ++wordNumber)
      out.word[static_cast<std::size_t>(wordNumber)] = word(wordNumber);
  };
  // Bits 20 and up only count in records longer than a merged record.
  const int singleBits = block.words > kMergedWords ? 21 : 19;
  for (int wordNumber = 4; wordNumber <= std::min(lastWord, 24) && wordNumber - 3 <= singleBits; ++wordNumber) {
    if (bit(wordNumber - 3)) copy(wordNumber, 1);
  }
  if (lastWord <= 24 || block.words <= kMergedWords) return;
  if (bit(22)) copy(25, 3);
  if (bit(23)) copy(28, 3);
  const int tailGroup = block.words == 36 ? 3 : block.words == 32 ? 1 : 0;
  if (bit(24)) copy(31, tailGroup);
  if (bit(25)) copy(tailGroup == 3 ? 34 : 32, tailGroup);
}

template <typename Opener>
int32_t readReflection(int32_t recordId, int32_t mask, int32_t lastWord, ReflectionWords& out, Opener open) {
  ReflectionBlock& block = openReflectionFile();
  const int32_t histogram = recordId / kRecordIdBase;
  if (histogram != block.histogram) {
    if (block.histogram != 0) units().close(block.unit);
    block.histogram = 0;
    block.buffer.fill(0);
    open(block, histogram);
    block.histogram = histogram;
  }
  const int32_t ioStatus = readIntoBuffer(block, recordId - kRecordIdBase * histogram);
  copySelected(block, mask, lastWord, out);
  return ioStatus;
}

}  // namespace

int32_t HEXINT(std::string_view str) {
  // A Z8 field: blanks are ignored, as in every numeric field; a text with other characters gives 0.
  int32_t value = 0;
  return fmt::read("(Z8)", str, {&value}) == 0 ? value : 0;
}

void OPNRFP(int32_t experimentUnit, int32_t& unit, int32_t histogram, int32_t& wordCount) {
  wordCount = kPowderWords;
  openDirect(experimentUnit, unit, histogram, ReflectionKind::Powder, wordCount);
}

void OPNRFS(int32_t experimentUnit, int32_t& unit, int32_t histogram, int32_t& wordCount, int32_t& integerIndices) {
  std::string value;
  const bool merged = recordValue(experimentUnit, HSTKEY(histogram) + " NREFM", value);
  bool defaulted = false;
  if (merged) {
    wordCount = kMergedWords;
  } else if (recordValue(experimentUnit, HSTKEY(histogram) + "REFLEN", value)) {
    if (fmt::read("(I5)", value, {&wordCount}) != 0 || wordCount < 17 || wordCount > kMaxRecordWords) {
      writeLineOrAbort(kConsoleOut, " **** The record length " + value.substr(0, 5) + " of histogram " +
                                        std::to_string(histogram) + " is not 17 to 36 words");
      stop("BRENDIX terminated", kExitFailure);
    }
  } else {
    wordCount = kDefaultSingleCrystalWords;
    defaulted = true;
  }
  openDirect(experimentUnit, unit, histogram,
             merged ? ReflectionKind::MergedSingleCrystal : ReflectionKind::SingleCrystal, wordCount);
  if (defaulted) WRITEXP(experimentUnit, HSTKEY(histogram) + "REFLEN", fmt::write("(I5)", {wordCount}));

  // Small integers pass; the bit patterns of reals such as 1.0 read as integers are far above the limit.
  ReflectionBlock probe;
  probe.unit = unit;
  probe.words = wordCount;
  readIntoBuffer(probe, 1);
  int64_t sum = 0;
  for (std::size_t index = 0; index < 3; ++index)
    sum += std::llabs(static_cast<long long>(std::bit_cast<int32_t>(probe.buffer[index])));
  integerIndices = sum < 10000 ? 1 : 0;
}

int32_t RDPREF(int32_t experimentUnit, int32_t recordId, int32_t mask, ReflectionWords& out) {
  return readReflection(recordId, mask, kPowderWords, out, [experimentUnit](ReflectionBlock& block, int32_t histogram) {
    OPNRFP(experimentUnit, block.unit, histogram, block.words);
    block.integerIndices = 1;
  });
}

int32_t RDSREF(int32_t experimentUnit, int32_t recordId, int32_t mask, ReflectionWords& out) {
  return readReflection(recordId, mask, kMaxRecordWords, out,
                        [experimentUnit](ReflectionBlock& block, int32_t histogram) {
                          OPNRFS(experimentUnit, block.unit, histogram, block.words, block.integerIndices);
                        });
}

void resetReflectionFiles() {
  ReflectionBlock& block = openReflectionFile();
  if (block.histogram != 0) units().close(block.unit);
  block = ReflectionBlock{};
}

namespace {
[[maybe_unused]] const bool registered = registerRunState("reflection files", resetReflectionFiles);
}  // namespace

}  // namespace varn::brendix
