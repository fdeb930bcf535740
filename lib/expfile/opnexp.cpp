// Opening an experiment file and checking its version.
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/expupd.h"
#include "expfile/key_index.h"
#include "expfile/listing_state.h"
#include "expfile/run_info.h"
#include "expfile/startup.h"
#include "util/field_format.h"
#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

// The version in the version record: 0 without one, -1 when it does not read.
int32_t fileVersion(int32_t unit) {
  // A nonzero EXPGET result means the file has no version record, and such a file counts as
  // version 0, which OPNEXP treats as older than any current version above 0.
  std::string key(kVersionKey);
  std::string value(kValueLength, ' ');
  if (EXPGET(unit, key, value) != 0) return 0;
  int32_t version = 0;
  // Only the first five characters of the value are read as the number. A failed read gives -1,
  // which none of OPNEXP's old-file branches accept.
  if (fmt::read("(I5)", value, {&version}) != 0) return -1;
  return version;
}

}  // namespace

void OPNEXP(std::string_view openMode, const std::string& fileName, int32_t& experimentUnit, int32_t& ioStatus) {
  FREEUN(experimentUnit);
  // A slot left on a unit that is no longer open describes some earlier file.
  ISAMCL(experimentUnit, "KEEP");
  const int32_t current = listingState().experimentVersion;

  // A new file gets its version record at once: the current version in I5, five blanks, then the
  // date from PRGDAT. A later open then reads it as current.
  if (openMode == "NEW") {
    ioStatus = units().open(experimentUnit,
                            {fileName, FileStatus::New, FileAction::ReadWrite, FileAccess::Direct, kRecordBytes});
    if (ioStatus != 0) return;
    std::string date;
    PRGDAT(date);
    WRITEXP(experimentUnit, kVersionKey, fmt::write("(I5,5X,A)", {current, date}));
    return;
  }

  const bool readOnly = openMode == "READ";
  ioStatus =
      units().open(experimentUnit, {fileName, FileStatus::Old, readOnly ? FileAction::Read : FileAction::ReadWrite,
                                    FileAccess::Direct, kRecordBytes});
  if (ioStatus != 0) return;

  int32_t version = fileVersion(experimentUnit);
  // Versions from 0 up to one below current are old. A read-only open only warns and leaves the
  // file as it is. A writable open converts it with EXPUPD, then rewrites the record with the
  // current number alone, without a date.
  if (version >= 0 && version < current) {
    if (readOnly) {
      writeLineOrAbort(kConsoleOut, " **** WARNING *****   This is an old EXP file");
      writeLineOrAbort(kConsoleOut, fmt::write("(A,I3,A,I3)", {"  It is version ", version,
                                                               " and current files are version ", current}));
      writeLineOrAbort(kConsoleOut, " Use VOLMAR to convert it.");
    } else {
      EXPUPD(experimentUnit, version);
      WRITEXP(experimentUnit, kVersionKey, fmt::write("(I5)", {current}));
    }
  } else if (version != current) {
    writeLineOrAbort(kConsoleOut, " ******\a  This file is from a later version of VARN than this one.");
    writeLineOrAbort(kConsoleOut, " \a It cannot be processed with this version of VARN.");
    stop("Program terminated in OPNEXP", kExitFailure);
  }
}

}  // namespace varn
