// What the conversion steps share: the histogram table, the phase flags and whole-record look-ups.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "powder/histogram_kind.h"

namespace varn {

inline constexpr int32_t kMaxPhases = 9;

struct ConversionTables {
  bool hasHistograms = false;  // " EXPR  NHST" exists
  int32_t histogramCount = 0;
  std::vector<std::string> types;                // 4-character type of histogram h at types[h-1]
  std::array<int32_t, kMaxPhases> phaseFlags{};  // from " EXPR NPHAS " (9I5); 0 when missing
  bool powder(int32_t h) const { return readHistogramType(types[static_cast<std::size_t>(h - 1)]).powder(); }
  bool singleCrystal(int32_t h) const {
    return readHistogramType(types[static_cast<std::size_t>(h - 1)]).singleCrystal();
  }
};

// Reads the histogram table and the phase flags (already checked to be readable).
ConversionTables readConversionTables(int32_t unit);

// The first record in key order whose key begins with prefix, with its whole key and value.
bool firstOfFamily(int32_t unit, std::string_view prefix, std::string& key, std::string& value);

// The conversion steps, each from the version in its name to the next.
void updateAtomTypes(int32_t unit);                                       // 0 to 1
void updateBackground(int32_t unit, const ConversionTables& tables);      // 1 to 2
void updateExtinction(int32_t unit, const ConversionTables& tables);      // 2 to 3
void updateEndRecord(int32_t unit);                                       // 3 to 4
void updateConstraints(int32_t unit);                                     // 4 to 5
void updatePhaseFractions(int32_t unit, const ConversionTables& tables);  // 5 to 6

// Why the file on unit of the given version cannot be converted; empty when it can.
std::string conversionProblem(int32_t unit, int32_t version);

}  // namespace varn
