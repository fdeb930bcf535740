// The least-squares control summary printed under the banner, and the limits the tables take from it.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::brendix {

// LSQCON: the least-squares limits the main dialogue reads after LSCPRT.
struct LSQCON {
  float QDMAX = 0.0f;     // 0.25 / dmax^2; 0 without a "DSMX" item
  float QDMIN = 2500.0f;  // 0.25 / dmin^2; 2500 without a "DSMN" item
  int32_t IFSQ = 0;       // 1 when the refinement is on F squared
};
LSQCON& lsqcon();

// Reads the control records "  RAXO CDAT1", "  RAXO CDAT2", ... of the experiment on IEXP, writes the
// summary on LUNIT, paged by its line counter, and fills LSQCON. Without a first control record it
// writes the error block on LUNIT and on the console and stops through NOLSDAT.
void LSCPRT(int32_t IEXP, int32_t LUNIT);

// Writes which record has problems and stops without a stop text.
[[noreturn]] void NOLSDAT(std::string_view KEY);

// Back to the start of a run: the sigma addend of the weight item is forgotten.
void resetControlSummary();

}  // namespace varn::brendix
