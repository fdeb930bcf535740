// PeakProfile gives exactly what PRFVAL gives, for the kind it prepares and for the ones it passes on,
// over more points than one of its passes holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "peakfit/peak_profile.h"
#include "peakfit/prfval.h"

namespace varn::morvite {
namespace {

TEST(PeakProfile, SameAsPrfval) {
  struct Case {
    std::string htype;
    int32_t type;
    PeakValues peak;
  };
  const std::vector<Case> cases = {
      {"PXE ", 2, {20, 1, 0.01f, 0.05f}}, {"PXE ", 2, {20, 1, 0, 0.05f}},  // no Gaussian variance: the zero profile
      {"PXE ", 2, {20, 1, 0.01f, 0}},                                      // no Lorentzian part
      {"PXE ", 2, {20, 1, 1e-8f, 0.05f}},                                  // the Gaussian part floored far out
      {"PXE ", 1, {20, 1, 0.01f}},        {"PXC ", 2, {30, 1, 20, 16, 5}}, {"PNT ", 3, {10, 1, 0.1f, 0.03f, 100, 2}},
  };
  std::vector<float> x;
  for (int i = 0; i < 150; ++i) x.push_back(-0.6f + 0.008f * static_cast<float>(i));
  x.push_back(0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.htype + " type " + std::to_string(c.type));
    PeakValues prepared = c.peak;
    PeakValues plain = c.peak;
    const float position = c.peak[0];
    std::vector<float> at(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) at[i] = position + x[i];
    SlotColumns columns;
    columns[5].assign(3, 7.0f);  // left over from a peak before: cleared
    PeakProfile(c.htype, c.type, prepared).evaluate(at, position, columns);
    for (std::size_t i = 0; i < x.size(); ++i) {
      PeakValues d2{};
      float v2 = -1;
      PRFVAL(c.htype, at[i] * 100, c.type, plain, at[i] - position, v2, d2);
      EXPECT_EQ(columns[1][i], v2) << at[i];
      for (std::size_t s = 0; s < kPeakSlots; ++s) {
        ASSERT_EQ(columns[s].size(), x.size());
        EXPECT_EQ(columns[s][i], d2[s]) << at[i] << " slot " << s;
        EXPECT_EQ(std::signbit(columns[s][i]), std::signbit(d2[s])) << at[i] << " slot " << s;
      }
    }
    EXPECT_EQ(prepared, plain);
  }
}

}  // namespace
}  // namespace varn::morvite
