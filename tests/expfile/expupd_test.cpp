// Version conversion: each step on a small file, whole files of versions 0, 3 and 5, and the refusals.
#include <algorithm>
#include <map>
#include <optional>

#include "expfile/expupd.h"
#include "expfile/expupd_support.h"
#include "expfile/key_index.h"
#include "expfile/startup.h"
#include "expfile_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/units.h"

namespace varn::test {
namespace {

// A deleted record: twelve tildes for the key and a blank value.
const std::string kDeleted = recordText("~~~~~~~~~~~~", "");
const std::string kDefaultOrientation = "   1.00000   1.00000   0.00000   0.00000   1.00000   NN    0";

// A value of dots with 4-character fields placed at their columns.
std::string fieldsAt(const std::map<std::size_t, std::string>& fields, std::size_t length) {
  std::string value(length, '.');
  for (const auto& [column, text] : fields) value.replace(column - 1, text.size(), text);
  return value;
}

class ConversionTest : public ExpfileTest {
 protected:
  // Runs one step on the file, then gives the file's records.
  std::vector<std::string> runStep(const ExpFixture& file, void (*step)(int32_t, const ConversionTables&)) {
    file.write("C.EXP");
    openDirect(20, "C.EXP");
    ConsoleCapture console;
    step(20, readConversionTables(20));
    // The file is closed with KEEP before its records are read back; the console output is kept in
    // stepOutput_.
    ISAMCL(20, "KEEP");
    stepOutput_ = console.out();
    return recordTextsOf("C.EXP");
  }

  // Opens the file for writing as a program that converts does; returns the console output.
  std::string openShared(const ExpFixture& file, ExpLayout layout = ExpLayout::Direct) {
    file.write("C.EXP", layout);
    ConsoleCapture console;
    int32_t unit = 0, ios = -1;
    // OPNEXP picks the unit itself and converts an old-version file while opening it; ios must
    // come back 0.
    OPNEXP("SHARED", "C.EXP", unit, ios);
    EXPECT_EQ(ios, 0);
    ISAMCL(unit, "KEEP");
    return console.out();
  }

  static std::vector<std::string> texts(const ExpFixture& file) { return file.recordTexts(); }

