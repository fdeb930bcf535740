// Conversion step from version 2: powder extinction copied to every active phase of the histogram.
#include "expfile/expget.h"
#include "expfile/expupd_support.h"
#include "expfile/hst_keys.h"

namespace varn {

void updateExtinction(int32_t unit, const ConversionTables& tables) {
  for (int32_t h = 1; h <= tables.histogramCount; ++h) {
    if (!tables.powder(h)) continue;
    std::string value;
    recordValue(unit, HSTKEY(h) + "EXTPOW", value);
    for (int32_t p = 1; p <= kMaxPhases; ++p) {
      if (tables.phaseFlags[static_cast<std::size_t>(p - 1)] > 0) WRITEXP(unit, HAPKEY(p, h) + "EXTPOW", value);
    }
  }
}

}  // namespace varn
