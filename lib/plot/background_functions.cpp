// The nine background functions: Chebyshev and cosine series, power series in Q, and grid interpolation.
#include "plot/background_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "powder/diffractometer_constants.h"
#include "util/degree_trig.h"
#include "util/pi.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr float kTwoPi = 2.0f * kPiSingle;

// Q of the last call: kept for type letters that give no Q of their own.
float lastQ = 0.0f;
// The over-long coefficient count last warned about, so a histogram warns once, not per point.
int32_t warnedTermCount = 0;

void resetBackgroundFunctions() {
  lastQ = 0.0f;
  warnedTermCount = 0;
}
[[maybe_unused]] const bool registered = registerRunState("background functions", resetBackgroundFunctions);

int32_t usableTerms(int32_t termCount, std::span<const float> coefficients) {
  if (termCount > kMaxBackgroundTerms && termCount != warnedTermCount) {
    warnedTermCount = termCount;
    writeLineOrAbort(kConsoleOut, " *** Warning - only the first 36 background terms are used");
  }
  return std::max(0, std::min({termCount, kMaxBackgroundTerms, static_cast<int32_t>(coefficients.size())}));
}

float chebyshevSeries(std::span<const float> coefficients, float x, float rangeMin, float rangeMax) {
  const float scaled = 2.0f * (x - rangeMin) / (rangeMax - rangeMin) - 1.0f;
  float previous = 1.0f;   // T(j-2)
  float current = scaled;  // T(j-1)
  float sum = coefficients[0];
  if (coefficients.size() > 1) sum += coefficients[1] * scaled;
  for (std::size_t j = 2; j < coefficients.size(); ++j) {
    const float next = 2.0f * scaled * current - previous;
    sum += coefficients[j] * next;
    previous = current;
    current = next;
  }
  return sum;
}

float cosineSeries(std::span<const float> coefficients, float angle) {
  float sum = 0.0f;
  for (std::size_t j = 0; j < coefficients.size(); ++j) sum += coefficients[j] * COSD(static_cast<float>(j) * angle);
  return sum;
}

// Types 4 to 6: Q^(2k)/k! and k!/Q^(2k) as running products in double, so long series stay finite.
float powerSeries(int32_t type, std::span<const float> coefficients, float q) {
  const double qSquared = static_cast<double>(q) * q;
  double rising = 1.0;   // Q^(2k)/k!
  double falling = 1.0;  // k!/Q^(2k)
  double sum = coefficients[0];
  for (std::size_t j = 1; j < coefficients.size(); ++j) {
    const std::size_t number = j + 1;  // the coefficient's number
    if (type == 6) {
      const double k = static_cast<double>(number / 2);
      if (number % 2 == 0) {
        rising *= qSquared / k;
        sum += coefficients[j] * rising;
      } else {
        falling *= k / qSquared;
        sum += coefficients[j] * falling;
      }
      continue;
    }
    const double k = static_cast<double>(j);
    rising *= qSquared / k;
    falling *= k / qSquared;
    sum += coefficients[j] * (type == 4 ? rising : falling);
  }
  return static_cast<float>(sum);
}

// Types 7 to 9: linear interpolation between coefficients on a grid even in X, 1/X or ln X.
float gridInterpolation(int32_t type, std::span<const float> coefficients, float x, float rangeMin, float rangeMax) {
  const auto count = static_cast<int32_t>(coefficients.size());
  if (count == 1) return coefficients[0];
  if (count == 2) return ((rangeMax - x) * coefficients[0] + (x - rangeMin) * coefficients[1]) / (rangeMax - rangeMin);
  const auto intervals = static_cast<float>(count - 1);
  float gridStep = 0.0f, distance = 0.0f;
  if (type == 7) {
    gridStep = (rangeMax - rangeMin) / intervals;
    distance = x - rangeMin;
  } else if (type == 8) {
    gridStep = (1.0f / rangeMin - 1.0f / rangeMax) / intervals;
    distance = 1.0f / rangeMin - 1.0f / x;
  } else {
    if (rangeMin <= 0.0f || x <= 0.0f) {
      writeLineOrAbort(kConsoleOut, "background function #9 failure - negative TOF or 2-theta");
      stop("", kExitFailure);
    }
    const float logMin = std::log(rangeMin);
    gridStep = (std::log(rangeMax) - logMin) / intervals;
    distance = std::log(x) - logMin;
  }
  const float ratio = distance / gridStep;
  if (std::isnan(ratio)) return std::numeric_limits<float>::quiet_NaN();
  if (ratio >= intervals) return coefficients[static_cast<std::size_t>(count - 1)];
  if (ratio <= -1.0f) {
    // Below the grid: carried on from the first interval.
    return (1.0f - ratio) * coefficients[0] + ratio * coefficients[1];
  }
  const auto k = static_cast<std::size_t>(std::trunc(ratio));  // the interval's first coefficient, from 0
  const float fraction = std::fmod(distance, gridStep) / gridStep;
  return (1.0f - fraction) * coefficients[k] + fraction * coefficients[k + 1];
}

}  // namespace

void BKGFUN(std::string_view histogramType, float xScale, float diffractometerConstant, float wavelength,
            float rangeMin, float rangeMax, int32_t functionType, int32_t termCount,
            std::span<const float> coefficients, float x, float& background) {
  const HistogramKind kind = histogramKind(histogramType);
  // A rough Q, without the zero shift and the quadratic time-of-flight term.
  if (kind == HistogramKind::TimeOfFlight) lastQ = kTwoPi * diffractometerConstant / x;
  if (kind == HistogramKind::ConstantWavelength) lastQ = 2.0f * kTwoPi * SIND(x / 2.0f) / wavelength;
  if (kind == HistogramKind::EnergyDispersive) {
    lastQ = 2.0f * kTwoPi * x * SIND(wavelength / 2.0f) / kEnergyWavelengthProduct;
  }

  if (functionType == 3) {
    writeLineOrAbort(kConsoleOut, " ERROR - function not used");
    stop("", kExitFailure);
  }
  if (functionType < 1 || functionType > 9) return;
  const std::span<const float> used =
      coefficients.first(static_cast<std::size_t>(usableTerms(termCount, coefficients)));
  if (used.empty()) {
    background = 0.0f;
    return;
  }
  switch (functionType) {
    case 1: background = chebyshevSeries(used, x, rangeMin, rangeMax); break;
    case 2: background = cosineSeries(used, kind == HistogramKind::TimeOfFlight ? x * xScale : x); break;
    case 4:
    case 5:
    case 6: background = powerSeries(functionType, used, lastQ); break;
    default: background = gridInterpolation(functionType, used, x, rangeMin, rangeMax); break;
  }
}

}  // namespace varn
