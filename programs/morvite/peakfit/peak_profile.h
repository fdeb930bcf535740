// PRFVAL over many points of one peak: what depends on the peak's slots alone is worked out once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "peakfit/peak_slots.h"
#include "peakfit/symmetric_profiles.h"

namespace varn::morvite {

class PeakProfile {
 public:
  // The peak is read at every evaluation (and may be written by PRFVAL), so it must outlive this.
  PeakProfile(std::string_view htype, int32_t itype, PeakValues& peak);

  // The results of PRFVAL(htype, tth, itype, peak, dx, prfv, deriv).
  void evaluate(float tth, float dx, float& prfv, PeakValues& deriv) const;

 private:
  std::string_view htype_;
  int32_t itype_;
  PeakValues& peak_;
  // The energy-dispersive pseudo-Voigt: its width part, nothing where the profile is zero.
  bool energyPseudoVoigt_ = false;
  std::optional<PseudoVoigtShape<float>> shape_;
};

}  // namespace varn::morvite
