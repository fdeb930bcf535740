// Bin schemes: channel positions and widths, positions back to channels, and the scheme set-up.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "morvite/rawdata/raw_file_fixture.h"
#include "rawdata/bin_schemes.h"
#include "rawdata/time_map.h"

namespace varn::morvite {
namespace {

using Coefficients = std::array<float, 4>;

// Each test starts from RawDataTest's fresh directory and console capture. The printed messages
// are checked through out().
class BinSchemes : public test::RawDataTest {
 protected:
  // error starts at -1, so a BINSET call that never writes it fails the comparison. Most tests use
  // 100 channels and expect no error.
  void set(const std::string& word, Coefficients b, int32_t pointCount = 100, int32_t expectedIerr = 0) {
    int32_t error = -1;
    BINSET(word, b, pointCount, error);
    EXPECT_EQ(error, expectedIerr) << word;
  }
};

struct Position {
  float x;
  float width;
  int32_t noPosition;
};

// Outputs start at -1, so an output CHNPOS leaves unwritten shows as -1. For example, the width of
// a channel without a position stays -1.
Position position(int32_t channel) {
  Position p{-1.0f, -1.0f, -1};
  CHNPOS(channel, p.x, p.width, p.noPosition);
  return p;
}

struct Channel {
  int32_t channel;
  float width;
  float start;
  int32_t outsideBank;
};

// Outputs start at -1. Below the bank POSCHN gives channel 0, and above it gives 100000.
Channel channelOf(float x) {
  Channel c{-1, -1.0f, -1.0f, -1};
  POSCHN(x, c.channel, c.width, c.start, c.outsideBank);
  return c;
}

struct PositionCase {
  int32_t channel;
  Position want;
};

void expectPositions(const std::vector<PositionCase>& cases) {
  for (const auto& p : cases) {
    const Position got = position(p.channel);
    EXPECT_FLOAT_EQ(got.x, p.want.x) << p.channel;
    EXPECT_FLOAT_EQ(got.width, p.want.width) << p.channel;
    EXPECT_EQ(got.noPosition, p.want.noPosition) << p.channel;
  }
}

struct ChannelCase {
  float x;
  Channel want;
};

void expectChannels(const std::vector<ChannelCase>& cases) {
  for (const auto& c : cases) {
    const Channel got = channelOf(c.x);
    EXPECT_EQ(got.channel, c.want.channel) << c.x;
    EXPECT_FLOAT_EQ(got.width, c.want.width) << c.x;
    EXPECT_FLOAT_EQ(got.start, c.want.start) << c.x;
    EXPECT_EQ(got.outsideBank, c.want.outsideBank) << c.x;
  }
}

// Position is 1000 + 5 (channel - 1): channel 3 is at 1010 and channel 100 at 1495. Channel 101
// still has a position, one step past the last channel, as the closing edge. Channels 102 and 0
// have none.
TEST_F(BinSchemes, ConstantStepsKeepTenThousandthsAndCloseOneStepBeyond) {
  set("CONS", {1000, 5, 0, 0});
  expectPositions({
      {1, {1000.0f, 5.0f, 0}},
      {3, {1010.0f, 5.0f, 0}},
      {100, {1495.0f, 5.0f, 0}},
      {101, {1505.0f, 5.0f, 0}},
      {102, {0.0f, -1.0f, 1}},
      {0, {0.0f, -1.0f, 1}},
  });
  // 1014.9 still falls in channel 3, whose start is 1010. NaN is treated like a time below the
  // bank, and infinity like one above it.
  expectChannels({
      {1010.0f, {3, 5.0f, 1010.0f, 0}},
      {1014.9f, {3, 5.0f, 1010.0f, 0}},
      {1000.0f, {1, 5.0f, 1000.0f, 0}},
      {999.0f, {0, 0.0f, -1.0f, 1}},
      {1600.0f, {100000, 0.0f, -1.0f, 1}},
      {1.0e30f, {100000, 0.0f, -1.0f, 1}},
      {-1.0e30f, {0, 0.0f, -1.0f, 1}},
      {std::numeric_limits<float>::quiet_NaN(), {0, 0.0f, -1.0f, 1}},
      {std::numeric_limits<float>::infinity(), {100000, 0.0f, -1.0f, 1}},
  });
  // Every channel's position maps back to it.
  for (int32_t i = 1; i <= 100; ++i) EXPECT_EQ(channelOf(position(i).x).channel, i) << i;
  EXPECT_EQ(out(), "");
}

// With a step of 0, even the start itself falls outside the bank. A start of 1e10 is rejected with
// error 1 and a message, and channels then have no position.
TEST_F(BinSchemes, ConstantStepOfZeroOrOutOfRangeCoefficients) {
  set("CONS", {1000, 0, 0, 0});
  EXPECT_EQ(channelOf(1000.0f).channel, 0);
  EXPECT_EQ(channelOf(1000.0f).outsideBank, 1);
  set("CONS", {1.0e10f, 1, 0, 0}, 100, 1);
  EXPECT_EQ(position(1).noPosition, 1);
  EXPECT_EQ(out(), " *** Bin coefficients out of range for CONS  ***\n");
}

// A map read from a file: (1, 1000, 10), (5, 1100, 20), closed at (9, 1180) in ticks of one unit.
void setGappedMap() {
  // The shared time map is written directly. It is reset first so that entries from an earlier
  // test do not linger past entryCount.
  TimeMap& map = timeMap();
  map = TimeMap{};
  map.scheme = "TIME";
  map.clockWidth = 1000.0f;
  map.entries[0] = {1, 1000, 10};
  map.entries[1] = {5, 1100, 20};
  // The closing entry has step 0, so channel 9 sits at 1180 with width 0. Channel 4 is 1000 + 3 x
  // 10 = 1030, and channel 8 is 1100 + 3 x 20 = 1160.
  map.entries[2] = {9, 1180, 0};
  map.entryCount = 3;
}

TEST_F(BinSchemes, TimeMapEntriesByChannelAndByTime) {
  setGappedMap();
  expectPositions({
      {1, {1000.0f, 10.0f, 0}},
      {4, {1030.0f, 10.0f, 0}},
      {5, {1100.0f, 20.0f, 0}},
      {8, {1160.0f, 20.0f, 0}},
      {9, {1180.0f, 0.0f, 0}},
      {10, {0.0f, -1.0f, 1}},
      {0, {0.0f, -1.0f, 1}},
  });
  // 1179 lies 79 past 1100, which is three full steps of 20, so it falls in channel 5 + 3 = 8,
  // starting at 1160. 1180 is the closing start and takes the step of 20 from the entry before.
  expectChannels({
      {1000.0f, {1, 10.0f, 1000.0f, 0}},
      {1035.0f, {4, 10.0f, 1030.0f, 0}},
      // A time equal to an entry's start stays in the entry before, past that entry's channels.
      {1100.0f, {11, 10.0f, 1100.0f, 0}},
      {1100.5f, {5, 20.0f, 1100.0f, 0}},
      {1179.0f, {8, 20.0f, 1160.0f, 0}},
      {1180.0f, {9, 20.0f, 1180.0f, 0}},
      {1181.0f, {100000, 0.0f, -1.0f, 1}},
      // Times are capped at 1.1 times the last start, still above the end.
      {5000.0f, {100000, 0.0f, -1.0f, 1}},
      {999.0f, {0, 0.0f, -1.0f, 1}},
  });
}

TEST_F(BinSchemes, ModelSixClockStepsGrowWithTime) {
  // 1000 microseconds in ticks of 0.1: steps of 10 ticks until 10240, then 11.
  set("LOG6", {1000, 102.4f, 0, 0}, 50);
  // The step is the start in ticks divided by 1024, truncated, plus 1: 10000 gives 10. Channel 25
  // starts at 10000 + 24 x 10 = 10240, where the step becomes 11. The entry at channel 51, one
  // past the 50 points, closes the map.
  const TimeMap& map = timeMap();
  ASSERT_EQ(map.entryCount, 3);
  EXPECT_EQ(map.entries[0].firstChannel, 1);
  EXPECT_EQ(map.entries[0].startTime, 10000);
  EXPECT_EQ(map.entries[0].step, 10);
  EXPECT_EQ(map.entries[1].firstChannel, 25);
  EXPECT_EQ(map.entries[1].startTime, 10240);
  EXPECT_EQ(map.entries[1].step, 11);
  EXPECT_EQ(map.entries[2].firstChannel, 51);
  EXPECT_EQ(map.entries[2].startTime, 10240 + 26 * 11);
  // Positions are in microseconds: tick 10010 is 1001.0. Channel 26 starts at 10251 ticks, which
  // is 1025.1, with a width of 11 ticks, which is 1.1.
  EXPECT_FLOAT_EQ(position(2).x, 1001.0f);
  EXPECT_FLOAT_EQ(position(25).x, 1024.0f);
  EXPECT_FLOAT_EQ(position(26).x, 1025.1f);
  EXPECT_FLOAT_EQ(position(26).width, 1.1f);
  EXPECT_EQ(channelOf(1025.15f).channel, 26);
  // The nudge of half a tick keeps float round-off at a bin's start from landing in the channel
  // before.
  for (int32_t i = 1; i <= 50; ++i) EXPECT_EQ(channelOf(position(i).x + 0.05f).channel, i) << i;

  // The larger factor: one step of 3 ticks from 10000 (10000 / 4096 + 1).
  set("LOG6", {1000, 409.6f, 0, 0}, 4);
  EXPECT_EQ(map.entries[0].step, 3);
  EXPECT_EQ(out(), "");
}

TEST_F(BinSchemes, ModelSixClockLimits) {
  set("LOG6", {1000, 100.0f, 0, 0}, 50, 1);
  EXPECT_EQ(timeMap().entryCount, 0);
  EXPECT_EQ(out(), "  ***  Unrecognized lograthimic factor for Model 6 clock:  1.00E+02  ***\n");
  // From 0.1 microsecond on the step grows every few channels: the map fills before 90000 channels.
  set("LOG6", {0.1f, 102.4f, 0, 0}, 90000, 1);
  EXPECT_EQ(timeMap().entryCount, kMaxMapEntries);
}

TEST_F(BinSchemes, FormulaSchemesMapBothWays) {
  struct FormulaCase {
    std::string word;
    Coefficients b;
    std::vector<int32_t> channels;
  };
  // 5000 channels keep every tested channel and the one after it inside the bank. "EDS " carries
  // its trailing space as the scheme word.
  const std::vector<FormulaCase> cases = {
      {"SLOG", {1000, 20000, 0.001f, 0}, {1, 2, 50, 500}},
      {"LPSD", {3000, 640, 2.0f, 0}, {1, 100, 640, 1200}},
      {"CONQ", {1.0f, 0.002f, 1.5f, 0}, {1, 10, 1000, 2000}},
      {"COND", {6.0f, 0.002f, 1.5f, 0}, {1, 10, 1000, 2000}},
      {"EDS ", {5.0f, 0.02f, 0.0f, 0.0f}, {1, 10, 1000, 4000}},
      {"EDS ", {5.0f, 0.02f, 1.0e-7f, 0.0f}, {1, 10, 1000, 4000}},
  };
  for (const auto& c : cases) {
    set(c.word, c.b, 5000);
    for (int32_t i : c.channels) {
      SCOPED_TRACE(c.word + " channel " + std::to_string(i));
      const Position p = position(i);
      ASSERT_EQ(p.noPosition, 0);
      ASSERT_GT(p.width, 0.0f);
      // The width reaches to the next channel's position.
      EXPECT_NEAR(position(i + 1).x - p.x, p.width, 0.01f * p.width);
      // SLOG's position is at its bin's start, the others' at the channel: look a quarter bin on.
      const float inside = p.x + (c.word == "SLOG" ? 0.5f : 0.25f) * p.width;
      const Channel back = channelOf(inside);
      EXPECT_EQ(back.channel, i);
      EXPECT_EQ(back.outsideBank, 0);
      EXPECT_NEAR(back.width, p.width, 0.01f * p.width);
    }
  }
}

// For this SLOG set-up only channel 1 has a position.
TEST_F(BinSchemes, FormulaValues) {
  set("SLOG", {1000, 1010, 0.01f, 0});
  // D = 1000 exp(0.01), position D(1 - 0.005).
  EXPECT_NEAR(position(1).x, 1000.0 * std::exp(0.01) * 0.995, 1e-3);
  EXPECT_EQ(position(1).noPosition, 0);
  EXPECT_EQ(position(2).noPosition, 1);
  set("LPSD", {3000, 640, 2.0f, 0});
  EXPECT_FLOAT_EQ(position(640).x, 3000.0f);
  EXPECT_FLOAT_EQ(position(640).width, 2.0f);
  set("EDS ", {1, 2, 3, 4});
  // EDS is the cubic b0 + b1 c + b2 c^2 + b3 c^3: channel 2 gives 1 + 4 + 12 + 32 = 49. Its width
  // is the step to channel 3, 142 - 49 = 93, which is 2 + 3 x 5 + 4 x 19.
  EXPECT_FLOAT_EQ(position(2).x, 1 + 4 + 12 + 32);
  EXPECT_FLOAT_EQ(position(2).width, 2 + 3 * 5 + 4 * 19);
  // CONQ: channel 1 at Q 1 with wavelength 1.5: 2-theta = 2 asin(1.5 / 4 pi) degrees.
  set("CONQ", {1.0f, 0.002f, 1.5f, 0});
  // The factor 200 is twice the angle times 100, so the expected value is 100 times 2-theta in
  // degrees.
  EXPECT_NEAR(position(1).x, 200.0 * std::asin(1.5 / (4 * M_PI)) * 180.0 / M_PI, 1e-2);
}

TEST_F(BinSchemes, BeyondBackscatteringAndOutsideTheBank) {
  set("CONQ", {1.0f, 1.0f, 1.5f, 0});
  // Q = 9 makes s above 1.
  const Position conq = position(9);
  EXPECT_FLOAT_EQ(conq.x, 17000.0f);
  EXPECT_FLOAT_EQ(conq.width, 1.0f);
  EXPECT_EQ(conq.noPosition, 1);
  set("COND", {0.5f, 0.01f, 1.5f, 0});
  EXPECT_EQ(position(1).noPosition, 1);
  EXPECT_FLOAT_EQ(position(1).x, 17000.0f);
  // RALF gives channels no position.
  set("RALF", {32000, 160, 64000, 0.0005f});
  EXPECT_EQ(position(1).noPosition, 1);
  // An unknown word: a message, and channels without positions.
  set("XYZW", {1, 1, 0, 0});
  EXPECT_EQ(position(1).noPosition, 1);
  EXPECT_FLOAT_EQ(position(1).x, 0.0f);
  EXPECT_EQ(channelOf(5.0f).outsideBank, 1);
  EXPECT_EQ(out(), " *** Unrecognized binning scheme: XYZW  ***\n");
}

TEST_F(BinSchemes, FormulasOutsideTheirDomainGiveNoPosition) {
  // A negative, infinite or NaN leading coefficient is accepted with error 0, but every channel
  // then has no position and x is 0.
  const struct {
    std::string word;
    Coefficients b;
  } cases[] = {
      {"SLOG", {-5, 20000, 0.001f, 0}},
      {"EDS ", {std::numeric_limits<float>::infinity(), 1, 0, 0}},
      {"LPSD", {std::numeric_limits<float>::quiet_NaN(), 640, 2, 0}},
  };
  for (const auto& c : cases) {
    set(c.word, c.b);
    const Position p = position(3);
    EXPECT_EQ(p.noPosition, 1) << c.word << " " << c.b[0];
    EXPECT_EQ(p.x, 0.0f) << c.word << " " << c.b[0];
  }
}

TEST_F(BinSchemes, RalfLinearAndLogarithmicParts) {
  set("RALF", {32000, 160, 64000, 0.0005f});
  // Below its start, RALF still reports a width of 1, where CONS and the time map report 0.
  expectChannels({
      {1010.0f, {3, 1.0f, 1010.0f, 0}},
      {1012.0f, {3, 1.0f, 1010.0f, 0}},
      {3000.0f, {1010, 1.0f, 3000.0f, 0}},
      {900.0f, {0, 1.0f, -1.0f, 1}},
  });
}

TEST_F(BinSchemes, EdsSearchThatDoesNotSettleIsOutside) {
  set("EDS ", {0, 1, 1, 0});
  const Channel c = channelOf(100.0f);
  EXPECT_EQ(c.channel, 0);
  EXPECT_EQ(c.outsideBank, 1);
}

TEST_F(BinSchemes, SetUpEmptiesThePreviousMap) {
  set("CONS", {1000, 5, 0, 0});
  set("SLOG", {1000, 20000, 0.001f, 0});
  // Switching to SLOG leaves no entries from the CONS set-up. The clock width goes back to 100 and
  // the new scheme word is recorded.
  EXPECT_EQ(timeMap().entryCount, 0);
  EXPECT_FLOAT_EQ(timeMap().clockWidth, 100.0f);
  EXPECT_EQ(timeMap().scheme, "SLOG");
}

}  // namespace
}  // namespace varn::morvite
