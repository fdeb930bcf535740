// PKREFN: the peak fit's damped least-squares refinement of the background and the flagged peak slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "peakfit/peak_slots.h"

namespace varn::morvite {

inline constexpr std::size_t kBackgroundTerms = 5;
inline constexpr std::size_t kMaxFitPeaks = 75;

// Asks for the number of cycles and runs them on the nfpts points xf, yf, wf, leaving in yc the model of
// the parameters as they entered the last cycle. The background (nbkg terms) is refined when bkgflg is
// 'Y'; a peak slot when its flag is 'Y'. ierr receives 0, or 1 when a cycle could not be solved (zero
// columns, no more points of positive weight than variables, a value that is not a number): then that
// cycle shifts nothing.
// zero is in the profile unit (centidegrees for constant wavelength); wave2 > 0 adds the Ka2 copy of each
// peak for the X-ray constant-wavelength kind, scaled by ratio.
void PKREFN(std::string_view htype, float wave1, float wave2, float ratio, float zero, int32_t nfpts,
            std::span<const float> xf, std::span<const float> yf, std::span<const float> wf, std::span<float> yc,
            int32_t nbkg, std::span<float, kBackgroundTerms> bkgcof, std::span<float, kBackgroundTerms> bkgesd,
            char bkgflg, int32_t npeak, int32_t ntyp, std::span<PeakValues> peak, std::span<const PeakFlags> pflag,
            std::span<PeakValues> pesd, int32_t& ierr);

// The Marquardt factor and the previous chi-squared carry over from one refinement to the next for the
// whole run; this puts them back to their start-of-run values (10 and 1e30). Registered as run state.
void resetPeakRefinement();

}  // namespace varn::morvite
