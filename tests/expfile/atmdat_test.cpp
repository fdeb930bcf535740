// Atom data look-up: atom type syntax, the keys looked up and the records written.
#include "expfile/atom_data.h"
#include "expfile/key_index.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/units.h"

namespace varn::test {
namespace {

// Each test gets VARN pointing at the temporary directory, with a data/atmdata.dat written there
// by writeAtomDataFile, so ATMDAT reads the small table of H, C, O, SI, FE and CO groups.
class AtomDataTest : public ExpfileTest {
 protected:
  // varn_ is a member, so the VARN setting lasts for the whole test; the data file is written in
  // the body, after dir_ and varn_ exist.
  AtomDataTest() : varn_("VARN", dir_.path().string()) { writeAtomDataFile(dir_); }

  // Runs ATMDAT on an empty experiment file and returns the records it wrote.
  std::vector<std::string> lookUp(const std::string& type, int32_t& ierr, std::string& sizval, std::string& out) {
    // Each call starts as a fresh run, so a case in a table does not see state left by the case
    // before it.
    freshRun();
    // The experiment file starts empty, so every record read back afterwards was written by this
    // ATMDAT call.
    dir_.write("A.EXP", "");
    openDirect(20, "A.EXP");
    ConsoleCapture console;
    ATMDAT(20, type, ierr, sizval);
    // The unit is closed with KEEP before recordTextsOf reads the file from disk.
    ISAMCL(20, "KEEP");
    out = console.out();
    return recordTextsOf("A.EXP");
  }

