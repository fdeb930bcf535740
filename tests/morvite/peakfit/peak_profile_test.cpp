// PeakProfile gives exactly what PRFVAL gives, for the kind it prepares and for the ones it passes on.
#include <gtest/gtest.h>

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
      {"PXE ", 2, {20, 1, 0.01f, 0.05f}},
      {"PXE ", 2, {20, 1, 0, 0.05f}},    // no Gaussian variance: the zero profile
      {"PXE ", 2, {20, 1, 0.01f, 0}},    // no Lorentzian part
      {"PXE ", 1, {20, 1, 0.01f}},
      {"PXC ", 2, {30, 1, 20, 16, 5}},
      {"PNT ", 3, {10, 1, 0.1f, 0.03f, 100, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.htype + " type " + std::to_string(c.type));
    PeakValues prepared = c.peak;
    PeakValues plain = c.peak;
    const PeakProfile profile(c.htype, c.type, prepared);
    for (float dx : {-0.5f, -0.02f, 0.0f, 0.003f, 0.3f}) {
      PeakValues d1{}, d2{};
      float v1 = -1, v2 = -1;
      profile.evaluate(3000, dx, v1, d1);
      PRFVAL(c.htype, 3000.0f, c.type, plain, dx, v2, d2);
      EXPECT_EQ(v1, v2) << dx;
      EXPECT_EQ(d1, d2) << dx;
    }
  }
}

}  // namespace
}  // namespace varn::morvite
