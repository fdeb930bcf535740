// KELDRAN under the damage sweeps: its experiment and profile files damaged under a session that
// uses every command, the session cut at every byte, extreme answers at every question.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "damage/damage_sweep.h"
#include "support/program_session.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

constexpr std::size_t kProfileBytes = 3 * 512;  // three records, 42 points

std::string example(const std::string& name) {
  std::ifstream in(std::string(VARN_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The rock-salt example with profiles of 42 points; every command, the error analysis and the
// radial distributions, the second histogram with every option switched, then X.
SweepRun keldranRun() {
  std::string experiment = example("NACL.EXP");
  for (const std::string h : {"1", "2"}) {
    experiment = replaced(experiment, "HST  " + h + " CHANS                          4001",
                          "HST  " + h + " CHANS                            42");
  }
  return {"keldran",
          {"NACL"},
          {{"NACL.EXP", experiment},
           {"NACL.P01", example("NACL.P01").substr(0, kProfileBytes)},
           {"NACL.P02", example("NACL.P02").substr(0, kProfileBytes)}},
          "Z\nB\nL\nH 1\nD M\nP\n\nY\n\n\n/\nA\nFZOUT\nR\nY\n10\n10\n10\n10\n10\n\n\n"
          "N\nB\nT\nW\nI\nE\nO\nS\nV\n1 2\n0\nP\n\n\nX\n"};
}

TEST(KeldranDamageTest, SoundSessionEndsSuccessfully) { expectSoundRun(keldranRun(), "the sound session"); }

TEST(KeldranDamageTest, DamagedExperimentFile) { sweepRecordFile(keldranRun(), "NACL.EXP"); }

TEST(KeldranDamageTest, DamagedProfileFiles) {
  for (const std::string name : {"NACL.P01", "NACL.P02"})
    sweepBinaryFile(keldranRun(), name, {0, 1, 511, 512, 700, 1535});
}

// Each word of the first point (code, position, observed, calculated, factor, subtracted part,
// weight, spare, packed pair) set to values beyond every range.
TEST(KeldranDamageTest, ExtremeProfileWords) {
  const SweepRun run = keldranRun();
  const std::string sound = run.files.at("NACL.P01");
  const float kFloat = std::numeric_limits<float>::infinity();
  const uint32_t values[] = {std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN()),
                             std::bit_cast<uint32_t>(-kFloat), std::bit_cast<uint32_t>(3.0e38f), 0x80000000u,
                             0x7fffffffu};
  for (int word = 0; word < 9; ++word) {
    for (const uint32_t value : values) {
      std::string bytes = sound;
      for (int b = 0; b < 4; ++b) bytes[4 * word + b] = static_cast<char>(value >> (8 * b));
      expectSoundRun(withFile(run, "NACL.P01", bytes),
                     "NACL.P01 word " + std::to_string(word + 1) + " set to " + std::to_string(value));
    }
  }
}

// An answered file name may point out of the run's folder ("../", or "/" as an extreme answer
// does): free, the program writes there; confined as the sweeps run it, the file fails to open and
// nothing appears outside.
TEST(KeldranDamageTest, ExportNameOutsideTheFolder) {
  struct Case {
    bool confined;
    bool written;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    TempDir outer;
    const std::filesystem::path folder = outer.path() / "run";
    std::filesystem::create_directory(folder);
    SweepRun run = keldranRun();
    for (const auto& [name, bytes] : run.files) std::ofstream(folder / name, std::ios::binary) << bytes;
    ProgramSession session(run.program, run.args, folder.string(), c.confined);
    session.send(replaced(run.answers, "FZOUT", "../ESC"));
    const ProgramResult result = session.finish(60);
    const std::string shown = "confined " + std::to_string(c.confined) + "\n" + result.out + result.err;
    EXPECT_EQ(std::filesystem::exists(outer.path() / "ESC.TXT"), c.written) << shown;
    EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << shown;
    EXPECT_EQ(result.status != 0, c.confined) << shown;
    // Refused by Landlock, or by the read-only mount that stands in for it where the kernel has none.
    const bool refused = shown.find("OPEN failed: Permission denied") != std::string::npos ||
                         shown.find("OPEN failed: Read-only file system") != std::string::npos;
    EXPECT_EQ(refused, c.confined) << shown;
  }
}

TEST(KeldranDamageTest, EndOfInputAtEveryByte) { sweepEndOfInput(keldranRun()); }

TEST(KeldranDamageTest, ExtremeAnswers) { sweepExtremeAnswers(keldranRun()); }

}  // namespace
}  // namespace varn::test