  std::string stepOutput_;
};

// BAKGD1's three coefficients and BAKGD2's are repacked, four to BAKGD1 and the rest to BAKGD2, up
// to the count of terms, and the fields after the coefficients go to a new BAKGD record. Histogram
// 1 has 5 terms, so 1.5, -2.25, 0.125 and 4.0 fill BAKGD1, 5.0 goes to BAKGD2 and 6.0 is dropped.
TEST_F(ConversionTest, BackgroundGainsItsFunctionRecord) {
  const ExpFixture file = ExpFixture()
                              .histograms({"PXC ", "SXC ", "PNT ", "PNT "})
                              .record("HST  1BAKGD1", "   0.150000E+01  -0.225000E+01   0.125000E+00  5  Y    3    N")
                              .record("HST  1BAKGD2", "     0.4000E+01     0.5000E+01     0.6000E+01")
                              .record("HST  2BAKGD1", "single crystal records stay")
                              .record("HST  4BAKGD1", "   0.100000E+01   0.200000E+01   0.300000E+01  8  N    0    N");
  std::vector<std::string> expected = texts(file);
  expected[4] = recordText("HST  1BAKGD1", "   0.150000E+01  -0.225000E+01   0.125000E+00   0.400000E+01");
  expected[5] = recordText("HST  1BAKGD2", "   0.500000E+01");
  // Histogram 4 declares 8 terms but holds 3, so the missing five are written as zeros; histogram
  // 2 is single crystal and its record is left as it was.
  expected[7] = recordText("HST  4BAKGD1", "   0.100000E+01   0.200000E+01   0.300000E+01   0.000000E+00");
  // New records go after the existing ones, in histogram order.
  expected.push_back(recordText("HST  1BAKGD ", "    1    5    Y    3    N"));
  expected.push_back(recordText("HST  4BAKGD ", "    1    8    N    0    N"));
  expected.push_back(recordText("HST  4BAKGD2", "   0.000000E+00   0.000000E+00   0.000000E+00   0.000000E+00"));
  EXPECT_EQ(runStep(file, updateBackground), expected);
}

TEST_F(ConversionTest, PowderExtinctionGoesToEveryActivePhase) {
  // Phases with flags 1 and 2 get records; flags 0 and -1 do not. Histograms 1 and 3 are powder;
  // histogram 2 (SXC) gets none.
  const ExpFixture file =
      ExpFixture().histograms({"PXC ", "SXC ", "PNT "}).phases({1, 0, 2, -1}).record("HST  1EXTPOW", "   0.50000");
  std::vector<std::string> expected = texts(file);
  // The last record is taken off so the new ones can be pushed, and is put back by the rotate
  // below.
  expected.pop_back();
  // Histogram 1's old value goes to both phases; histogram 3 had no EXTPOW record, so its records
  // are blank. Records run histogram by histogram, phase within.
  for (const std::string value : {"   0.50000", ""}) {
    const std::string h = value.empty() ? " 3" : " 1";
    expected.push_back(recordText("HAP1" + h + "EXTPOW", value));
    expected.push_back(recordText("HAP3" + h + "EXTPOW", value));
  }
  expected.push_back(texts(file).back());
  // The end record stays where it was; the new records come after it.
  std::rotate(expected.end() - 5, expected.end() - 1, expected.end());
  EXPECT_EQ(runStep(file, updateExtinction), expected);
}

// " 12 " at column 3 becomes "0 12", "     3" becomes "  0  3" and "  7 " becomes "0  7"; " 0 0",
// "1 -3", "a 12", "1  5", a blank field and the HOLDB and LNCX records are left as they were.
TEST_F(ConversionTest, ConstraintNumbersAreRightAligned) {
  const ExpFixture file =
      ExpFixture()
          .record("LNCN   1    ", fieldsAt({{3, " 12 "}, {19, " 0 0"}, {35, "1 -3"}, {51, "a 12"}}, 60))
          .record("LNCN   2    ", "     3")
          .record("LEQV HOLD  1", fieldsAt({{3, " 12 "}, {11, "  7 "}, {19, "1  5"}, {27, "    "}}, 30))
          .record("LEQV HOLDB 1", "   12")
          .record("LNCX   1    ", "   12");
  std::vector<std::string> expected = texts(file);
  expected[2] = recordText("LNCN   1    ", fieldsAt({{3, "0 12"}, {19, " 0 0"}, {35, "1 -3"}, {51, "a 12"}}, 60));
  expected[3] = recordText("LNCN   2    ", "  0  3");
  expected[4] = recordText("LEQV HOLD  1", fieldsAt({{3, "0 12"}, {11, "0  7"}, {19, "1  5"}, {27, "    "}}, 30));
  // updateConstraints takes only the unit, so a lambda with no captures adapts it to the step's
  // function-pointer type.
  EXPECT_EQ(runStep(file, [](int32_t unit, const ConversionTables&) { updateConstraints(unit); }), expected);
}

TEST_F(ConversionTest, VersionFiveMovesPhaseFractionsOrientationAndInstrumentRecords) {
  // The PREFOR value is built from marked runs so PREFO1 shows where each went: the A and B runs
  // are kept with 1.00000 placed between them, the C and F runs are dropped, and three blanks, D
  // and N come before the E run.
  const std::string orientation = "AAAAAAAAAA" + std::string(30, 'B') + "CCCCDEEEEEFFFF";
  const ExpFixture file = ExpFixture()
                              .version(5)
                              .histograms({"PXC ", "SXC "})
                              .phases({1, -1})
                              .record("HAP1 1SCALE ", "  1.0")
                              .record("HAP2 1SCALE ", "  2.0")
                              .record("HAP1 2SCALE1", "  3.0")
                              .record("HAP1 1PREFOR", orientation)
                              .record("LEQV PRFO123", "prfo")
                              .record("LEQV SCAL2  ", "other")
                              .record("LEQV SCAL1AB", "one")
                              .record("LEQV SCAL 12", "blank")
                              .record("INST  ABCDEF", "first")
                              .record("INST  X     ", "second");
  std::vector<std::string> expected = texts(file);
  expected[0] = recordText("     VERSION", "    6");
  // Records 5 to 14, every record the test added, are deleted in place; their replacements are
  // appended after them.
  for (std::size_t i = 5; i <= 14; ++i) expected[i] = kDeleted;
  // SCALE becomes PHSFR, the single-crystal SCALE1 becomes ELMFR1, PRFO becomes POR1, SCAL1 and
  // SCAL with a blank become PHSFR, and INST keys gain a 1 before the name; histogram 2 also gets
  // an INST record and phase 1 a NAXIS record.
  expected.insert(
      expected.end(),
      {recordText("HAP1 1PHSFR ", "  1.0"), recordText("HAP2 1PHSFR ", "  2.0"), recordText("HAP1 2ELMFR1", "  3.0"),
       recordText("HST  2  INST", "    1"),
       recordText("HAP1 1PREFO1", "AAAAAAAAAA   1.00000" + std::string(30, 'B') + "   DNEEEEE"),
       recordText("HAP1 1NAXIS ", "    1"), recordText("LEQV POR1123", "prfo"), recordText("LEQV PHSFR12", "blank"),
       recordText("LEQV PHSFRAB", "one"), recordText("INST 1ABCDEF", "first"), recordText("INST 1X     ", "second")});
  const std::string out = openShared(file);
  EXPECT_EQ(recordTextsOf("C.EXP"), expected);
  // LEQV SCAL2 has no new form: it is reported and deleted.
  EXPECT_EQ(out, " ***** Record: \n" + recordText("LEQV SCAL2  ", "other") +
                     "\n deleted *****\nThe EXP file was converted to version 6\n");
  // The file as it was before conversion is kept as C.O01.
  EXPECT_EQ(dir_.read("C.O01"), file.bytes());
}

TEST_F(ConversionTest, VersionThreeFile) {
  const ExpFixture file = ExpFixture()
                              .version(3)
                              .endValue("  Last EXP file record")
                              .histograms({"PNT "})
                              .phases({1})
                              .record("LNCN   1    ", "   12")
                              .record("HAP1 1SCALE ", "  1.0");
  std::vector<std::string> expected = texts(file);
  expected[0] = recordText("     VERSION", "    6");
  // The LNCN value "   12" becomes "  0 12", the SCALE record is deleted and the end record's text
  // is replaced.
  expected[5] = recordText("LNCN   1    ", "  0 12");
  expected[6] = kDeleted;
  expected[7] = recordText("ZZZZZZZZZZZZ", "  Last record in the file");
  // With no PREFOR record to move, PREFO1 gets kDefaultOrientation.
  expected.insert(expected.end(), {recordText("HAP1 1PHSFR ", "  1.0"), recordText("HAP1 1PREFO1", kDefaultOrientation),
                                   recordText("HAP1 1NAXIS ", "    1")});
  EXPECT_EQ(openShared(file), "The EXP file was converted to version 6\n");
  EXPECT_EQ(recordTextsOf("C.EXP"), expected);
}

TEST_F(ConversionTest, VersionZeroFileGetsItsAtomData) {
  writeAtomDataFile(dir_);
  // VARN points at the directory with the test atom data, which a version 0 file needs.
  ScopedEnv varn("VARN", dir_.path().string());
  // Each ATYP value has the type in its first 10 characters and 40 more before the 18-character
  // tail; conversion keeps the type blank-padded to 14 and then the tail, so 68 characters become
  // 32.
  const std::string atomTail = std::string(18, 'T');
  const ExpFixture file = ExpFixture()
                              .noVersion()
                              .record(" EXPR  NATYP", "    2")
                              .record(" EXPR ATYP 1", "O         " + std::string(40, 'x') + atomTail)
                              .record(" EXPR ATYP 3", "FE+2      " + std::string(40, 'y') + atomTail)
                              .record(" EXPR FFAC1A", "old form factor")
                              .record(" EXPR FFAC2B", "old form factor")
                              .histograms({"PXC "})
                              .phases({1})
                              .record("HST  1BAKGD1", "   0.100000E+01   0.200000E+01   0.300000E+01  3  Y    1    N")
                              .record("HST  1EXTPOW", "   0.25000");
  std::vector<std::string> expected = texts(file);
  expected[2] = recordText(" EXPR ATYP 1", "O" + std::string(13, ' ') + atomTail);
  expected[3] = recordText(" EXPR ATYP 3", "FE+2" + std::string(10, ' ') + atomTail);
  // The two FFAC records are deleted.
  expected[4] = expected[5] = kDeleted;
  expected[9] = recordText("HST  1BAKGD1", "   0.100000E+01   0.200000E+01   0.300000E+01   0.000000E+00");
  expected[11] = recordText("ZZZZZZZZZZZZ", "  Last record in the file");
  const auto data = [](const std::string& key, const std::string& line) {
    return recordText(key, atomDataValue(line));
  };
  // The atom data records match what ATMDAT writes for O and FE+2: the type, its "_" record and
  // the four items, blank where the data file has no line. The background record, the extinction
  // record for phase 1 and, last, a VERSION record (the file had none) follow.
  expected.insert(
      expected.end(),
      {data(" AFAC  O    ", " 8  O       "), data(" AFAC  O_   ", " 8  O_      "), data(" AFAC  O_XAB", " 8  O_XAB   "),
       recordText(" AFAC  O_XF1", ""), recordText(" AFAC  O_XF2", ""), recordText(" AFAC  O_SIZ", ""),
       data(" AFAC FE+2  ", "26 FE+2     "), data(" AFAC FE_   ", "26 FE_      "), data(" AFAC FE_XAB", "26 FE_XAB   "),
       data(" AFAC FE_XF1", "26 FE_XF1   "), data(" AFAC FE_XF2", "26 FE_XF2   "), data(" AFAC FE_SIZ", "26 FE_SIZ   "),
       recordText("HST  1BAKGD ", "    1    3    Y    1    N"), recordText("HAP1 1EXTPOW", "   0.25000"),
       recordText("HAP1 1PREFO1", kDefaultOrientation), recordText("HAP1 1NAXIS ", "    1"),
       recordText("     VERSION", "    6")});
  EXPECT_EQ(openShared(file), "The EXP file was converted to version 6\n");
  EXPECT_EQ(recordTextsOf("C.EXP"), expected);
}

// Each refusal stops with the same text and status, prints the same first line and then its own
// reason, and leaves the file unchanged with no backup.
TEST_F(ConversionTest, FileThatCannotBeConvertedIsLeftAlone) {
  struct Case {
    std::string name;
    ExpFixture file;
    std::optional<std::string> varn;
    std::string reason;
  };
  // v0 is copied into the cases that need a file without a version record.
  const ExpFixture v0 = ExpFixture().noVersion();
  // Only the background case sets VARN; the atom-type case fails because it is unset.
  const std::vector<Case> cases = {
      {"count of histograms", ExpFixture().version(4).record(" EXPR  NHST", "  abc"), std::nullopt,
       " The number of histograms does not read:   abc"},
      {"too many background terms",
       ExpFixture(v0).histograms({"PXC "}).record("HST  1BAKGD1",
                                                  "   0.100000E+01   0.200000E+01   0.300000E+01  9  Y    1    N"),
       dir_.path().string(), " Histogram 1 has more than 8 background terms"},
      {"no installation directory", ExpFixture(v0).record(" EXPR  NATYP", "    1").record(" EXPR ATYP 1", "O"),
       std::nullopt, " Environment variable VARN is undefined (atom data are needed)"},
      {"phase flags", ExpFixture().version(5).record(" EXPR NPHAS ", "    1    x"), std::nullopt,
       " The phase flags do not read:     1    x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshRun();
    ScopedEnv varn("VARN", c.varn);
    c.file.write("C.EXP");
    ConsoleCapture console;
    // The lambda needs no captures; unit and ios are its own.
    const auto stopped = stopOf([] {
      int32_t unit = 0, ios = 0;
      OPNEXP("SHARED", "C.EXP", unit, ios);
    });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->text, "Program terminated in EXPUPD");
    EXPECT_EQ(stopped->status, kExitFailure);
    const std::string out = console.out();
    EXPECT_EQ(out.substr(0, out.find('\n') + 1),
              " *** ERROR - The EXP file cannot be converted to the current version ***\n");
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
    // The file's bytes match what was written, so a refused file is left exactly as it was.
    EXPECT_EQ(dir_.read("C.EXP"), c.file.bytes());
    EXPECT_FALSE(fileExists("C.O01"));
  }
}

}  // namespace
}  // namespace varn::test
