// What a histogram's 4-character type text says: powder or single crystal, and how its positions are measured.
#include "powder/histogram_kind.h"

namespace varn {

HistogramKind histogramKind(std::string_view type) {
  if (type.size() < 3) return HistogramKind::Unknown;
  switch (type[2]) {
    case 'T': return HistogramKind::TimeOfFlight;
    case 'C': return HistogramKind::ConstantWavelength;
    case 'E': return HistogramKind::EnergyDispersive;
    default: return HistogramKind::Unknown;
  }
}

bool isPowderHistogram(std::string_view type) { return !type.empty() && type[0] == 'P'; }

float filePositionDivisor(HistogramKind kind) {
  switch (kind) {
    case HistogramKind::TimeOfFlight: return 1000.0f;
    case HistogramKind::ConstantWavelength: return 100.0f;
    default: return 1.0f;
  }
}

}  // namespace varn
