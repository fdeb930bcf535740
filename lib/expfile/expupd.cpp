// Converting an older experiment file to the current version, after a check and a backup.
#include "expfile/expupd.h"

#include <cerrno>

#include "expfile/experiment_files.h"
#include "expfile/expupd_support.h"
#include "expfile/file_names.h"
#include "util/field_format.h"
#include "util/iofail.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

// A conversion stopped half-way would leave a file of no version: refuse before the first change.
void checkConvertible(int32_t unit, int32_t version) {
  // An empty problem text means every step can run. Otherwise the program stops here, before the
  // backup or any write.
  const std::string problem = conversionProblem(unit, version);
  if (problem.empty()) return;
  writeLineOrAbort(kConsoleOut, " *** ERROR - The EXP file cannot be converted to the current version ***");
  writeLineOrAbort(kConsoleOut, " " + problem);
  writeLineOrAbort(kConsoleOut, " The file was not changed.");
  stop("Program terminated in EXPUPD", kExitFailure);
}

void backUp(int32_t unit) {
  const std::string name = units().fileName(unit);
  // When no backup name is available, EEXIST stands in as the failure status, so the conversion
  // never goes ahead without a copy.
  const auto backup = nextBackupName(experimentStem(name));
  int32_t ioStatus = backup ? copyFileNew(name, *backup) : EEXIST;
  if (ioStatus == 0) return;
  writeLineOrAbort(kConsoleOut, " *** ERROR - No backup of the EXP file could be made; it was not converted ***");
  IOFAIL(ioStatus, unit);
}

}  // namespace

void EXPUPD(int32_t unit, int32_t& fileVersion) {
  checkConvertible(unit, fileVersion);
  backUp(unit);
  // The histogram table and phase flags are read once, before any step writes, and the tables are
  // passed to steps 1, 2 and 5.
  const ConversionTables tables = readConversionTables(unit);
  // Each test sees the version set by the step before it, so a file runs every step from its own
  // version up to 6 in order. Version 3, for example, runs the end-record, constraint and
  // phase-fraction steps. A file already at version 6 runs none but is still backed up.
  if (fileVersion == 0) {
    updateAtomTypes(unit);
    fileVersion = 1;
  }
  if (fileVersion == 1) {
    updateBackground(unit, tables);
    fileVersion = 2;
  }
  if (fileVersion == 2) {
    updateExtinction(unit, tables);
    fileVersion = 3;
  }
  if (fileVersion == 3) {
    updateEndRecord(unit);
    fileVersion = 4;
  }
  if (fileVersion == 4) {
    updateConstraints(unit);
    fileVersion = 5;
  }
  if (fileVersion == 5) {
    updatePhaseFractions(unit, tables);
    fileVersion = 6;
  }
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I2)", {"The EXP file was converted to version", fileVersion}));
}

}  // namespace varn
