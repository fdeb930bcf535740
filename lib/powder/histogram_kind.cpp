// What a histogram's 4-character type text says: powder or single crystal, the radiation, how its positions
// are measured and its processing state.
#include "powder/histogram_kind.h"

namespace varn {
namespace {

// Letters are counted from 0 here, so at 0 is the type text's letter 1. A position past the end
// reads as a blank, so "PN" gives kind Unknown and a blank state, the one for use in the least
// squares.
char letter(std::string_view type, std::size_t at) { return at < type.size() ? type[at] : ' '; }

Sample sampleOf(char letter) {
  switch (letter) {
    case 'P': return Sample::Powder;
    case 'S': return Sample::SingleCrystal;
    default: return Sample::Other;
  }
}

Radiation radiationOf(char letter) {
  switch (letter) {
    case 'N': return Radiation::Neutron;
    case 'X': return Radiation::Xray;
    default: return Radiation::Other;
  }
}

HistogramKind kindOf(char letter) {
  switch (letter) {
    case 'T': return HistogramKind::TimeOfFlight;
    case 'C': return HistogramKind::ConstantWavelength;
    case 'E': return HistogramKind::EnergyDispersive;
    default: return HistogramKind::Unknown;
  }
}

}  // namespace

// Every position goes through letter(), so an empty text gives Other, Other, Unknown and a blank
// state, and text beyond four characters is never looked at.
HistogramType readHistogramType(std::string_view type) {
  return {sampleOf(letter(type, 0)), radiationOf(letter(type, 1)), kindOf(letter(type, 2)), letter(type, 3)};
}

HistogramKind histogramKind(std::string_view type) { return kindOf(letter(type, 2)); }

bool isPowderHistogram(std::string_view type) { return sampleOf(letter(type, 0)) == Sample::Powder; }

// For example, a time-of-flight position of 12345 microseconds becomes 12.345 ms and a
// constant-wavelength 4050 centidegrees becomes 40.5 degrees; energy-dispersive and unknown kinds
// are divided by 1.
float filePositionDivisor(HistogramKind kind) {
  switch (kind) {
    case HistogramKind::TimeOfFlight: return 1000.0f;
    case HistogramKind::ConstantWavelength: return 100.0f;
    default: return 1.0f;
  }
}

}  // namespace varn
