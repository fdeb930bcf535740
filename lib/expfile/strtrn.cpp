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
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/iofail.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr std::size_t kTitleLength = 66;

bool askYes(std::string_view prompt) {
  std::string answer(1, ' ');
  ASKSTR(prompt, 0, answer);
  UPCASE(answer);
  return answer == "Y";
}

bool hasEndRecord(int32_t unit) {
  std::string key(kEndKey);
  std::string value(kValueLength, ' ');
  return EXPGET(unit, key, value) == 0;
}

void createExperiment(const std::string& name, const std::string& dir, const std::string& fname, int32_t& iexp) {
  writeLineOrAbort(kConsoleOut, " Experiment - " + name + " - was not found in directory");
  writeLineOrAbort(kConsoleOut, " " + dir);
  if (!askYes("Do you wish to create it (Y/<N>)?")) stop("Run terminated in STRTRN", kExitFailure);
  int32_t ios = 0;
  OPNEXP("NEW", fname, iexp, ios);
  if (ios != 0) IOFAIL(ios, iexp);
  WRITEXP(iexp, kEndKey, "  Last EXP file record");
  writeLineOrAbort(kConsoleOut, " The new experiment - " + name + " - has been created.");
  std::string title(kTitleLength, ' ');
  GETLIN(" Enter a title for this experiment|", title);
  WRITEXP(iexp, kTitleKey, "  " + title);
}

// Only the experiment-file editor may try to mend an incomplete file.
void refuseIncomplete(std::string_view prog, const std::string& ename, int32_t lname, const std::string& fname,
                      int32_t& iexp) {
  writeLineOrAbort(kConsoleOut, " *** ERROR - Experiment file is incomplete ***");
  if (!equalFixed(prog, "VOLMAR")) stop(" Run terminated in STRTRN", kExitFailure);
  if (!askYes("Do you wish to try reformatting it (Y/<N>)?")) stop("Run terminated in STRTRN", kExitFailure);
  ISAMCL(iexp, "KEEP");
  int32_t ios = 0;
  EXPFMT(ename, lname, ios);
  if (ios == 0) OPNEXP("READ", fname, iexp, ios);
  if (ios != 0 || !hasEndRecord(iexp)) {
    writeLineOrAbort(kConsoleOut, " *** ERROR - Experiment file is still incomplete ***");
    stop(" Run terminated in STRTRN", kExitFailure);
  }
}

void requireLeastSquaresData(int32_t iexp) {
  std::vector<std::string> types(kMaxHistograms + 9, std::string(4, ' '));
  int32_t nhst = 0;
  HSTTYP(iexp, nhst, types);
  const bool any = std::any_of(types.begin(), types.begin() + std::max(nhst, 0),
                               [](const std::string& t) { return t[3] == ' ' || t[3] == 'D'; });
  if (!any) {
    writeLineOrAbort(kConsoleOut, " *** ERROR - No data available for least squares");
    stop(" Run terminated in STRTRN", kExitFailure);
  }
}

}  // namespace

void STRTRN(std::string_view prog, std::string_view omode, std::string_view lmode, int32_t& iexp,
            int32_t& ilst, int32_t& itrm) {
  itrm = kConsoleOut;
  std::string ename, dir;
  int32_t lname = 0, ldir = 0, iflag = 0;
  EXPNAM(prog, ename, lname, dir, ldir, iflag);
  const std::string name = ename.substr(0, static_cast<std::size_t>(lname));
  const std::string directory = dir.substr(0, static_cast<std::size_t>(ldir));
  const std::string fname = experimentFileName(name);

  int32_t ios = 0;
  OPNEXP("READ", fname, iexp, ios);
  const bool created = ios != 0 && omode == "NEW" && !fileExists(fname);
  if (created) {
    createExperiment(name, directory, fname, iexp);
  } else if (ios != 0) {
    if (omode == "NOTNEEDED")
      writeLineOrAbort(kConsoleOut, " ERROR - File " + fname + " is in error or else not accessible");
    else if (omode != "NEW")
      writeLineOrAbort(kConsoleOut, " ERROR - File " + fname + " does not exist - check your directory");
    IOFAIL(ios, iexp);
  }

  if (!created) {
    if (!hasEndRecord(iexp)) refuseIncomplete(prog, ename, lname, fname, iexp);
    if (equalFixed(prog, "SUNDAL")) requireLeastSquaresData(iexp);
    if (omode == "COPY") {
      EXPCPY(iexp, "KEEP");
    } else if (omode != "READ" && omode != "NOTNEEDED") {
      ISAMCL(iexp, "KEEP");
      OPNEXP("SHARED", fname, iexp, ios);
      if (ios != 0) IOFAIL(ios, iexp);
    }
  }

  if (iflag == 0 && lmode == "LIST") {
    FREEUN(ilst);
    const std::string listName = listingFileName(name);
    if (const int opened = units().open(ilst, {listName, FileStatus::Unknown, FileAction::ReadWrite,
                                              FileAccess::Append, 0});
        opened != 0)
      IOFAIL(opened, ilst);
  } else {
    ilst = itrm;
  }
}

}  // namespace varn
