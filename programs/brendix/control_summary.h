// The least-squares control summary printed under the banner, and the limits the tables take from it.
#pragma once

#include <cstdint>
#include <string_view>

namespace varn::brendix {

// The least-squares limits the main dialogue reads after LSCPRT.
struct LeastSquaresLimits {
  float inverseSquareDMax = 0.0f;     // 0.25 / dmax^2; 0 without a "DSMX" item
  float inverseSquareDMin = 2500.0f;  // 0.25 / dmin^2; 2500 without a "DSMN" item
  int32_t refineOnFSquared = 0;       // 1 when the refinement is on F squared
};
LeastSquaresLimits& leastSquaresLimits();

// Reads the control records "  RAXO CDAT1", "  RAXO CDAT2", ... of the experiment on experimentUnit,
// writes the summary on unit, paged by its line counter, and fills the least-squares limits. Without a
// first control record it writes the error block on unit and on the console and stops through NOLSDAT.
void LSCPRT(int32_t experimentUnit, int32_t unit);

// Writes which record has problems and stops without a stop text.
[[noreturn]] void NOLSDAT(std::string_view key);

// Back to the start of a run: the sigma addend of the weight item is forgotten.
void resetControlSummary();

}  // namespace varn::brendix