 private:
  ScopedEnv varn_;
};

// A record copied from the atom data line of a key.
std::string copied(const std::string& recordKey, const std::string& lineKey) {
  // For example copied(" AFAC  O    ", " 8  O       ") is the record keyed " AFAC  O    " whose
  // value is "data  8  O       ", the value writeAtomDataFile gave that line.
  return recordText(recordKey, atomDataValue(lineKey));
}

TEST_F(AtomDataTest, TypesGiveTheirScatteringRecords) {
  // Each case gives the type passed, the records expected in file order, the console text and
  // ierr. D and T are keyed under their own symbols but copy the hydrogen lines H, H_2 and H_3;
  // FE_99 and CO write only the element record and report no isotope data; NI, the badly formed
  // types and XX write nothing.
  struct Case {
    std::string type;
    std::vector<std::string> records;
    std::string output;
    int32_t ierr;
  };
  // Appends the four item records _XAB, _XF1, _XF2 and _SIZ for a symbol, each taking its value
  // from the matching line in present or left blank. For " O" with present {" 8  O_XAB   "}, "
  // AFAC  O_XAB" gets that line's value and the other three come out blank.
  const auto blankItems = [](const std::string& symbol, std::vector<std::string> records,
                             const std::vector<std::string>& present = {}) {
    for (const std::string item : {"_XAB", "_XF1", "_XF2", "_SIZ"}) {
      const std::string key = " AFAC " + symbol + item;
      bool found = false;
      for (const std::string& line : present)
        if (line.substr(5, 4) == item) {
          records.push_back(copied(key, line));
          found = true;
        }
      if (!found) records.push_back(recordText(key, ""));
    }
    return records;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"O", blankItems(" O", {copied(" AFAC  O    ", " 8  O       "), copied(" AFAC  O_   ", " 8  O_      ")},
                       {" 8  O_XAB   "}),
       "", 0},
      {"D", blankItems(" D", {copied(" AFAC  D    ", " 1  H       "), copied(" AFAC  D_   ", " 1  H_2     ")},
                       {" 1  H_XAB   "}),
       "", 0},
      {"T", blankItems(" T", {copied(" AFAC  T    ", " 1  H       "), copied(" AFAC  T_   ", " 1  H_3     ")},
                       {" 1  H_XAB   "}),
       "", 0},
      {"CV", blankItems(" C", {copied(" AFAC  CV   ", " 6  CV      "), copied(" AFAC  C_   ", " 6  C_      ")}), "", 0},
      {"SIV", blankItems("SI", {copied(" AFAC SIV   ", "14 SIV      "), copied(" AFAC SI_   ", "14 SI_      ")}), "",
       0},
      {"FE+2",
       blankItems("FE", {copied(" AFAC FE+2  ", "26 FE+2     "), copied(" AFAC FE_   ", "26 FE_      ")},
                  {"26 FE_XAB   ", "26 FE_XF1   ", "26 FE_XF2   ", "26 FE_SIZ   "}),
       "", 0},
      {"FE_56",
       blankItems("FE",
                  {copied(" AFAC FE    ", "26 FE       "), copied(" AFAC FE_56 ", "26 FE_56    "),
                   copied(" AFAC FE   M", "26 FE   M   "), copied(" AFAC FE   N", "26 FE   N   ")},
                  {"26 FE_XAB   ", "26 FE_XF1   ", "26 FE_XF2   ", "26 FE_SIZ   "}),
       "", 0},
      {"FE_99", {copied(" AFAC FE    ", "26 FE       ")}, " **** No neutron data available for isotope FE_99  ****\n",
       1},
      // The last group of the file ends at its end.
      {"CO", {copied(" AFAC CO    ", "27 CO       ")}, " **** No neutron data available for isotope CO_    ****\n", 1},
      {"NI", {}, " **** No X-ray scattering factors available for NI  ****\n", 1},
      {"FEV", {}, " **** Atom type FEV  improperly given ****\n", 1},
      {"OX", {}, " **** Atom type OX  improperly given ****\n", 1},
      {"1H", {}, " **** Atom type 1H  improperly given ****\n", 1},
      {"XX", {}, " **** Unknown element symbol XX ****\n", 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // ierr starts at -1, so a case expecting 0 shows that ATMDAT set it.
    int32_t ierr = -1;
    std::string sizval, out;
    EXPECT_EQ(lookUp(c.type, ierr, sizval, out), c.records);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(out, c.output);
  }
}

TEST_F(AtomDataTest, SizeValueIsTheFirstFiftyThreeCharacters) {
  int32_t ierr = -1;
  std::string sizval, out;
  lookUp("FE", ierr, sizval, out);
  std::string expected = atomDataValue("26 FE_SIZ   ");
  // atomDataValue gives "data 26 FE_SIZ   ", 17 characters, so 36 blanks are added to reach 53.
  expected.resize(53, ' ');
  EXPECT_EQ(sizval, expected);
}

// An unset VARN stops with a message and kExitFailure; a VARN naming a directory with no
// data/atmdata.dat stops with kExitRuntimeError, and standard error names the path looked for.
TEST_F(AtomDataTest, NoAtomDataFileStops) {
  struct Case {
    std::string name;
    std::optional<std::string> varn;
    std::string stopText;
    int status;
    std::string report;  // what standard error must name
  };
  const std::vector<Case> cases = {
      {"unset", std::nullopt, "ERROR - Environment variable VARN is undefined", kExitFailure, ""},
      {"no data file", dir_.file("elsewhere"), "", kExitRuntimeError, dir_.file("elsewhere") + "/data/atmdata.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This setting replaces the fixture's VARN for one case; std::nullopt is the unset case.
    ScopedEnv varn("VARN", c.varn);
    freshRun();
    dir_.write("A.EXP", "");
    openDirect(20, "A.EXP");
    ConsoleCapture console;
    int32_t ierr = 0;
    std::string sizval;
    // stopOf runs ATMDAT and hands back the stop it ended with, so the checks below can examine
    // its text and status.
    const auto stopped = stopOf([&] { ATMDAT(20, "O", ierr, sizval); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->text, c.stopText);
    EXPECT_EQ(stopped->status, c.status);
    // For the unset case report is empty, and find of an empty string returns 0, so that case puts
    // no demand on standard error.
    EXPECT_NE(console.err().find(c.report), std::string::npos) << console.err();
  }
}

// The key must equal the first 12 characters of a line: " 8  O_      neutron" does not match " 8
// O       ". The first matching line within the count wins, so "second" is never read.
TEST(AtomDataTable, LookUpMatchesWholeKeysAmongTheFirstLines) {
  const std::vector<std::string> table = {" 8  O_      neutron", " 8  O       xray", " 8  O       second"};
  std::string value = "old";
  // RECFND returns 0 when found and sets value to the text after the key, blank-padded to 68: here
  // "xray" and 64 blanks.
  EXPECT_EQ(RECFND(table, 3, " 8  O       ", value), 0);
  EXPECT_EQ(value, "xray" + std::string(64, ' '));
  // With a count of 1 only the first line is searched; it does not match, so RECFND returns 1 and
  // value becomes 68 blanks rather than keeping "old".
  EXPECT_EQ(RECFND(table, 1, " 8  O       ", value), 1);
  EXPECT_EQ(value, std::string(68, ' '));
}

}  // namespace
}  // namespace varn::test
