// A histogram's diffractometer constants and what they turn a position into: d-spacing and Q.
#include "powder/diffractometer_constants.h"

#include <cmath>

#include "util/degree_trig.h"

namespace varn {

float dSpacing(HistogramKind kind, float position, const DiffractometerConstants& constants) {
  const auto& [difc, difa, zero, wave] = constants;
  switch (kind) {
    case HistogramKind::TimeOfFlight: {
      const float t = position - zero;
      if (difa == 0.0f) return t / difc;
      return 2.0f * t / (difc + std::sqrt(difc * difc + 4.0f * difa * t));
    }
    case HistogramKind::ConstantWavelength: return wave / (2.0f * SIND((position - zero) / 2.0f));
    case HistogramKind::EnergyDispersive: return kEnergyWavelengthProduct / (2.0f * position * SIND(wave / 2.0f));
    case HistogramKind::Unknown: break;
  }
  return position;
}

float scatteringVector(HistogramKind kind, float position, const DiffractometerConstants& constants) {
  const auto& [difc, difa, zero, wave] = constants;
  switch (kind) {
    case HistogramKind::TimeOfFlight: {
      // pi (DIFC + sqrt(DIFC^2 + 4 DIFA t)) / t equals 4 pi DIFA / (sqrt(...) - DIFC) without its
      // cancellation, and is 2 pi DIFC / t when DIFA is 0.
      const double t = static_cast<double>(position) - static_cast<double>(zero);
      const double c = difc;
      const double root = std::sqrt(c * c + 4.0 * static_cast<double>(difa) * t);
      return static_cast<float>(static_cast<double>(kPiSingle) * (c + root) / t);
    }
    case HistogramKind::ConstantWavelength: return 4.0f * kPiSingle / wave * SIND((position - zero) / 2.0f);
    case HistogramKind::EnergyDispersive:
      return position * 4.0f * kPiSingle * SIND(wave / 2.0f) / kEnergyWavelengthProduct;
    case HistogramKind::Unknown: break;
  }
  return 0.0f;
}

}  // namespace varn
