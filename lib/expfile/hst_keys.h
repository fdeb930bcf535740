// Keys of histogram and phase-histogram records, and the histogram type table.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace varn {

inline constexpr int32_t kMaxHistograms = 99;

// "HST " and the histogram number (I2): the first 6 characters of a histogram record's key.
std::string HSTKEY(int32_t histogramNumber);

// "HAP", the phase (I1) and the histogram (I2): the first 6 characters of a phase-histogram key.
std::string HAPKEY(int32_t phaseNumber, int32_t histogramNumber);

// Reads the number of histograms (" EXPR  NHST") and their 4-character types (" EXPR  HTYPn"),
// 12 to a record, into histogramTypes; a count beyond histogramTypes's size or 99 is cut down with a warning line.
// A missing count gives histogramCount = 0; a count that does not read stops the program with a clear line.
void HSTTYP(int32_t unit, int32_t& histogramCount, std::span<std::string> histogramTypes);

}  // namespace varn
