// Plot data preparation: d-spacing, background, per-point factor, normalisation and scale ranges.
#include "plot/plot_preparation.h"

#include <algorithm>
#include <utility>

#include "plot/background_functions.h"

namespace varn {

// Every range is scanned, not just up to the first match, so the last position at or below x wins.
// For example, positions {10, 20} with multipliers {2, 5} give 2 at x = 15, 5 at x = 25 and 1 at x
// = 5.
float scaleMultiplier(float x, std::span<const float> positions, std::span<const float> multipliers) {
  float multiplier = 1.0f;
  for (std::size_t j = 0; j < positions.size(); ++j) {
    if (x >= positions[j]) multiplier = multipliers[j];
  }
  return multiplier;
}

void PLTPRP(const HistogramArrays& histogram, const BackgroundModel& background, const ScaleRanges& ranges,
            const PreparationChoices& choices, PreparedProfile& prepared) {
  // With no points, nothing is touched, xmin and xmax included. The reads of x[0] and x[n - 1]
  // below need n of 1 or more.
  if (histogram.count < 1) return;
  const HistogramKind kind = histogramKind(histogram.type);
  const DiffractometerConstants& constants = histogram.constants;
  // The count is clamped to 0 and to the shorter of the two lists, so a negative or too large
  // count reads no further than either list.
  const auto rangeCount = static_cast<std::size_t>(std::clamp<int32_t>(
      ranges.count, 0, static_cast<int32_t>(std::min(ranges.positions.size(), ranges.multipliers.size()))));
  const std::span<const float> positions = ranges.positions.first(rangeCount);
  const std::span<const float> multipliers = ranges.multipliers.first(rangeCount);
  const auto n = static_cast<std::size_t>(histogram.count);
  for (std::size_t i = 0; i < n; ++i) {
    const float position = histogram.position[i];
    // The background is evaluated at the raw position, but the scale range is looked up by the
    // plotted X. With d-spacing chosen, range positions are therefore d-spacings.
    prepared.x[i] = choices.dSpacing ? dSpacing(kind, position, constants) : position;
    float pointBackground = 0.0f;
    if (choices.subtractBackground)
      BKGFUN(histogram.type, background.cosineScale, constants.difc, constants.wave, background.tmin, background.tmax,
             background.function, background.termCount, background.coefficients, position, pointBackground);

    const float factor = histogram.factor[i];
    const auto preparedValue = [&](float y) {
      // A factor of 0 or below gives 0 even when withoutFactor is set, and the normalisation is
      // not applied to such a point.
      if (factor <= 0.0f) return 0.0f;
      float value = choices.withoutFactor ? y - pointBackground : factor * (y - pointBackground);
      if (choices.normalised) value *= histogram.normalisation[i];
      return value;
    };
    prepared.observed[i] = preparedValue(histogram.observed[i]);
    if (choices.calculated) prepared.calculated[i] = preparedValue(histogram.calculated[i]);

    if (rangeCount > 0) {
      const float multiplier = scaleMultiplier(prepared.x[i], positions, multipliers);
      prepared.observed[i] *= multiplier;
      if (choices.calculated) prepared.calculated[i] *= multiplier;
    }
  }
  // The X range comes from the first and last points. Converting constant-wavelength or
  // energy-dispersive positions to d-spacing reverses their order, hence the swap.
  prepared.xmin = prepared.x[0];
  prepared.xmax = prepared.x[n - 1];
  if (choices.dSpacing && (kind == HistogramKind::ConstantWavelength || kind == HistogramKind::EnergyDispersive))
    std::swap(prepared.xmin, prepared.xmax);
}

}  // namespace varn
