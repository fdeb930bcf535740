// Conversion step from version 3: the end record's new wording.
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/expupd_support.h"

namespace varn {

void updateEndRecord(int32_t unit) { WRITEXP(unit, kEndKey, "  Last record in the file"); }

}  // namespace varn
