// Continuing on a fresh copy of the experiment file, the old one kept as a backup or removed.
#include <cerrno>
#include <cstdio>

#include "expfile/exp_record.h"
#include "expfile/experiment_files.h"
#include "expfile/expget.h"
#include "expfile/file_names.h"
#include "expfile/key_index.h"
#include "expfile/startup.h"
#include "util/iofail.h"
#include "util/units.h"

namespace varn {

namespace {

// Copies the live records from the title record on, in key order; the old version record
// replaces the copy's own on the way.
void copyRecords(int32_t from, int32_t to) {
  std::string key(kTitleKey);
  std::string value(kValueLength, ' ');
  if (EXPGET(from, key, value) != 0) return;
  do {
    WRITEXP(to, key, value);
    key.assign(kBlankKey);
  } while (EXPGET(from, key, value) == 0);
}

[[noreturn]] void abandonCopy(int32_t oldUnit, int32_t copyUnit, int32_t ioStatus) {
  ISAMCL(copyUnit, "DELETE");
  IOFAIL(ioStatus, oldUnit);
}

}  // namespace

void EXPCPY(int32_t& unit, std::string_view status) {
  const std::string oldName = units().fileName(unit);
  const bool direct = units().recordLength(unit) > 0;
  const std::string stem = experimentStem(oldName);
  const std::string copyName = copyFileName(stem);

  // A copy left over from an interrupted run must not be mixed into this one.
  std::remove(copyName.c_str());
  int32_t copyUnit = unit;
  int32_t ioStatus = 0;
  OPNEXP("NEW", copyName, copyUnit, ioStatus);
  if (ioStatus != 0) IOFAIL(ioStatus, copyUnit);

  if (direct) copyRecords(unit, copyUnit);

  std::string key(kEndKey);
  std::string value(kValueLength, ' ');
  if (EXPGET(copyUnit, key, value) != 0) {
    ISAMCL(unit, "KEEP");
    ISAMCL(copyUnit, "DELETE");
    writeLineOrAbort(kConsoleOut, " **** FATAL ERROR - copy of experiment file failed ****");
    IOFAIL(1, unit);
  }

  const bool keep = status == "KEEP";
  std::string backup;
  if (keep) {
    const auto name = nextBackupName(stem);
    if (!name) abandonCopy(unit, copyUnit, EEXIST);
    backup = *name;
  }
  const int32_t oldUnit = unit;
  ISAMCL(oldUnit, keep ? "KEEP" : "DELETE");
  if (keep) {
    if (const int32_t renamed = RENAMF(oldName, backup); renamed != 0) abandonCopy(oldUnit, copyUnit, renamed);
  }

  ISAMCL(copyUnit, "KEEP");
  if (const int32_t renamed = RENAMF(copyName, oldName); renamed != 0) IOFAIL(renamed, copyUnit);
  OPNEXP("SHARED", oldName, unit, ioStatus);
  if (ioStatus != 0) IOFAIL(ioStatus, unit);
}

}  // namespace varn
