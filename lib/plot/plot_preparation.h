// PLTPRP: a histogram's arrays turned into the arrays the profile plot draws.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "powder/diffractometer_constants.h"

namespace varn {

// A histogram's arrays as read, each of `count` points.
struct HistogramArrays {
  std::string_view type{};  // the histogram type text: its kind and scan letter
  DiffractometerConstants constants{};
  int32_t count = 0;
  std::span<const float> position{}, observed{}, calculated{}, factor{}, normalisation{};
};

// The histogram's fitted background, as BKGFUN evaluates it.
struct BackgroundModel {
  int32_t function = 0;  // the function type, 1 to 9
  int32_t termCount = 0;
  std::span<const float> coefficients{};
  float cosineScale = 0.0f;        // the scale of the cosine series
  float tmin = 0.0f, tmax = 0.0f;  // the histogram's position range
};

// What is done to each point.
struct PreparationChoices {
  bool calculated = false;     // the calculated curve is prepared too
  bool dSpacing = false;       // positions become d-spacings
  bool withoutFactor = false;  // the per-point factor is not applied
  bool subtractBackground = false;
  bool normalised = false;  // multiplied by the normalisation
};

// Ranges of plotted X with their multipliers: a point takes that of the last range at or below it.
struct ScaleRanges {
  int32_t count = 0;
  std::span<const float> positions{}, multipliers{};
};

// The arrays the profile plot draws, and their X range: xmin < xmax on return, unchanged when the
// histogram has no points.
struct PreparedProfile {
  std::span<float> x{}, observed{}, calculated{};
  float xmin = 0.0f, xmax = 0.0f;
};

// For each point: the position converted to d-spacing by the scan letter of the type, the
// background subtracted, multiplied by the factor, by the normalisation and by the scale range
// multiplier of its plotted X; points with a factor <= 0 plot as 0.
void PLTPRP(const HistogramArrays& histogram, const BackgroundModel& background, const ScaleRanges& ranges,
            const PreparationChoices& choices, PreparedProfile& prepared);

// The multiplier of a plotted X: that of the last range in the list whose position is at or below it, else 1.
float scaleMultiplier(float x, std::span<const float> positions, std::span<const float> multipliers);

}  // namespace varn
