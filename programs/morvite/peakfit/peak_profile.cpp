// PeakProfile: the energy-dispersive pseudo-Voigt with its width part computed once per peak; every
// other kind and type goes through PRFVAL as it is.
#include "peakfit/peak_profile.h"

#include "peakfit/prfval.h"

namespace varn::morvite {

namespace {
constexpr int32_t kPseudoVoigt = 2;
}  // namespace

PeakProfile::PeakProfile(std::string_view htype, int32_t itype, PeakValues& peak)
    : htype_(htype), itype_(itype), peak_(peak) {
  energyPseudoVoigt_ = peakKind(htype) == PeakKind::EnergyDispersive && itype == kPseudoVoigt;
  if (energyPseudoVoigt_) {
    shape_ = pseudoVoigtShape(peak[slotIndex(PeakKind::EnergyDispersive, kPseudoVoigt, Slot::Sig)],
                              peak[slotIndex(PeakKind::EnergyDispersive, kPseudoVoigt, Slot::Gam)]);
  }
}

void PeakProfile::evaluate(float tth, float dx, float& prfv, PeakValues& deriv) const {
  if (!energyPseudoVoigt_) {
    PRFVAL(htype_, tth, itype_, peak_, dx, prfv, deriv);
    return;
  }
  deriv.fill(0);
  const ProfileValue<float, 2> p = shape_ ? pseudoVoigtAt(dx, *shape_) : ProfileValue<float, 2>{};
  // pseudoVoigtAt's first derivative is by the offset: the position derivative has the other sign.
  deriv[0] = -p.deriv[0];
  deriv[1] = p.value;
  deriv[slotIndex(PeakKind::EnergyDispersive, kPseudoVoigt, Slot::Sig)] = p.deriv[1];
  deriv[slotIndex(PeakKind::EnergyDispersive, kPseudoVoigt, Slot::Gam)] = p.deriv[2];
  prfv = p.value;
}

}  // namespace varn::morvite
