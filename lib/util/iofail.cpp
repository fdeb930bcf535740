// The I/O failure report.
#include "util/iofail.h"

#include "util/field_format.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

void IOFAIL(int32_t ioStatus, int32_t unit) {
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I4,A,I3)", {" FORTRAN error number", ioStatus, " on unit", unit}));
  // An empty stop text means runProgram writes no STOP line; it closes the units and exits with
  // status 1.
  stop("", kExitFailure);
}

}  // namespace varn
