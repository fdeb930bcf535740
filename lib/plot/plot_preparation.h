// PLTPRP: a histogram's arrays turned into the arrays the profile plot draws.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace varn {

// For each of the NPTS points: X converted to d-spacing (IDSP not 0) by the scan letter of HTYPE,
// the background of BKGFUN subtracted (IBKG), multiplied by FACT (unless NOFAC), by RNORM (INORM)
// and by the scale range multiplier of its plotted X; points with FACT <= 0 plot as 0. YCALC and
// YCPLT are used only with ICALC. XMAX is read on entry as the cosine-series scale of the
// background; on return XMIN < XMAX is the plotted X range (unchanged when NPTS < 1).
void PLTPRP(std::string_view HTYPE, int32_t ICALC, int32_t IDSP, int32_t NOFAC, int32_t IBKG, int32_t INORM,
            int32_t IBTYP, int32_t NBTRM, std::span<const float> BCOEF, float& XMIN, float& XMAX, float DIFC,
            float DIFA, float ZERO, float WAVE, float TMIN, float TMAX, int32_t NPTS, std::span<const float> XRAW,
            std::span<float> XPLT, std::span<const float> YOBS, std::span<const float> YCALC,
            std::span<const float> FACT, std::span<const float> RNORM, int32_t NSCL, std::span<const float> SCLPOS,
            std::span<const float> SCLMUL, std::span<float> YOPLT, std::span<float> YCPLT);

// The multiplier of a plotted X: that of the last range in the list whose position is at or below it, else 1.
float scaleMultiplier(float x, std::span<const float> SCLPOS, std::span<const float> SCLMUL);

}  // namespace varn
