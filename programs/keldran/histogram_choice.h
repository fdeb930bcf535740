// Choosing a histogram: by number (H) or as the next powder histogram (N).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace varn::keldran {

// Asks a histogram number in 1..NHST until one is in range; IHST out. asked is the number asked
// last, the default of the next question (0 at the start of the run). firstMode is the question mode
// of the first question; a question after an out-of-range answer reads a fresh line.
void ASKHST(int32_t NHST, int32_t& IHST, int32_t& asked, int32_t firstMode);

// Command H: asks until a powder histogram is named.
void SELHST(int32_t NHST, std::span<const std::string> HTYPE, int32_t& IHST, int32_t& asked);

// Steps IHST to the next histogram used in the least squares, wrapping from NHST to 1.
void NEXTHS(int32_t NHST, std::span<const std::string> HTYPE, int32_t& IHST);

// Command N: the next powder histogram after IHST; 0 when none is reached.
void NXTHST(int32_t NHST, std::span<const std::string> HTYPE, int32_t& IHST);

}  // namespace varn::keldran
