// PRFVAL over many points of one peak: what depends on the peak's slots alone is worked out once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "peakfit/peak_slots.h"
#include "peakfit/symmetric_profiles.h"

namespace varn::morvite {

// Per peak slot, one value per point.
using SlotColumns = std::array<std::vector<float>, kPeakSlots>;

class PeakProfile {
 public:
  // The peak is read at every evaluation (and may be written by PRFVAL), so it must outlive this.
  PeakProfile(std::string_view htype, int32_t itype, PeakValues& peak);

  // The results of PRFVAL(htype, tth, itype, peak, dx, prfv, deriv) at each point x, with tth = x × 100
  // and dx = x − position, by slot: deriv[s][i] is DERIV(s + 1) at point i (deriv[1] is the value).
  // Each column gets a place per point; the slots that PRFVAL does not write for the type are 0.
  void evaluate(std::span<const float> x, float position, SlotColumns& deriv) const;

 private:
  void evaluatePseudoVoigt(std::span<const float> x, float position, std::size_t first, SlotColumns& deriv) const;

  std::string_view htype_;
  int32_t itype_;
  PeakValues& peak_;
  // The energy-dispersive pseudo-Voigt: its width part, nothing where the profile is zero.
  bool energyPseudoVoigt_ = false;
  std::optional<PseudoVoigtShape<float>> shape_;
};

}  // namespace varn::morvite
