// BRENDIX under the damage sweeps: its experiment and reflection files damaged under the powder and
// the single-crystal sessions, the sessions cut at every byte, extreme answers at every question.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "damage/damage_sweep.h"

namespace varn::test {
namespace {

constexpr int kReflections = 12;

std::string example(const std::string& name) {
  std::ifstream in(std::string(VARN_SOURCE_DIR) + "/examples/brendix/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fluorite example with each reflection file cut to its first reflections and the counts to match.
std::map<std::string, std::string> fluoriteFiles() {
  const struct {
    const char* extension;
    const char* countKey;
    std::size_t recordBytes;
  } histograms[] = {{"R01", "HST  1 NREF ", 72},
                    {"R02", "HST  2 NREF ", 72},
                    {"S03", "HST  3 NREF ", 144},
                    {"M04", "HST  4 NREFM", 88}};
  std::string experiment = example("FLUORITE.EXP");
  std::map<std::string, std::string> files;
  for (const auto& h : histograms) {
    files[std::string("FZ.") + h.extension] =
        example(std::string("FLUORITE.") + h.extension).substr(0, kReflections * h.recordBytes);
    experiment.replace(experiment.find(h.countKey) + 12, 5, "   " + std::to_string(kReflections));
  }
  files["FZ.EXP"] = experiment;
  return files;
}

// The experiment file may gain the record length of a histogram that had none: it is written.
SweepRun brendixRun(const std::string& answersFile) {
  return {"brendix", {"FZ"}, fluoriteFiles(), example(answersFile), {"FZ.EXP"}};
}

SweepRun powderRun() { return brendixRun("powder-answers.txt"); }
SweepRun crystalRun() { return brendixRun("crystal-answers.txt"); }

// Cuts at the start, inside the first word, at each record's start and inside its indices.
std::vector<std::size_t> recordCuts(const std::string& bytes, std::size_t recordBytes) {
  std::vector<std::size_t> cuts{0, 3};
  for (std::size_t at = recordBytes; at < bytes.size(); at += recordBytes) {
    cuts.push_back(at);
    cuts.push_back(at + 6);
  }
  return cuts;
}

TEST(BrendixDamageTest, SoundSessionsEndSuccessfully) {
  expectSoundRun(powderRun(), "the sound powder session");
  expectSoundRun(crystalRun(), "the sound single-crystal session");
}

TEST(BrendixDamageTest, DamagedExperimentFile) {
  sweepRecordFile(powderRun(), "FZ.EXP");
  sweepRecordFile(crystalRun(), "FZ.EXP");
}

TEST(BrendixDamageTest, DamagedReflectionFiles) {
  const SweepRun powder = powderRun();
  sweepBinaryFile(powder, "FZ.R01", recordCuts(powder.files.at("FZ.R01"), 72));
  const SweepRun crystal = crystalRun();
  sweepBinaryFile(crystal, "FZ.S03", recordCuts(crystal.files.at("FZ.S03"), 144));
  sweepBinaryFile(crystal, "FZ.M04", recordCuts(crystal.files.at("FZ.M04"), 88));
}

TEST(BrendixDamageTest, EndOfInputAtEveryByte) {
  sweepEndOfInput(powderRun());
  sweepEndOfInput(crystalRun());
}

TEST(BrendixDamageTest, ExtremeAnswers) {
  sweepExtremeAnswers(powderRun());
  sweepExtremeAnswers(crystalRun());
}

}  // namespace
}  // namespace varn::test
