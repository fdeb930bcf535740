// TALVERN's start-up: the experiment, its title, the graphics options and the first run's parameters.
#include "talvern_startup.h"

#include <string>

#include "expfile/banner.h"
#include "expfile/expget.h"
#include "expfile/startup.h"
#include "plot/graphics_options.h"
#include "run_file_names.h"
#include "run_file_reader.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {

namespace {

std::string experimentTitle(int32_t iexp) {
  std::string key = "      DESCR ";
  std::string value(68, ' ');
  EXPGET(iexp, key, value);
  return value.substr(2, kCaptionLength);
}

[[noreturn]] void stopWithoutRunFiles() {
  writeLineOrAbort(kConsoleOut, " **** ERROR - No .PVE files");
  stop("TALVERN Aborted", kExitFailure);
}

void readFirstRun(TalvernSession& session) {
  int32_t unit = 0;
  FREEUN(unit);
  if (units().open(unit, {runFileName(session.stem, 1), FileStatus::Old, FileAction::Read}) != 0) stopWithoutRunFiles();
  RunParameters run = readFirstRunFile(unit);
  units().close(unit);
  if (run.names.empty()) stopWithoutRunFiles();

  RunTable& table = session.table;
  table.NPAR = static_cast<int32_t>(run.names.size());
  table.PARNAM = std::move(run.names);
  table.storeRun(1, run.values, run.sigmas);
  table.NRUN = 1;
  writeLineOrAbort(kConsoleOut, fmt::write("(I5,A)", {table.NPAR, " parameters found"}));
}

}  // namespace

void startTalvern(TalvernSession& session) {
  int32_t iexp = 0;
  int32_t ilst = 0;
  int32_t itrm = 0;
  STRTRN("TALVERN", "READ", "TERM", iexp, ilst, itrm);
  BANNER(ilst, "TALVERN", "Plot results from SeqVARN runs");
  int32_t nextHistory = 0;
  HSTRYN(iexp, ilst, nextHistory);

  std::string title = experimentTitle(iexp);
  session.stem = experimentFileStem(units().fileName(iexp));
  GRFOPT(session.stem);
  writeLineOrAbort(kConsoleOut, " Experiment title:");
  writeLineOrAbort(kConsoleOut, std::string(10, ' ') + title);

  assignFixed(session.XLABEL, "Rawdata_no.");
  assignFixed(session.CAPTION[0], title);
  assignFixed(session.CAPTION[1], "");
  assignFixed(session.CAPTION[2], "Error bars are 1 sigma from Rietveld refinements");

  readFirstRun(session);
  session.IPAR = 1;
}

}  // namespace varn
