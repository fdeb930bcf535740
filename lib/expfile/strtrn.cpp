// Program start-up on an experiment: name, open, create or refuse, copy or reopen, listing unit.
#include <algorithm>
#include <vector>

#include "expfile/exp_record.h"
#include "expfile/experiment_files.h"
#include "expfile/experiment_name.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "expfile/key_index.h"
#include "expfile/startup.h"
#include "input/dialogue.h"
#include "powder/histogram_kind.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/iofail.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

// This length matches the 66 characters that startExperiment takes back out of the title record.
constexpr std::size_t kTitleLength = 66;

// The answer field is one character long, so only an answer that leaves "Y" after upcasing counts
// as yes. A blank answer, the default shown as <N>, is no.
bool askYes(std::string_view prompt) {
  std::string answer(1, ' ');
  ASKSTR(prompt, 0, answer);
  UPCASE(answer);
  return answer == "Y";
}

// STRTRN takes the presence of the end record as the sign that an existing file is complete.
bool hasEndRecord(int32_t unit) {
  std::string key(kEndKey);
  std::string value(kValueLength, ' ');
  return EXPGET(unit, key, value) == 0;
}

// Refusing stops the run. Otherwise the file gets its version record, then the end record, then a
// title asked on a fresh line, so the new file would pass the end-record test.
void createExperiment(const std::string& name, const std::string& directory, const std::string& fileName,
                      int32_t& experimentUnit) {
  writeLineOrAbort(kConsoleOut, " Experiment - " + name + " - was not found in directory");
  writeLineOrAbort(kConsoleOut, " " + directory);
  if (!askYes("Do you wish to create it (Y/<N>)?")) stop("Run terminated in STRTRN", kExitFailure);
  int32_t ioStatus = 0;
  OPNEXP("NEW", fileName, experimentUnit, ioStatus);
  if (ioStatus != 0) IOFAIL(ioStatus, experimentUnit);
  WRITEXP(experimentUnit, kEndKey, "  Last EXP file record");
  writeLineOrAbort(kConsoleOut, " The new experiment - " + name + " - has been created.");
  std::string title(kTitleLength, ' ');
  GETLIN(" Enter a title for this experiment|", title);
  WRITEXP(experimentUnit, kTitleKey, "  " + title);
}

// Only the experiment-file editor may try to mend an incomplete file.
void refuseIncomplete(std::string_view prog, const std::string& nameField, int32_t nameLength,
                      const std::string& fileName, int32_t& experimentUnit) {
  writeLineOrAbort(kConsoleOut, " *** ERROR - Experiment file is incomplete ***");
  if (!equalFixed(prog, "VOLMAR")) stop(" Run terminated in STRTRN", kExitFailure);
  if (!askYes("Do you wish to try reformatting it (Y/<N>)?")) stop("Run terminated in STRTRN", kExitFailure);
  // The read-only unit is closed before EXPFMT rewrites the file, and the result is reopened
  // read-only. If the rewrite fails, or the file still has no end record, the run stops.
  ISAMCL(experimentUnit, "KEEP");
  int32_t ioStatus = 0;
  EXPFMT(nameField, nameLength, ioStatus);
  if (ioStatus == 0) OPNEXP("READ", fileName, experimentUnit, ioStatus);
  if (ioStatus != 0 || !hasEndRecord(experimentUnit)) {
    writeLineOrAbort(kConsoleOut, " *** ERROR - Experiment file is still incomplete ***");
    stop(" Run terminated in STRTRN", kExitFailure);
  }
}

void requireLeastSquaresData(int32_t experimentUnit) {
  // The list is sized past the histogram limit for HSTTYP to fill. Only the first histogramCount
  // entries are examined, and none when the count is negative.
  std::vector<std::string> types(kMaxHistograms + 9, std::string(4, ' '));
  int32_t histogramCount = 0;
  HSTTYP(experimentUnit, histogramCount, types);
  const bool any = std::any_of(types.begin(), types.begin() + std::max(histogramCount, 0), [](const std::string& type) {
    const char state = readHistogramType(type).state;
    // A histogram counts when its state is the least-squares mark or 'D'.
    return state == kUsedInLeastSquares || state == 'D';
  });
  if (!any) {
    writeLineOrAbort(kConsoleOut, " *** ERROR - No data available for least squares");
    stop(" Run terminated in STRTRN", kExitFailure);
  }
}

}  // namespace

// The file is always opened read-only first, as a test. In NEW mode a missing file is created; any
// other open failure goes to IOFAIL. An existing file must have its end record, and it is then
// copied (COPY), reopened for writing (any mode but READ or NOTNEEDED), or left read-only.
void STRTRN(std::string_view prog, std::string_view openMode, std::string_view listMode, int32_t& experimentUnit,
            int32_t& listingUnit, int32_t& terminalUnit) {
  terminalUnit = kConsoleOut;
  std::string nameField, directoryField;
  int32_t nameLength = 0, directoryLength = 0, wasAsked = 0;
  EXPNAM(prog, nameField, nameLength, directoryField, directoryLength, wasAsked);
  const std::string name = nameField.substr(0, static_cast<std::size_t>(nameLength));
  const std::string directory = directoryField.substr(0, static_cast<std::size_t>(directoryLength));
  const std::string fileName = experimentFileName(name);

  int32_t ioStatus = 0;
  OPNEXP("READ", fileName, experimentUnit, ioStatus);
  // The file is created only when the read-only open failed in NEW mode and no file of that name
  // exists. A NEW-mode failure on an existing file reaches IOFAIL with no message first.
  const bool created = ioStatus != 0 && openMode == "NEW" && !fileExists(fileName);
  if (created) {
    createExperiment(name, directory, fileName, experimentUnit);
  } else if (ioStatus != 0) {
    if (openMode == "NOTNEEDED")
      writeLineOrAbort(kConsoleOut, " ERROR - File " + fileName + " is in error or else not accessible");
    else if (openMode != "NEW")
      writeLineOrAbort(kConsoleOut, " ERROR - File " + fileName + " does not exist - check your directory");
    IOFAIL(ioStatus, experimentUnit);
  }

  // A created file is still open for writing from OPNEXP "NEW", so the completeness check and the
  // reopen below are skipped.
  if (!created) {
    if (!hasEndRecord(experimentUnit)) refuseIncomplete(prog, nameField, nameLength, fileName, experimentUnit);
    if (equalFixed(prog, "SUNDAL")) requireLeastSquaresData(experimentUnit);
    if (openMode == "COPY") {
      EXPCPY(experimentUnit, "KEEP");
    } else if (openMode != "READ" && openMode != "NOTNEEDED") {
      // The read-only unit is closed and the file reopened with "SHARED". Like any word other than
      // NEW or READ, this opens it for writing and converts an older version.
      ISAMCL(experimentUnit, "KEEP");
      OPNEXP("SHARED", fileName, experimentUnit, ioStatus);
      if (ioStatus != 0) IOFAIL(ioStatus, experimentUnit);
    }
  }

  // A listing file is used only when the name came from the command line (wasAsked 0). It is
  // opened for appending on a free unit, so later runs add to the same listing; otherwise listings
  // go to the console.
  if (wasAsked == 0 && listMode == "LIST") {
    FREEUN(listingUnit);
    const std::string listName = listingFileName(name);
    if (const int opened =
            units().open(listingUnit, {listName, FileStatus::Unknown, FileAction::ReadWrite, FileAccess::Append, 0});
        opened != 0)
      IOFAIL(opened, listingUnit);
  } else {
    listingUnit = terminalUnit;
  }
}

}  // namespace varn
