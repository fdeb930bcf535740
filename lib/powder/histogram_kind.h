// What a histogram's 4-character type text says: powder or single crystal, the radiation, how its positions
// are measured and its processing state.
#pragma once

#include <string_view>

namespace varn {

// Letter 1 of the type text.
enum class Sample {
  Powder,         // "P"
  SingleCrystal,  // "S"
  Other,          // any other letter, or none
};

// Letter 2 of the type text.
enum class Radiation {
  Neutron,  // "N"
  Xray,     // "X"
  Other,    // any other letter, or none
};

// Letter 3 of the type text: the measure of a point's position.
enum class HistogramKind {
  TimeOfFlight,        // "T": microseconds in the files, milliseconds on plots
  ConstantWavelength,  // "C": degrees 2-theta (centidegrees in the files)
  EnergyDispersive,    // "E": keV
  Unknown,             // any other letter, or a type text too short to hold one
};

// Letter 4 of the type text: a blank means used in the least squares, "*" not used, other letters stages
// of processing. A type text too short to hold it reads as blank, as the fixed-width records pad it.
inline constexpr char kUsedInLeastSquares = ' ';
inline constexpr char kNotUsedInLeastSquares = '*';

struct HistogramType {
  Sample sample = Sample::Other;
  Radiation radiation = Radiation::Other;
  HistogramKind kind = HistogramKind::Unknown;
  char state = kUsedInLeastSquares;

  bool powder() const { return sample == Sample::Powder; }
  bool singleCrystal() const { return sample == Sample::SingleCrystal; }
  bool neutron() const { return radiation == Radiation::Neutron; }
  bool xray() const { return radiation == Radiation::Xray; }
};

// Every letter of a type text read in one place.
HistogramType readHistogramType(std::string_view type);

// Letter 3 alone, for the many callers that only convert positions.
HistogramKind histogramKind(std::string_view type);

bool isPowderHistogram(std::string_view type);

// What a position read from a profile or raw data file is divided by to give the plot unit:
// microseconds to milliseconds, centidegrees to degrees; keV stay as they are.
float filePositionDivisor(HistogramKind kind);

}  // namespace varn
