// The peak fit's model: background polynomial plus peaks (with their Ka2 copies), its value at each fit
// point and its derivatives by the refined variables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "peakfit/peak_profile.h"
#include "peakfit/peak_slots.h"

namespace varn::morvite {

struct PeakModelSetup {
  std::string_view htype;
  float wave1 = 0, wave2 = 0, ratio = 0;
  float zero = 0;                 // profile unit (centidegrees for constant wavelength)
  float origin = 0;               // position of the first fit point: the background's polynomial is in x - origin
  std::span<const float> bkgcof;  // nbkg terms
  bool bkgRefined = false;
  int32_t ntyp = 0;
  std::span<PeakValues> peak;  // PRFVAL may raise a slot of the time-of-flight types in place
  std::span<const PeakFlags> pflag;
};

// A refined peak slot and its variable number (from 0).
struct RefinedSlot {
  std::size_t peak = 0;
  std::size_t slot = 0;
  std::size_t variable = 0;
};

// The variables, in their order: the background terms when refined, then each peak's flagged slots.
class PeakModel {
 public:
  explicit PeakModel(const PeakModelSetup& setup);

  std::size_t variables() const { return variables_; }
  std::span<const RefinedSlot> refinedSlots() const { return refined_; }

  // yc of the points x and, variable by variable, the derivative of each point's yc by it: dvar[a n + i]
  // by variable a at point i, n = x.size(). Every one of the variables() n places is written.
  void evaluate(std::span<const float> x, std::span<float> yc, std::span<float> dvar);

 private:
  void addPeak(std::size_t p, std::span<const float> x, std::span<float> yc, std::span<float> dvar);

  PeakModelSetup setup_;
  std::size_t variables_ = 0;
  std::vector<RefinedSlot> refined_;
  std::vector<std::size_t> firstRefined_;  // per peak, its first entry in refined_ (one more entry at the end)
  std::vector<float> ka2Position_;         // per peak; used only when hasKa2_
  bool hasKa2_ = false;
  // One peak's profile derivatives (and value) at the points of an evaluation.
  SlotColumns deriv_;
};

}  // namespace varn::morvite
