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

float chebyshevSeries(std::span<const float> c, float x, float rangeMin, float rangeMax) {
  const float u = 2.0f * (x - rangeMin) / (rangeMax - rangeMin) - 1.0f;
  float previous = 1.0f;  // T(j-2)
  float current = u;      // T(j-1)
  float sum = c[0];
  if (c.size() > 1) sum += c[1] * u;
  for (std::size_t j = 2; j < c.size(); ++j) {
    const float next = 2.0f * u * current - previous;
    sum += c[j] * next;
    previous = current;
    current = next;
  }
  return sum;
}

float cosineSeries(std::span<const float> c, float v) {
  float sum = 0.0f;
  for (std::size_t j = 0; j < c.size(); ++j) sum += c[j] * COSD(static_cast<float>(j) * v);
  return sum;
}

// Types 4 to 6: Q^(2k)/k! and k!/Q^(2k) as running products in double, so long series stay finite.
float powerSeries(int32_t type, std::span<const float> c, float Q) {
  const double q2 = static_cast<double>(Q) * Q;
  double rising = 1.0;   // Q^(2k)/k!
  double falling = 1.0;  // k!/Q^(2k)
  double sum = c[0];
  for (std::size_t j = 1; j < c.size(); ++j) {
    const std::size_t jj = j + 1;  // the coefficient's number
    if (type == 6) {
      const double k = static_cast<double>(jj / 2);
      if (jj % 2 == 0) {
        rising *= q2 / k;
        sum += c[j] * rising;
      } else {
        falling *= k / q2;
        sum += c[j] * falling;
      }
      continue;
    }
    const double k = static_cast<double>(j);
    rising *= q2 / k;
    falling *= k / q2;
    sum += c[j] * (type == 4 ? rising : falling);
  }
  return static_cast<float>(sum);
}

// Types 7 to 9: linear interpolation between coefficients on a grid even in X, 1/X or ln X.
float gridInterpolation(int32_t type, std::span<const float> c, float x, float rangeMin, float rangeMax) {
  const auto n = static_cast<int32_t>(c.size());
  if (n == 1) return c[0];
  if (n == 2) return ((rangeMax - x) * c[0] + (x - rangeMin) * c[1]) / (rangeMax - rangeMin);
  const auto intervals = static_cast<float>(n - 1);
  float s = 0.0f, d = 0.0f;
  if (type == 7) {
    s = (rangeMax - rangeMin) / intervals;
    d = x - rangeMin;
  } else if (type == 8) {
    s = (1.0f / rangeMin - 1.0f / rangeMax) / intervals;
    d = 1.0f / rangeMin - 1.0f / x;
  } else {
    if (rangeMin <= 0.0f || x <= 0.0f) {
      writeLineOrAbort(kConsoleOut, "background function #9 failure - negative TOF or 2-theta");
      stop("", kExitFailure);
    }
    const float logMin = std::log(rangeMin);
    s = (std::log(rangeMax) - logMin) / intervals;
    d = std::log(x) - logMin;
  }
  const float ratio = d / s;
  if (std::isnan(ratio)) return std::numeric_limits<float>::quiet_NaN();
  if (ratio >= intervals) return c[static_cast<std::size_t>(n - 1)];
  if (ratio <= -1.0f) {
    // Below the grid: carried on from the first interval.
    return (1.0f - ratio) * c[0] + ratio * c[1];
  }
  const auto k = static_cast<std::size_t>(std::trunc(ratio));  // the interval's first coefficient, from 0
  const float f = std::fmod(d, s) / s;
  return (1.0f - f) * c[k] + f * c[k + 1];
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
  const std::span<const float> c =
      coefficients.first(static_cast<std::size_t>(usableTerms(termCount, coefficients)));
  if (c.empty()) {
    background = 0.0f;
    return;
  }
  switch (functionType) {
    case 1:
      background = chebyshevSeries(c, x, rangeMin, rangeMax);
      break;
    case 2:
      background = cosineSeries(c, kind == HistogramKind::TimeOfFlight ? x * xScale : x);
      break;
    case 4:
    case 5:
    case 6:
      background = powerSeries(functionType, c, lastQ);
      break;
    default:
      background = gridInterpolation(functionType, c, x, rangeMin, rangeMax);
      break;
  }
}

}  // namespace varn
