// Plot data preparation: d-spacing, background, per-point factor, normalisation and scale ranges.
#include "plot/plot_preparation.h"

#include <algorithm>
#include <utility>

#include "plot/background_functions.h"
#include "powder/diffractometer_constants.h"

namespace varn {

float scaleMultiplier(float x, std::span<const float> SCLPOS, std::span<const float> SCLMUL) {
  float multiplier = 1.0f;
  for (std::size_t j = 0; j < SCLPOS.size(); ++j) {
    if (x >= SCLPOS[j]) multiplier = SCLMUL[j];
  }
  return multiplier;
}

void PLTPRP(std::string_view HTYPE, int32_t ICALC, int32_t IDSP, int32_t NOFAC, int32_t IBKG, int32_t INORM,
            int32_t IBTYP, int32_t NBTRM, std::span<const float> BCOEF, float& XMIN, float& XMAX, float DIFC,
            float DIFA, float ZERO, float WAVE, float TMIN, float TMAX, int32_t NPTS, std::span<const float> XRAW,
            std::span<float> XPLT, std::span<const float> YOBS, std::span<const float> YCALC,
            std::span<const float> FACT, std::span<const float> RNORM, int32_t NSCL, std::span<const float> SCLPOS,
            std::span<const float> SCLMUL, std::span<float> YOPLT, std::span<float> YCPLT) {
  if (NPTS < 1) return;
  const HistogramKind kind = histogramKind(HTYPE);
  const DiffractometerConstants constants{DIFC, DIFA, ZERO, WAVE};
  const float backgroundScale = XMAX;
  const auto ranges = static_cast<std::size_t>(std::clamp<int32_t>(
      NSCL, 0, static_cast<int32_t>(std::min(SCLPOS.size(), SCLMUL.size()))));
  const auto n = static_cast<std::size_t>(NPTS);
  for (std::size_t i = 0; i < n; ++i) {
    XPLT[i] = IDSP != 0 ? dSpacing(kind, XRAW[i], constants) : XRAW[i];
    float b = 0.0f;
    if (IBKG != 0) BKGFUN(HTYPE, backgroundScale, DIFC, WAVE, TMIN, TMAX, IBTYP, NBTRM, BCOEF, XRAW[i], b);

    const auto prepared = [&](float y) {
      if (FACT[i] <= 0.0f) return 0.0f;
      float value = NOFAC != 0 ? y - b : FACT[i] * (y - b);
      if (INORM != 0) value *= RNORM[i];
      return value;
    };
    YOPLT[i] = prepared(YOBS[i]);
    if (ICALC != 0) YCPLT[i] = prepared(YCALC[i]);

    if (ranges > 0) {
      const float multiplier = scaleMultiplier(XPLT[i], SCLPOS.first(ranges), SCLMUL.first(ranges));
      YOPLT[i] *= multiplier;
      if (ICALC != 0) YCPLT[i] *= multiplier;
    }
  }
  XMIN = XPLT[0];
  XMAX = XPLT[n - 1];
  if (IDSP != 0 && (kind == HistogramKind::ConstantWavelength || kind == HistogramKind::EnergyDispersive)) std::swap(XMIN, XMAX);
}

}  // namespace varn
