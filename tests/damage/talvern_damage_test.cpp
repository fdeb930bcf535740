// TALVERN under the damage sweeps: its experiment and run files damaged under a session that uses
// every command, the session cut at every byte, extreme answers at every question.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "damage/damage_sweep.h"

namespace varn::test {
namespace {

std::string example(const std::string& name) {
  std::ifstream in(std::string(VARN_SOURCE_DIR) + "/examples/talvern/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Four runs of the heating series: list, select, plot, table, update, X values, next and previous.
SweepRun talvernRun() {
  SweepRun run{"talvern",
               {"SEQDEMO"},
               {{"SEQDEMO.EXP", example("SEQDEMO.EXP")}},
               "Z\nB\nL\nS\n2\nP\n\nA\nFZTABLE\nU\nR\n/\nTEMP\nN\nM\nP\n\nX\n"};
  for (const std::string suffix : {"", "_1", "_2", "_3"}) {
    run.files["SEQDEMO" + suffix + ".PVE"] = example("SEQDEMO" + suffix + ".PVE");
  }
  return run;
}

// Cuts at the start, inside the title, at each record's start and inside its value fields.
std::vector<std::size_t> lineCuts(const std::string& text) {
  std::vector<std::size_t> cuts{0, 5};
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    cuts.push_back(at + 1);
    cuts.push_back(at + 25);
  }
  return cuts;
}

TEST(TalvernDamageTest, SoundSessionEndsSuccessfully) { expectSoundRun(talvernRun(), "the sound session"); }

TEST(TalvernDamageTest, DamagedExperimentFile) { sweepRecordFile(talvernRun(), "SEQDEMO.EXP"); }

TEST(TalvernDamageTest, DamagedRunFiles) {
  const SweepRun run = talvernRun();
  for (const std::string name : {"SEQDEMO.PVE", "SEQDEMO_2.PVE"})
    sweepBinaryFile(run, name, lineCuts(run.files.at(name)));
}

TEST(TalvernDamageTest, EndOfInputAtEveryByte) { sweepEndOfInput(talvernRun()); }

TEST(TalvernDamageTest, ExtremeAnswers) { sweepExtremeAnswers(talvernRun()); }

}  // namespace
}  // namespace varn::test
