// The profile file reader: record layout, the read rules of each point and failures.
#include <gtest/gtest.h>

#include <vector>

#include "keldran/keldran_test.h"
#include "keldran/profile_fixture.h"
#include "profile_file.h"
#include "support/console_capture.h"
#include "support/stop_of.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::test {
namespace {

using namespace varn::keldran;  // the routines under test

// Each test here builds the experiment file and the profile file in the fixture's temporary
// directory before reading through the routines under test.
class ProfileFileTest : public KeldranTest {
 protected:
  // Reads points with RDPROF from histogram 1 of type htyp; background is the value of "HST  1BAKGD ".
  struct Read {
    std::vector<int32_t> code;
    std::vector<float> x, yobs, ycalc, fact, wt;
    int32_t icodor = 0, icalav = 0;
  };
  // npnt lets a caller ask for more points than the file holds. The short-file test uses this to
  // run past the last record.
  Read readAll(const std::vector<ProfilePoint>& points, const std::string& htyp, const char* background,
               int32_t npnt = -1) {
    ExpFixture exp;
    if (background) exp.record("HST  1BAKGD ", background);
    openExperiment(exp);
    writeProfileFile("ABC.P01", points);
    const int32_t n = npnt < 0 ? static_cast<int32_t>(points.size()) : npnt;
    Read r;
    r.code.assign(n, -1);
    // Every output starts at -1, so a slot the reader never writes still fails the comparison.
    for (auto* a : {&r.x, &r.yobs, &r.ycalc, &r.fact, &r.wt}) a->assign(n, -1.0f);
    int32_t unit = 0;
    // OPNPRF picks the unit itself. The file name is built from "ABC" and histogram 1, matching
    // the ABC.P01 written just above.
    OPNPRF("ABC", 1, unit);
    RDPROF(kExpUnit, 1, htyp, unit, n, {r.code, r.x, r.yobs, r.ycalc, r.fact, r.wt}, r.icodor, r.icalav);
    units().close(unit);
    return r;
  }
};

// Sixteen points fill record 1 with 14 and put 2 in record 2. Point index i is read back as
// 1-based ipt i + 1. The negative pair checks that the packed ninth word decodes back to signed
// values.
TEST_F(ProfileFileTest, PointsAcrossTheRecordBoundary) {
  std::vector<ProfilePoint> points(16);
  for (int i = 0; i < 16; ++i) points[i] = {i, 100.0f * i, 10.0f + i, 0, 1, 0, 1, 0, i, 0};
  points[13].pairLow = 1, points[13].pairHigh = 2;    // last point of record 1
  points[14].pairLow = -1, points[14].pairHigh = -2;  // first point of record 2, a negative word
  openExperiment(ExpFixture());
  writeProfileFile("ABC.P07", points);
  int32_t unit = 0;
  OPNPRF("ABC", 7, unit);
  // The failure messages in this file name unit 11, so the first unit handed out is expected there
  // or above.
  EXPECT_GE(unit, 11);
  struct Case {
    int32_t ipt;
    int32_t code;
    float x, yo;
    int32_t iplo, iphi;
  };
  const std::vector<Case> cases{
      {14, 13, 1300.0f, 23.0f, 1, 2},
      {15, 14, 1400.0f, 24.0f, -1, -2},
      {1, 0, 0.0f, 10.0f, 0, 0},  // back to record 1
      {16, 15, 1500.0f, 25.0f, 15, 0},
  };
  // The reads jump from record 2 back to record 1, so any record caching must switch records in
  // both directions.
  for (const Case& c : cases) {
    const ProfilePoint read = RDPPNT(unit, c.ipt);
    EXPECT_EQ(read.code, c.code) << c.ipt;
    EXPECT_EQ(read.position, c.x) << c.ipt;
    EXPECT_EQ(read.observed, c.yo) << c.ipt;
    EXPECT_EQ(read.pairLow, c.iplo) << c.ipt;
    EXPECT_EQ(read.pairHigh, c.iphi) << c.ipt;
  }
}

// Positions are scaled by type: "PNT " divides by 1000 (12345 to 12.345), "PXC " by 100 (4512 to
// 45.12), "PXE " not at all. Code 2 clears yobs, ycalc, fact and wt but keeps X. Code 1 drops the
// weight unless the background record ends in Y, and the kept case uses code 5. icalav follows a
// positive calculated value: 5 sets it, -5 and 0 do not.
TEST_F(ProfileFileTest, ReadRulesPerPoint) {
  struct Case {
    const char* what;
    const char* type;
    const char* background;  // value of "HST  1BAKGD ", nullptr for none
    ProfilePoint point;
    float x, yobs, ycalc, fact, wt;
    int32_t icalav;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"time of flight in milliseconds", "PNT ", nullptr, {0, 12345.0f, 10, 0, 2, 0, 0.5f}, 12.345f, 10, 0, 2, 0.5f, 0},
      {"2-theta in degrees", "PXC ", nullptr, {0, 4512.0f, 10, 3, 2, 0, 0.5f}, 45.12f, 10, 3, 2, 0.5f, 1},
      {"energy unchanged", "PXE ", nullptr, {0, 20.5f, 10, 0, 1, 0, 1}, 20.5f, 10, 0, 1, 1, 0},
      {"subtracted part taken off", "PXC ", nullptr, {0, 1000, 10, 0, 1, 3, 1}, 10.0f, 7, 0, 1, 1, 0},
      {"excluded point cleared, X kept, still calculated", "PXC ", nullptr, {2, 1000, 10, 5, 2, 3, 4}, 10.0f, 0, 0, 0, 0, 1},
      {"excluded with weight bit", "PXC ", "    1    6    Y", {3, 1000, 10, 5, 2, 3, 4}, 10.0f, 0, 0, 0, 0, 1},
      {"weight dropped without background record", "PXC ", nullptr, {1, 1000, 10, 5, 2, 0, 4}, 10.0f, 10, 5, 2, 0, 1},
      {"weight dropped when background not refined", "PXC ", "    1    6    N", {1, 1000, 10, 5, 2, 0, 4}, 10.0f, 10, 5, 2, 0, 1},
      {"weight kept when background refined", "PXC ", "    1    6    Y", {5, 1000, 10, 5, 2, 0, 4}, 10.0f, 10, 5, 2, 4, 1},
      {"negative calculated is not calculated", "PXC ", nullptr, {0, 1000, 10, -5, 2, 0, 4}, 10.0f, 10, -5, 2, 4, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case opens the experiment and a profile file again, so library state from the previous
    // case is reset first.
    freshRun();
    const Read r = readAll({c.point}, c.type, c.background);
    EXPECT_FLOAT_EQ(r.x[0], c.x) << c.what;
    EXPECT_EQ(r.yobs[0], c.yobs) << c.what;
    EXPECT_EQ(r.ycalc[0], c.ycalc) << c.what;
    EXPECT_EQ(r.fact[0], c.fact) << c.what;
    EXPECT_EQ(r.wt[0], c.wt) << c.what;
    EXPECT_EQ(r.icalav, c.icalav) << c.what;
    // The code word itself is passed back unchanged, whatever the rules did to the values.
    EXPECT_EQ(r.code[0], c.point.code) << c.what;
  }
}

// Thirty points span three records (14, 14, 2). icodor is the bitwise OR over every point's code,
// here 4 | 16 | 1026 = 1046.
TEST_F(ProfileFileTest, CodeWordsAreCollected) {
  std::vector<ProfilePoint> points(30);
  points[3].code = 4;
  points[20].code = 1024 | 2;
  points[29].code = 16;
  const Read r = readAll(points, "PXC ", nullptr);
  EXPECT_EQ(r.icodor, 4 | 16 | 1024 | 2);
}

// No file for histogram 2 is written. OPNPRF stops with a failure status and empty stop text, and
// the console shows error number 2 on unit 11.
TEST_F(ProfileFileTest, MissingFileGivesTheFailureReport) {
  openExperiment(ExpFixture());
  ConsoleCapture console;
  int32_t unit = 0;
  const auto stop = stopOf([&] { OPNPRF("ABC", 2, unit); });
  ASSERT_TRUE(stop) << "no stop";
  EXPECT_EQ(stop->status, kExitFailure);
  EXPECT_EQ(stop->text, "");
  EXPECT_EQ(console.out(), " FORTRAN error number   2 on unit 11\n");
}

TEST_F(ProfileFileTest, ShortFileGivesTheRecordReadError) {
  ConsoleCapture console;
  // Fourteen points fill exactly one record, so asking for 15 needs record 2. That read hits end
  // of file, which gives the record-2 message followed by error number -1.
  const auto stop = stopOf([&] { readAll(std::vector<ProfilePoint>(14), "PXC ", nullptr, 15); });
  ASSERT_TRUE(stop) << "no stop";
  EXPECT_EQ(stop->status, kExitFailure);
  EXPECT_EQ(console.out(), " **** Profile read error on record     2\n FORTRAN error number  -1 on unit 11\n");
}

}  // namespace
}  // namespace varn::test
