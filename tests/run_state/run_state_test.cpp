// A fresh run sees every registered piece of run state at its start value, whatever the run before
// left in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brendix/control_summary.h"
#include "brendix/reflection_files.h"
#include "brendix/table_pages.h"
#include "expfile/atom_data.h"
#include "expfile/command_line.h"
#include "expfile/experiment_name.h"
#include "expfile/key_index.h"
#include "expfile/listing_state.h"
#include "input/dialogue_state.h"
#include "keldran/profile_file.h"
#include "keldran/radial_distribution.h"
#include "keldran/text_export.h"
#include "morvite/instrument_file.h"
#include "morvite/peakfit/peak_refinement.h"
#include "morvite/rawdata/raw_data_file.h"
#include "morvite/rawdata/raw_file_open.h"
#include "morvite/rawdata/time_map.h"
#include "plot/background_functions.h"
#include "plot/plot_device.h"
#include "plot/profile_scaling.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/stop_of.h"
#include "support/temp_dir.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::test {
namespace {

// One registered piece: how a run leaves it changed, and whether it is at its start value.
struct Piece {
  std::string name;
  std::function<void()> dirty;
  std::function<bool()> atStart;
};

// The console output and standard error of a body that may stop the program.
std::string consoleOf(const std::string& input, const std::function<void()>& body) {
  ConsoleCapture console(input);
  stopOf(body);
  return console.out() + console.err();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One cycle of a peak refinement of a flat pattern with a Gaussian of the given intensity: the cycle line
// shows the Marquardt factor, raised when the chi-squared is worse than one left by an earlier cycle.
std::string refineOneCycle(float intensity) {
  std::vector<float> x(20), y(20, 10), w(20, 0.1f), yc(20);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = 19.5f + 0.05f * static_cast<float>(i);
  std::array<float, morvite::kBackgroundTerms> bkgcof{}, bkgesd{};
  std::vector<morvite::PeakValues> peak = {{20, intensity, 0.01f}}, pesd(1);
  const std::vector<morvite::PeakFlags> flags = {{'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'}};
  int32_t ierr = 0;
  return consoleOf("1\n", [&] {
    morvite::PKREFN("PXE ", 0, 0, 0, 0, 20, x, y, w, yc, 1, bkgcof, bkgesd, 'Y', 1, 1, peak, flags, pesd, ierr);
  });
}

void openFile(int32_t unit, const std::string& name, int32_t recordLength) {
  ASSERT_EQ(units().open(unit, {name, FileStatus::Old, FileAction::Read, FileAccess::Direct, recordLength}), 0) << name;
}

void commandLine(const std::vector<const char*>& argv) { setCommandLine(static_cast<int>(argv.size()), argv.data()); }

// The unit the atom data file is opened on, as the report of its failed open names it.
std::string atomDataOpenReport() {
  return consoleOf("", [] {
    int32_t ierr = 0;
    std::string sizval;
    ATMDAT(20, "O", ierr, sizval);
  });
}

// A Q power series of 40 terms (one more than is used, so it warns), 1 + Q^2 + 0..., at X of a histogram of
// the given type: what it prints and the background it gives.
std::pair<std::string, float> longPowerSeries(std::string_view htype, float X) {
  std::vector<float> coefficients(40, 0.0f);
  coefficients[0] = 1.0f;
  coefficients[1] = 1.0f;
  float bkg = -1.0f;
  const std::string console = consoleOf("", [&] {
    BKGFUN(htype, 1, 1000, 1, 0, 100, 4, static_cast<int32_t>(coefficients.size()), coefficients, X, bkg);
  });
  return {console, bkg};
}

class RunState : public FreshRunTest {
 protected:
  RunState() : cwd_(dir_.path()) {
    // Profile records: the first holds nothing, the second holds 3.0 in every word.
    dir_.write("ZERO.P01", std::string(keldran::kProfileRecordBytes, '\0'));
    dir_.write("FULL.P01", std::string(keldran::kProfileRecordBytes, '\x40'));
    dir_.write("ABC.EXP", std::string(82, ' '));
    dir_.write("ABC.R01", std::string(72, '\0'));
    dir_.write("INST.PRM", std::string(82, ' '));
    dir_.write("RAW.GSA", fixedText("Title", 80) + "\r\n" + fixedText("BANK 1 1 1 CONS 1 1", 80) + "\r\n");
    // VARN names a folder without atom data, so the data file's open always fails.
    ::setenv("VARN", dir_.path().c_str(), 1);
  }
  ~RunState() override { ::unsetenv("VARN"); }

  TempDir dir_;

 private:
  WorkingDirectory cwd_;
};

std::vector<Piece> pieces() {
  return {
      {"unit table", [] { openFile(30, "ABC.EXP", 82); }, [] { return !units().isOpen(30); }},
      {"dialogue",
       [] {
         INPLIN().position = 5;
         MACIO().macroName = "RECORDED";
       },
       [] { return INPLIN().position == 0 && trimmedLength(MACIO().macroName) == 0; }},
      {"command line",
       [] {
         commandLine({"program", "abc"});
       },
       [] { return commandArgumentCount() == 0; }},
      {"experiment name",
       [] {
         commandLine({"program", "abc"});
         std::string name, dir;
         int32_t lname = 0, ldir = 0, iflag = 0;
         EXPNAM("TEST", name, lname, dir, ldir, iflag);
       },
       [] { return experimentName().name.empty() && !experimentName().fromCommandLine; }},
      {"key index",
       [] {
         openFile(31, "ABC.EXP", 82);
         STARTISAM(31);
       },
       [] { return ISAMOP(31) == 0; }},
      {"listing", [] { listingState().pageLength = 20; }, [] { return listingState().pageLength == 60; }},
      {"atom data unit",
       [] {
         // Unit 11 taken: the data file's unit becomes 12.
         openFile(11, "ABC.EXP", 82);
         atomDataOpenReport();
       },
       [] { return contains(atomDataOpenReport(), "Unit 11,"); }},
      {"plot layer", [] { PLTDEV().windowId = 3; }, [] { return PLTDEV().windowId == 0; }},
      // A type letter without a Q of its own takes the last call's; a fresh run has Q 0 and warns again.
      {"background functions", [] { longPowerSeries("PXT ", 1000.0f); },
       [] {
         const auto [console, bkg] = longPowerSeries("PXX ", 1000.0f);
         return contains(console, "only the first 36 background terms") && bkg == 1.0f;
       }},
      {"profile scaling", [] { profilePlotState().cursorX = 2.0f; }, [] { return profilePlotState().cursorX == 0.0f; }},
      {"profile buffer",
       [] {
         openFile(40, "ZERO.P01", keldran::kProfileRecordBytes);
         keldran::RDPPNT(40, 1);
       },
       [] {
         units().close(40);
         openFile(40, "FULL.P01", keldran::kProfileRecordBytes);
         return keldran::RDPPNT(40, 1).observed != 0.0f;
       }},
      {"text export",
       [] {
         consoleOf("OUT\n", [] {
           const std::array<std::string, 3> titles{"", "", ""};
           keldran::ASCOUT(0, titles, "", "", {}, {}, {}, {});
         });
       },
       [] {
         // "," keeps the default name: none in a fresh run, so the name is asked again.
         return contains(consoleOf(",\nNEW\n",
                                   [] {
                                     const std::array<std::string, 3> titles{"", "", ""};
                                     keldran::ASCOUT(0, titles, "", "", {}, {}, {}, {});
                                   }),
                         "Output file name is: NEW.TXT");
       }},
      {"smoothing answers", [] { keldran::smoothingAnswers().residuals = 4.0f; },
       [] { return keldran::smoothingAnswers().residuals == 0.0f; }},
      {"reflection files",
       [] {
         openFile(20, "ABC.EXP", 82);
         brendix::ReflectionWords words;
         brendix::RDPREF(20, brendix::kRecordIdBase + 1, 0, words);
       },
       [] {
         // A histogram still taken for open would be read from its unit, closed with the run.
         units().closeAll();
         openFile(20, "ABC.EXP", 82);
         brendix::ReflectionWords words;
         return brendix::RDPREF(20, brendix::kRecordIdBase + 1, 0, words) == 0;
       }},
      {"control summary", [] { brendix::leastSquaresLimits().inverseSquareDMin = 1.0f; },
       [] { return brendix::leastSquaresLimits().inverseSquareDMin == 2500.0f; }},
      {"table layout", [] { brendix::tableEntry().itemCount = 5; },
       [] { return brendix::tableEntry().itemCount == 3; }},
      {"raw file name",
       [] {
         consoleOf("RAW.GSA\nY\n", [] {
           morvite::RawDataFile file;
           std::string name;
           int32_t istat = 0;
           morvite::OPNRAW(file, name, istat);
           morvite::closeRawFile(file);
         });
       },
       [] {
         return !contains(consoleOf("QUIT\n",
                                    [] {
                                      morvite::RawDataFile file;
                                      std::string name;
                                      int32_t istat = 0;
                                      morvite::OPNRAW(file, name, istat);
                                    }),
                          "Default filename:");
       }},
      {"instrument file name",
       [] {
         consoleOf("Y\n", [] {
           int32_t unit = 0;
           std::string name = "INST.PRM";
           morvite::OPNINST(unit, name, "the");
         });
       },
       [] {
         return !contains(consoleOf("QUIT\n",
                                    [] {
                                      int32_t unit = 0;
                                      std::string name;
                                      morvite::OPNINST(unit, name, "the");
                                    }),
                          "Default instrument file name:");
       }},
      {"time map", [] { morvite::timeMap().entryCount = 2; }, [] { return morvite::timeMap().entryCount == 0; }},
      // A refinement leaves its chi-squared behind: a worse fit after it raises the factor.
      {"peak refinement damping", [] { refineOneCycle(0); },
       [] { return contains(refineOneCycle(50), "MARQ=    1.010"); }},
  };
}

TEST_F(RunState, EveryPieceIsBackAtItsStartInAFreshRun) {
  for (const Piece& piece : pieces()) {
    resetRunState();
    piece.dirty();
    EXPECT_FALSE(piece.atStart()) << piece.name << ": the run left it as it was";
    resetRunState();
    piece.dirty();
    resetRunState();
    EXPECT_TRUE(piece.atStart()) << piece.name;
  }
}

TEST_F(RunState, EveryRegisteredPieceIsChecked) {
  std::set<std::string> checked;
  for (const Piece& piece : pieces()) checked.insert(piece.name);
  for (const std::string& name : registeredRunStates()) EXPECT_TRUE(checked.contains(name)) << name;
}

}  // namespace
}  // namespace varn::test
