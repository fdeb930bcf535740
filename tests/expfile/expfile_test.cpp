// Shared set-up of the experiment-file tests.
#include "expfile_test.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "expfile/command_line.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::test {

// cwd_ is declared after dir_, so the temporary directory exists before it becomes the working
// directory, and relative names such as "A.EXP" land in it.
ExpfileTest::ExpfileTest() : cwd_(dir_.path()) {
  // Dates in the banner and in version records come out in UTC.
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  // Starts with no arguments, only the program's own name.
  commandLine({});
}

void ExpfileTest::freshRun() {
  // The last arguments are set again after the reset, so each case runs with the same command
  // line.
  resetRunState();
  commandLine(arguments_);
}

void ExpfileTest::openDirect(int32_t unit, const std::string& name, bool readOnly) {
  // Records are 82 bytes: 80 characters then CR LF, as recordTextsOf checks.
  const int ios = units().open(
      unit, {name, FileStatus::Old, readOnly ? FileAction::Read : FileAction::ReadWrite, FileAccess::Direct, 82});
  // A failed open returns only from this helper, not from the test.
  ASSERT_EQ(ios, 0) << name;
}

std::vector<std::string> ExpfileTest::recordTextsOf(const std::string& name) const {
  const std::string bytes = dir_.read(name);
  std::vector<std::string> texts;
  // A size that is not a multiple of 82 fails the test, though the whole records before any
  // leftover bytes are still returned.
  EXPECT_EQ(bytes.size() % 82, 0u) << name;
  for (std::size_t at = 0; at + 82 <= bytes.size(); at += 82) {
    EXPECT_EQ(bytes.substr(at + 80, 2), "\r\n") << name << " record " << at / 82 + 1;
    texts.push_back(bytes.substr(at, 80));
  }
  return texts;
}

void ExpfileTest::commandLine(const std::vector<std::string>& args) {
  arguments_ = args;
  // argv[0] is a fixed program name; the arguments are kept in arguments_ so freshRun can set them
  // again.
  std::vector<const char*> argv{"expfile_tests"};
  for (const std::string& a : arguments_) argv.push_back(a.c_str());
  setCommandLine(static_cast<int>(argv.size()), argv.data());
}

std::string fixedKey(const std::string& key) {
  std::string out = key.substr(0, 12);
  // Longer keys are cut and shorter ones blank-padded, so "AB" gives "AB" and ten blanks.
  out.resize(12, ' ');
  return out;
}

// Giving each line the value "data " plus its key lets a test tell which line a record was copied
// from.
std::string atomDataValue(const std::string& key) { return "data " + key; }

void writeAtomDataFile(const TempDir& dir) {
  // Each element starts with a header line; its data lines follow, keyed Z, symbol and item.
  const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
      {" 1  H   hydrogen", {" 1  H       ", " 1  H_      ", " 1  H_2     ", " 1  H_3     ", " 1  H_XAB   "}},
      {" 6  C   carbon", {" 6  C       ", " 6  CV      ", " 6  C_      "}},
      {" 8  O   oxygen", {" 8  O       ", " 8  O_      ", " 8  O_XAB   "}},
      {"14 SI   silicon", {"14 SI       ", "14 SIV      ", "14 SI_      "}},
      {"26 FE   iron",
       {"26 FE       ", "26 FE+2     ", "26 FE_      ", "26 FE_56    ", "26 FE   M   ", "26 FE   N   ", "26 FE_XAB   ",
        "26 FE_XF1   ", "26 FE_XF2   ", "26 FE_SIZ   "}},
      {"27 CO   cobalt", {"27 CO       "}},
  };
  std::string text = "VARN atom data for tests\n";
  for (const auto& [header, keys] : groups) {
    text += header + "\n";
    // Each data line is its 12-character key followed at once by its value, e.g. " 8  O       data
    // 8  O       ".
    for (const std::string& key : keys) text += key + atomDataValue(key) + "\n";
  }
  std::filesystem::create_directories(dir.path() / "data");
  dir.write("data/atmdata.dat", text);
}

}  // namespace varn::test
