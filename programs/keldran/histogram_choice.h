// Choosing a histogram: by number (H) or as the next powder histogram (N).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace varn::keldran {

// Asks a histogram number in 1..histogramCount until one is in range; histogramNumber out. asked is
// the number asked last, the default of the next question (0 at the start of the run). firstMode is
// the question mode of the first question; a question after an out-of-range answer reads a fresh line.
void ASKHST(int32_t histogramCount, int32_t& histogramNumber, int32_t& asked, int32_t firstMode);

// Command H: asks until a powder histogram is named.
void SELHST(int32_t histogramCount, std::span<const std::string> histogramTypes, int32_t& histogramNumber,
            int32_t& asked);

// Steps histogramNumber to the next histogram used in the least squares, wrapping from histogramCount to 1.
void NEXTHS(int32_t histogramCount, std::span<const std::string> histogramTypes, int32_t& histogramNumber);

// Command N: the next powder histogram after histogramNumber; 0 when none is reached.
void NXTHST(int32_t histogramCount, std::span<const std::string> histogramTypes, int32_t& histogramNumber);

}  // namespace varn::keldran
