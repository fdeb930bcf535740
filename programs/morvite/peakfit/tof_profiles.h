// The time-of-flight profiles: back-to-back exponentials with a Gaussian (EGAPRF) or a pseudo-Voigt
// (EPVPRF), and the moderator pulse with a pseudo-Voigt (MPVPRF). Offsets and widths in microseconds.
#pragma once

#include "peakfit/profile_value.h"

namespace varn::morvite {

// Derivatives by position, alp, bet and sig.
template <typename Real>
ProfileValue<Real, 3> EGAPRF(Real t, Real alp, Real bet, Real sig);

// Derivatives by position, alp, bet, rat, sig and gam (the offset comes last, as the fit calls it).
template <typename Real>
ProfileValue<Real, 5> MPVPRF(Real alp, Real bet, Real rat, Real sig, Real gam, Real t);

// Derivatives by position, alp, bet, sig and gam. gam is raised to at least 0.1 and the raised value
// written back, so the peak keeps it.
template <typename Real>
ProfileValue<Real, 4> EPVPRF(Real t, Real alp, Real bet, Real sig, Real& gam);

}  // namespace varn::morvite
