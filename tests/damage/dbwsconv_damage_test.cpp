// dbwsconv under the damage sweeps: its DBWS data file damaged, the answers cut at every byte and
// replaced by extreme answers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "damage/damage_sweep.h"

namespace varn::test {
namespace {

constexpr int kLines = 8;  // the title and seven lines of counts

std::string silicon() {
  std::ifstream in(std::string(VARN_SOURCE_DIR) + "/examples/SILICON.DAT", std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::size_t end = 0;
  for (int line = 0; line < kLines; ++line) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

SweepRun dbwsconvRun() { return {"dbwsconv", {}, {{"IN.DAT", silicon()}}, "IN.DAT\nOUT.RAW\n"}; }

// Cuts at the start, inside the title, at each line's start and inside its first count.
std::vector<std::size_t> lineCuts(const std::string& text) {
  std::vector<std::size_t> cuts{0, 5};
  for (std::size_t at = text.find('\n'); at + 1 < text.size(); at = text.find('\n', at + 1)) {
    cuts.push_back(at + 1);
    cuts.push_back(at + 6);
  }
  return cuts;
}

TEST(DbwsconvDamageTest, SoundConversionEndsSuccessfully) { expectSoundRun(dbwsconvRun(), "the sound conversion"); }

TEST(DbwsconvDamageTest, DamagedDataFile) {
  const SweepRun run = dbwsconvRun();
  sweepBinaryFile(run, "IN.DAT", lineCuts(run.files.at("IN.DAT")));
}

TEST(DbwsconvDamageTest, EndOfInputAtEveryByte) { sweepEndOfInput(dbwsconvRun()); }

TEST(DbwsconvDamageTest, ExtremeAnswers) { sweepExtremeAnswers(dbwsconvRun()); }

}  // namespace
}  // namespace varn::test
