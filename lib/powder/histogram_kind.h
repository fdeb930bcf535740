// What a histogram's 4-character type text says: powder or single crystal, and how its positions are measured.
#pragma once

#include <string_view>

namespace varn {

// Letter 3 of the type text: the measure of a point's position.
enum class HistogramKind {
  TimeOfFlight,        // "T": microseconds in the files, milliseconds on plots
  ConstantWavelength,  // "C": degrees 2-theta (centidegrees in the files)
  EnergyDispersive,    // "E": keV
  Unknown,             // any other letter, or a type text too short to hold one
};

HistogramKind histogramKind(std::string_view type);

// Letter 1 of the type text: "P" a powder histogram.
bool isPowderHistogram(std::string_view type);

// What a position read from a profile or raw data file is divided by to give the plot unit:
// microseconds to milliseconds, centidegrees to degrees; keV stay as they are.
float filePositionDivisor(HistogramKind kind);

}  // namespace varn
