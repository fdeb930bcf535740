// Channel grouping for the plot: group size, whole groups only, width weighting and the report line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compression.h"
#include "support/console_capture.h"

namespace varn::morvite {
namespace {

// Tests `COMPRS` channel grouping. The output vectors are sized from the bound (n - 1) / ratio +
// 1, then shrunk to the group count the call returns, before positions, intensities and the
// printed report line are compared. Time-of-flight types weight each channel by its width, while
// other types take a plain average. With positions 0, 1, 3, 4 and intensities 2, 5, 9, 1, the
// widths are 1 and 2, so "PNT " gives (2 x 1 + 5 x 2) / 3 = 4, and "PXE " gives (2 + 5) / 2 = 3.5.
// A single point leaves zero groups, though the report line is still printed.
TEST(Compression, GroupsWholeGroupsWithANextChannel) {
  struct Case {
    const char* what;
    std::string histogramType;
    std::vector<float> positions, intensities;
    int32_t compressionRatio;
    std::vector<float> groupPositions, groupIntensities;
    std::string line;
  };
  const std::vector<float> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // clang-format off
  const std::vector<Case> cases{
      {"group of 5 from ratio 6, tail group dropped", "PNC ", ten, ten, 6, {3.5f}, {3.0f},
       " Data compressed to     1 channels by grouping  5 together\n"},
      {"ratio 1: midpoints with own intensity, last channel dropped", "PNC ", {1, 2, 4}, {5, 6, 7}, 1,
       {1.5f, 3.0f}, {5.0f, 6.0f}, " Data compressed to     2 channels by grouping  1 together\n"},
      {"time of flight weighted by channel width", "PNT ", {0, 1, 3, 4}, {2, 5, 9, 1}, 2, {1.5f}, {4.0f},
       " Data compressed to     1 channels by grouping  2 together\n"},
      {"other types averaged", "PXE ", {0, 1, 3, 4}, {2, 5, 9, 1}, 2, {1.5f}, {3.5f},
       " Data compressed to     1 channels by grouping  2 together\n"},
      {"one point plots nothing", "PNT ", {1}, {5}, 1, {}, {},
       " Data compressed to     0 channels by grouping  1 together\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    test::ConsoleCapture console;
    const auto pointCount = static_cast<int32_t>(c.positions.size());
    int32_t groupCount = (pointCount - 1) / c.compressionRatio + 1;
    std::vector<float> groupPositions(static_cast<std::size_t>(groupCount)),
        groupIntensities(static_cast<std::size_t>(groupCount));
    COMPRS(c.histogramType, pointCount, c.intensities, c.positions, groupCount, groupIntensities, groupPositions);
    groupPositions.resize(static_cast<std::size_t>(groupCount));
    groupIntensities.resize(static_cast<std::size_t>(groupCount));
    EXPECT_EQ(groupPositions, c.groupPositions) << c.what;
    EXPECT_EQ(groupIntensities, c.groupIntensities) << c.what;
    EXPECT_EQ(console.out(), c.line) << c.what;
  }
}

}  // namespace
}  // namespace varn::morvite
