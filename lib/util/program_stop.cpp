// Program end: the stop line, the run-time error report, closing every unit on the way out.
#include "util/program_stop.h"

#include <cstring>
#include <ostream>

#include "util/field_format.h"
#include "util/units.h"

namespace varn {

void stop(std::string_view text, int status) { throw ProgramStop{std::string(text), status}; }

std::string ioStatusText(int ioStatus) {
  if (ioStatus == kIosEnd) return "end of file";
  if (ioStatus == fmt::kBadFieldStatus) return "a field does not read as its layout asks";
  if (ioStatus > 0) return std::strerror(ioStatus);
  return "status " + std::to_string(ioStatus);
}

void runtimeError(std::string_view operation, int ioStatus, int unit) {
  runtimeError(operation, ioStatus, unit, units().fileName(unit));
}

namespace {

void reportRuntimeError(std::string_view operation, int ioStatus, int unit, std::string_view fileName) {
  UnitTable& table = units();
  table.flush(kConsoleOut);
  std::ostream& err = table.errorStream();
  err << "Run-time error: " << operation << " failed: " << ioStatusText(ioStatus) << " (status " << ioStatus << ")\n"
      << "Unit " << unit << ", file \"" << fileName << "\"\n";
  err.flush();
}

// Closes every unit at the end of the run. Writes still pending go out here, so a failure
// (a full disk) is reported as any other, and the run ends with the run-time error status.
int closeUnitsAtEnd(int status) {
  UnitTable& table = units();
  for (int unit = 1; unit <= kMaxUnit; ++unit) {
    if (unit == kConsoleIn || unit == kConsoleOut || !table.isOpen(unit)) continue;
    const std::string name = table.fileName(unit);
    const int ioStatus = table.close(unit);
    if (ioStatus != 0 && status != kExitRuntimeError) {
      reportRuntimeError("CLOSE", ioStatus, unit, name);
      status = kExitRuntimeError;
    }
  }
  table.closeAll();
  return status;
}

}  // namespace

void runtimeError(std::string_view operation, int ioStatus, int unit, std::string_view fileName) {
  reportRuntimeError(operation, ioStatus, unit, fileName);
  throw ProgramStop{std::string(), kExitRuntimeError};
}

int runProgram(const std::function<void()>& body) {
  int status = kExitOk;
  try {
    body();
  } catch (const ProgramStop& s) {
    status = s.status;
    if (!s.text.empty()) {
      units().flush(kConsoleOut);
      units().errorStream() << "STOP " << s.text << " statement executed\n";
      units().errorStream().flush();
    }
  }
  return closeUnitsAtEnd(status);
}

}  // namespace varn
