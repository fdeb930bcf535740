// goniocalc under the damage sweeps: its example session cut at every byte and extreme answers at
// every question (it reads no files).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "damage/damage_sweep.h"

namespace varn::test {
namespace {

SweepRun goniocalcRun() {
  std::ifstream in(std::string(VARN_SOURCE_DIR) + "/examples/goniocalc-answers.txt", std::ios::binary);
  return {"goniocalc", {}, {}, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

TEST(GoniocalcDamageTest, SoundSessionEndsSuccessfully) { expectSoundRun(goniocalcRun(), "the sound session"); }

TEST(GoniocalcDamageTest, EndOfInputAtEveryByte) { sweepEndOfInput(goniocalcRun()); }

TEST(GoniocalcDamageTest, ExtremeAnswers) { sweepExtremeAnswers(goniocalcRun()); }

}  // namespace
}  // namespace varn::test
