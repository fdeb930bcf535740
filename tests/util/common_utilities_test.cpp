// Degree trigonometry, free units, the I/O failure report and program stops.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdint>

#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/stop_of.h"
#include "support/temp_dir.h"
#include "util/degree_trig.h"
#include "util/field_format.h"
#include "util/freeun.h"
#include "util/iofail.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {
namespace {

using FreeUnit = test::FreshRunTest;
using IoFailure = test::FreshRunTest;
using ProgramEnd = test::FreshRunTest;

// Pins the exact bits of kRadiansPerDegree, so any change to the conversion factor fails here
// before the per-angle checks run.
TEST(DegreeTrig, SingleFactorMultipliedInDouble) {
  EXPECT_EQ(std::bit_cast<uint32_t>(kRadiansPerDegree), 0x3C8EFA35u);
  struct Case {
    float (*fn)(float);
    float degrees;
    float expected;
  };
  const Case cases[] = {
      {COSD, 60.0f, 0.5f}, {SIND, 30.0f, 0.5f}, {SIND, 0.0f, 0.0f}, {COSD, 0.0f, 1.0f}, {TAND, 45.0f, 1.0f},
  };
  // EXPECT_FLOAT_EQ allows a few units in the last place. The angle is streamed so that a failing
  // row names its input.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.fn(c.degrees), c.expected) << c.degrees;
  // The product taken in double makes COSD(60) exactly one half.
  EXPECT_EQ(COSD(60.0f), 0.5f);
}

TEST(DegreeTrig, InverseFunctionsClampAndGiveDegrees) {
  struct Case {
    float (*fn)(float);
    float x;
    float degrees;
  };
  // Arguments outside [-1, 1] give ±90 from ASIND rather than a NaN, as 1.5 and -2 show. ATAND of
  // 1e30 reaches 90.
  const Case cases[] = {
      {ASIND, 0.5f, 30.0f}, {ASIND, 1.0f, 90.0f},   {ASIND, 1.5f, 90.0f}, {ASIND, -2.0f, -90.0f},  {ASIND, 0.0f, 0.0f},
      {ATAND, 1.0f, 45.0f}, {ATAND, -1.0f, -45.0f}, {ATAND, 0.0f, 0.0f},  {ATAND, 1.0e30f, 90.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.fn(c.x), c.degrees) << c.x;
}

TEST_F(FreeUnit, HintsAndOpenUnits) {
  test::TempDir dir;
  test::ConsoleCapture console;
  int32_t unit = 5;
  // FREEUN replaces the hint held in unit with a unit to use: a hint of 5 comes back as 11, so no
  // lower unit is handed out here.
  FREEUN(unit);
  EXPECT_EQ(unit, 11);
  ASSERT_EQ(units().open(11, {dir.file("a"), FileStatus::Replace}), 0);
  ASSERT_EQ(units().open(12, {dir.file("b"), FileStatus::Replace}), 0);
  unit = 11;
  // With 11 and 12 open, the hint 11 moves past both to 13.
  FREEUN(unit);
  EXPECT_EQ(unit, 13);
  unit = 95;
  // A hint of 95, above the open units, still comes back as 13.
  FREEUN(unit);
  EXPECT_EQ(unit, 13);
}

TEST_F(FreeUnit, NoUnitLeftIsAFailureReport) {
  test::TempDir dir;
  test::ConsoleCapture console;
  // Takes every unit from 90 through kMaxUnit, so that the hint 90 below must end in a failure
  // stop instead of a return.
  for (int u = 90; u <= kMaxUnit; ++u)
    ASSERT_EQ(units().open(u, {dir.file("f" + std::to_string(u)), FileStatus::Replace}), 0);
  int32_t unit = 90;
  // stopOf runs the lambda and yields the stop it raised, or nothing if it returned. The report
  // carries code 9999 and the hinted unit 90.
  const auto stop = test::stopOf([&] { FREEUN(unit); });
  ASSERT_TRUE(stop) << "FREEUN returned " << unit;
  EXPECT_EQ(stop->status, kExitFailure);
  EXPECT_EQ(console.out(), " FORTRAN error number9999 on unit 90\n");
}

TEST_F(IoFailure, ReportLineAndFailureStatus) {
  test::ConsoleCapture console;
  // The report prints the code in four columns and the unit in three, so -1 and 5 are padded with
  // blanks. The stop itself has an empty text.
  const auto stop = test::stopOf([] { IOFAIL(-1, 5); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, "");
  EXPECT_EQ(stop->status, kExitFailure);
  EXPECT_EQ(console.out(), " FORTRAN error number  -1 on unit  5\n");
}

TEST_F(ProgramEnd, StopLineAndStatus) {
  struct Case {
    std::string text;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"Run terminated in STRTRN", kExitFailure, "STOP Run terminated in STRTRN statement executed\n"},
      {"", kExitOk, ""},
  };
  for (const Case& c : cases) {
    test::ConsoleCapture console;
    // runProgram returns the status that stop asked for. A stop with text writes "STOP <text>
    // statement executed" to the error stream, while an empty text writes nothing.
    int status = runProgram([&] { stop(c.text, c.status); });
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(console.err(), c.err);
  }
}

TEST_F(ProgramEnd, StatusTexts) {
  EXPECT_EQ(ioStatusText(kIosEnd), "end of file");
  // The run time's own codes have their own texts, and an errno value such as ENOENT gets the
  // system's message.
  EXPECT_EQ(ioStatusText(fmt::kBadFieldStatus), "a field does not read as its layout asks");
  EXPECT_EQ(ioStatusText(ENOENT), "No such file or directory");
}

TEST_F(ProgramEnd, RuntimeErrorNamesOperationUnitAndFile) {
  test::TempDir dir;
  test::ConsoleCapture console;
  // The unit is opened inside runProgram, so the check below also covers the closing of open units
  // when runtimeError ends the run.
  int status = runProgram([&] {
    ASSERT_EQ(units().open(20, {dir.file("DATA.P01"), FileStatus::Replace}), 0);
    runtimeError("READ", kIosEnd, 20);
  });
  EXPECT_EQ(status, kExitRuntimeError);
  EXPECT_NE(console.err().find("READ"), std::string::npos);
  EXPECT_NE(console.err().find("end of file"), std::string::npos);
  EXPECT_NE(console.err().find("Unit 20, file \"" + dir.file("DATA.P01") + "\""), std::string::npos);
  EXPECT_FALSE(units().isOpen(20));  // every unit closed on the way out
}

}  // namespace
}  // namespace varn
