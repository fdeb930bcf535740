// The scaling caption of the plot: ranges formatted into one line, at most four of them.
#include <gtest/gtest.h>

#include <string>

#include "plot_command.h"

namespace varn::morvite {
namespace {

TEST(PlotCaption, ScalingLineHoldsTheFirstFourRanges) {
  PlotSettings settings;
  EXPECT_EQ(scalingCaption(settings), std::string(66, ' '));
  settings.scaleRangeCount = 1;
  settings.scaleRangeStarts = {2.5f, 3.0f, 4.0f, 5.0f, 6.0f};
  settings.scaleRangeFactors = {2.0f, 0.5f, 10.0f, 1.5f, 3.0f};
  std::string one = "Scaling:  2.5(  2.0X) ";
  EXPECT_EQ(scalingCaption(settings), one + std::string(66 - one.size(), ' '));
  settings.scaleRangeCount = 5;
  std::string four = "Scaling:  2.5(  2.0X)   3.0(  0.5X)   4.0( 10.0X)   5.0(  1.5X) ";
  EXPECT_EQ(scalingCaption(settings), four + std::string(66 - four.size(), ' '));
}

}  // namespace
}  // namespace varn::morvite
