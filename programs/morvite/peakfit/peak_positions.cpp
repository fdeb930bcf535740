// POSTOD and DTOPOS in 32-bit arithmetic, with the programs' degree trigonometry.
#include "peakfit/peak_positions.h"

#include <cmath>

#include "powder/diffractometer_constants.h"
#include "util/degree_trig.h"

namespace varn::morvite {

float POSTOD(std::string_view htype, float difc, float difa, float zero, float wave, float pos, float& dSpacingSlope) {
  const float t = pos - zero;
  switch (histogramKind(htype)) {
    case HistogramKind::TimeOfFlight: {
      // The root of difa*d^2 + difc*d - t written so that difa = 0 loses no digits.
      const float c = std::sqrt(difc * difc + 4.0f * difa * t);
      dSpacingSlope = 1.0f / c;
      return 2.0f * t / (difc + c);
    }
    case HistogramKind::ConstantWavelength: {
      // A position in centidegrees 2-theta divided by 200 is theta in degrees. For example, t =
      // 6000 makes theta 30 and d = wave/(2·sin 30°) = wave.
      const float theta = t / 200.0f;
      const float s = SIND(theta);
      const float halfWave = wave / 2.0f;
      dSpacingSlope = -halfWave * COSD(theta) / (s * s);
      return halfWave / s;
    }
    case HistogramKind::EnergyDispersive: {
      const float s = SIND(wave / 2.0f);
      const float twoT = 2.0f * t;
      // -2K/(s·(2t)²) is the same as -K/(2t²s), which is the derivative of K/(2ts) by t.
      dSpacingSlope = -2.0f * kEnergyWavelengthProduct / (s * (twoT * twoT));
      return kEnergyWavelengthProduct / (twoT * s);
    }
    default: return 0.0f;
  }
}

float DTOPOS(std::string_view htype, float difc, float difa, float zero, float wave, float dsp) {
  switch (histogramKind(htype)) {
    case HistogramKind::TimeOfFlight: return dsp * difc + dsp * dsp * difa + zero;
    // This is Bragg's law solved for the angle. wave = 1.54 and dsp = 1.54 give asin(0.5) = 30
    // degrees, which times 200 is 6000 centidegrees 2-theta, plus zero.
    case HistogramKind::ConstantWavelength: return 200.0f * ASIND(wave * 0.5f / dsp) + zero;
    case HistogramKind::EnergyDispersive: return kEnergyWavelengthProduct / (2.0f * dsp * SIND(wave * 0.5f)) + zero;
    default: return 0.0f;
  }
}

}  // namespace varn::morvite
