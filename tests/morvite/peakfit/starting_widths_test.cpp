// The starting slots of a new peak per kind and profile type, taken from the coefficient places.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "peakfit/coefficient_places.h"
#include "peakfit/starting_widths.h"

namespace varn::morvite {
namespace {

using Coefficients = std::array<float, kProfileCoefficients>;
using StartingSlots = void (*)(int32_t, std::span<const float, kProfileCoefficients>, int32_t&, PeakValues&, float);

// Place n holds n (from 1), so a coefficient taken from a wrong place changes the result.
Coefficients numberedCoefficients() {
  Coefficients coef{};
  for (std::size_t i = 0; i < coef.size(); ++i) coef[i] = static_cast<float>(i + 1);
  return coef;
}

// Slots not set by a routine keep this value.
constexpr float kUntouched = -777;

struct Case {
  std::string name;
  int32_t type;
  float where;          // position (degrees 2-theta, keV) or d-spacing
  int32_t nslot;        // expected count
  PeakValues expected;  // position and intensity untouched
};

void checkCase(const Case& c, const PeakValues& pk, int32_t nslot) {
  EXPECT_EQ(nslot, c.nslot);
  for (std::size_t i = 0; i < kPeakSlots; ++i) {
    EXPECT_NEAR(pk[i], c.expected[i], 2e-5f * std::abs(c.expected[i]) + 1e-6f) << "slot " << i + 1;
  }
}

constexpr float u = kUntouched;

// Constant wavelength at 2-theta 60: t = tan 30, c = cos 30, cot 60 = tan 30.
TEST(StartingWidths, ConstantWavelength) {
  const std::vector<Case> cases = {
      {"1: asy = asym cot 2theta, sig = U t2 + V t + W", 1, 60, 4, {u, u, 2.3094011f, 4.4880339f, u, u, u, u, u, u}},
      {"2: GP is place 9, asym place 7", 2, 60, 5, {u, u, 4.0414519f, 16.488034f, 7.5055535f, u, u, u, u, u}},
      {"3", 3, 60, 6, {u, u, 7, 8, 9.8213672f, 9.2376043f, u, u, u, u}},
      {"4: S/L and H/L at 10 and 11, no LY", 4, 60, 6, {u, u, 10, 11, 9.8213672f, 5.7735027f, u, u, u, u}},
      {"5 as 3", 5, 60, 6, {u, u, 7, 8, 9.8213672f, 9.2376043f, u, u, u, u}},
      // 2-theta 90: cot 90 is about 0, tan 45 is 1.
      {"1 at 90", 1, 90, 4, {u, u, 0, 6, u, u, u, u, u, u}},
  };
  const Coefficients coef = numberedCoefficients();
  for (const StartingSlots routine : {XCPKIN, NCPKIN}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      PeakValues pk;
      pk.fill(kUntouched);
      int32_t nslot = 0;
      routine(c.type, coef, nslot, pk, c.where);
      checkCase(c, pk, nslot);
    }
  }
}

TEST(StartingWidths, EnergyDispersive) {
  const std::vector<Case> cases = {
      {"1: sig = A E2 + B E + C", 1, 10, 3, {u, u, 123, u, u, u, u, u, u, u}},
      {"2: gam = LX + LY E, LX at 6", 2, 10, 4, {u, u, 123, 76, u, u, u, u, u, u}},
  };
  const Coefficients coef = numberedCoefficients();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PeakValues pk;
    pk.fill(kUntouched);
    int32_t nslot = 0;
    XEPKIN(c.type, coef, nslot, pk, c.where);
    checkCase(c, pk, nslot);
  }
}

// At d = 2; sin theta 0.5 makes the wavelength 2 for type 2, and 0 makes it 0 (alp = 1 / alp-0, rat = 0).
TEST(StartingWidths, TimeOfFlight) {
  struct FlightCase {
    Case c;
    float sinth;
  };
  const std::vector<FlightCase> cases = {
      {{"1", 1, 2, 5, {u, u, 2, 3.25f, 141, u, u, u, u, u}}, 0.5f},
      {{"2", 2, 2, 7, {u, u, 0.2f, 1.0f / 3, 0.0060213879f, 141, 66, u, u, u}}, 0.5f},
      {{"2 at sin theta 0", 2, 2, 7, {u, u, 1, 1.0f / 3, 0, 141, 66, u, u, u}}, 0},
      {{"3", 3, 2, 6, {u, u, 1, 2.1875f, 120, 59, u, u, u, u}}, 0.5f},
      {{"4: sig-1, sig-2 and gam-2 only", 4, 2, 6, {u, u, 1, 2.1875f, 96, 24, u, u, u, u}}, 0.5f},
      {{"5 as 3", 5, 2, 6, {u, u, 1, 2.1875f, 120, 59, u, u, u, u}}, 0.5f},
  };
  const Coefficients coef = numberedCoefficients();
  for (const auto& [c, sinth] : cases) {
    SCOPED_TRACE(c.name);
    PeakValues pk;
    pk.fill(kUntouched);
    int32_t nslot = 0;
    NTPKIN(c.type, coef, nslot, pk, c.where, sinth);
    checkCase(c, pk, nslot);
  }
}

// A type outside a routine's list changes nothing, the count included.
TEST(StartingWidths, UnknownTypeChangesNothing) {
  const Coefficients coef = numberedCoefficients();
  struct Unknown {
    std::string routine;
    int32_t type;
  };
  for (const Unknown& c : {Unknown{"XEPKIN", 3}, Unknown{"XEPKIN", 0}, Unknown{"XCPKIN", 6}, Unknown{"NCPKIN", 0},
                           Unknown{"NCPKIN", -1}, Unknown{"NTPKIN", 6}, Unknown{"NTPKIN", 0}, Unknown{"NTPKIN", -3}}) {
    SCOPED_TRACE(c.routine + " type " + std::to_string(c.type));
    PeakValues pk;
    pk.fill(kUntouched);
    int32_t nslot = 9;
    if (c.routine == "XEPKIN") XEPKIN(c.type, coef, nslot, pk, 10);
    if (c.routine == "XCPKIN") XCPKIN(c.type, coef, nslot, pk, 60);
    if (c.routine == "NCPKIN") NCPKIN(c.type, coef, nslot, pk, 60);
    if (c.routine == "NTPKIN") NTPKIN(c.type, coef, nslot, pk, 2, 0.5f);
    EXPECT_EQ(nslot, 9);
    for (const float slot : pk) EXPECT_EQ(slot, kUntouched);
  }
}

}  // namespace
}  // namespace varn::morvite
