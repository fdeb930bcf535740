// MORVITE under the damage sweeps: its raw data and instrument files damaged under a session that
// uses every command, the raw data in each of its three physical forms, the session cut at every
// byte, extreme answers at every question.
#include <gtest/gtest.h>

#include "damage/damage_sweep.h"
#include "support/exp_fixture.h"

namespace varn::test {
namespace {

// Time of flight: bank 1 of twenty points (one with two counters), bank 2 of five.
std::string timeOfFlight(ExpLayout layout) {
  return expFileBytes({"Test time of flight", "Instrument parameter      TOF.PRM", "# bank 1 follows",
                       "BANK 1 20 2 CONS 1000 10 0 0 STD",
                       " 1   100 2   800 1   300 1   200 1   100 1   120 1   180 1   900 1  2400 1   700",
                       " 1   300 1   150 1   110 1   100 1   105 1   130 1   600 1  1800 1   500 1   140",
                       "BANK 2 5 1 CONS 2000 20 0 0 STD", " 1    50 1    60 1    70 1    65 1    55"},
                      layout);
}

std::string timeOfFlightInstrument() {
  return expFileBytes({
      recordText("INS   HTYPE ", "  PNT"),
      recordText("INS   BANK  ", "    2"),
      recordText("INS  1 ICONS", "    5000.0      -1.0       2.0"),
      recordText("INS  1BNKPAR", "    1.5000     150.0"),
      recordText("INS  1BNKNAM", " Back"),
      recordText("INS  1I ITYP", "    0       500     20000"),
      recordText("INS  2 ICONS", "    2500.0"),
      recordText("INS  2BNKPAR", "    1.5000      90.0"),
      recordText("ZZZZZZZZZZZZ", "  Last record"),
  });
}

// An X-ray scan of ten points; instrument set 2 has no constants.
std::string xrayScan(ExpLayout layout) {
  return expFileBytes({"Test X-ray scan", "Instrument parameter      XRAY.PRM", "BANK 1 10 1 CONS 1000 5 0 0 STD",
                       " 1    10 1    20 1    30 1    40 1   400 1   900 1   300 1    50 1    30 1    20"},
                      layout);
}

std::string xrayInstrument() {
  return expFileBytes({
      recordText("INS   HTYPE ", "  PXC"),
      recordText("INS   BANK  ", "    2"),
      recordText("INS  1 ICONS", "    1.5405    1.5443       0.0              0.5    0       0.5"),
  });
}

// Every command on bank 1 of the time-of-flight file (toggles, compression, listing, both axes,
// scale ranges, plots asking their range and scaling, text output, the peak fit's help, background,
// listing and plot, help), bank 2, then the X-ray file through F, then X.
SweepRun morviteRun(ExpLayout rawLayout = ExpLayout::Direct) {
  return {"morvite",
          {},
          {{"TOF.RAW", timeOfFlight(rawLayout)},
           {"TOF.PRM", timeOfFlightInstrument()},
           {"XRAY.RAW", xrayScan(rawLayout)},
           {"XRAY.PRM", xrayInstrument()}},
          "Z\nB\nTOF.RAW\n\n\n1\nC\nE\nI\nS\nK 3\nL\nP\n0 0\nA\n\nT\nV\n0.3 2\n0\nP\n0 0\nA\n\nO\nFZOUT.TXT\n"
          "R\n?\nB\n2\nY\nL\nP\n0 0\nA\n\nX\n?\n"
          "B\n2\nK 1\nP\n0 0\nA\n\nF\nXRAY.RAW\n\n\n1\n1\nP\n0 0\nA\n\nX\n"};
}

// Cuts at the start, inside the title, at each record's start and inside its values.
std::vector<std::size_t> recordCuts(const std::string& bytes, std::size_t recordBytes) {
  std::vector<std::size_t> cuts{0, 5};
  for (std::size_t at = recordBytes; at < bytes.size(); at += recordBytes) {
    cuts.push_back(at);
    cuts.push_back(at + 13);
  }
  return cuts;
}

TEST(MorviteDamageTest, SoundSessionEndsSuccessfully) {
  for (const ExpLayout layout : {ExpLayout::Direct, ExpLayout::UnixDirect, ExpLayout::TextLines}) {
    expectSoundRun(morviteRun(layout), "the sound session, layout " + std::to_string(static_cast<int>(layout)));
  }
}

TEST(MorviteDamageTest, DamagedRawDataFile) { sweepRecordFile(morviteRun(), "TOF.RAW"); }

TEST(MorviteDamageTest, DamagedInstrumentFiles) {
  const SweepRun run = morviteRun();
  sweepRecordFile(run, "TOF.PRM");
  sweepRecordFile(run, "XRAY.PRM");
}

// The raw data without line ends and as text lines, damaged byte-wise.
TEST(MorviteDamageTest, DamagedRawDataInTheOtherForms) {
  const SweepRun bare = morviteRun(ExpLayout::UnixDirect);
  sweepBinaryFile(bare, "TOF.RAW", recordCuts(bare.files.at("TOF.RAW"), 80));
  const SweepRun lines = morviteRun(ExpLayout::TextLines);
  sweepBinaryFile(lines, "XRAY.RAW", {0, 5, 16, 40, 50, 80, 90});
}

TEST(MorviteDamageTest, EndOfInputAtEveryByte) { sweepEndOfInput(morviteRun()); }

TEST(MorviteDamageTest, ExtremeAnswers) { sweepExtremeAnswers(morviteRun()); }

}  // namespace
}  // namespace varn::test
