// The pseudo-Voigt's combined full width (fifth-power rule) and mixing factor, with the chain
// derivatives that every pseudo-Voigt form shares.
#pragma once

#include <optional>

namespace varn::morvite {

inline constexpr double kGaussianFwhmPerSigma = 2.35482;

template <typename Real>
struct PseudoVoigtWidth {
  Real fw;       // combined full width
  Real fwByFg;   // dFW/dFG
  Real fwByGam;  // dFW/dgam
  Real q;        // gam / FW
  Real eta;      // Lorentzian fraction
  Real etaByQ;   // d eta / dq
  Real qByFg;    // dq/dFG
  Real qByGam;   // dq/dgam
};

// From the Gaussian full width fg and the Lorentzian width gam; nothing when the fifth-power sum is not
// positive (no width to speak of).
template <typename Real>
std::optional<PseudoVoigtWidth<Real>> pseudoVoigtWidth(Real fg, Real gam);

}  // namespace varn::morvite
