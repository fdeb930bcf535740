// A: the parameter table written to a file that the user names.
#include <string>

#include "expfile/experiment_files.h"
#include "input/dialogue.h"
#include "parameter_table.h"
#include "talvern_commands.h"
#include "util/freeun.h"
#include "util/output_name.h"
#include "util/units.h"

namespace varn::talvern {

void tabulateParameters(const TalvernSession& session) {
  std::string stem;
  for (;;) {
    // A fresh blank field on each try, so a refused answer does not carry over.
    std::string answer(kLineLength, ' ');
    ASKSTR("Enter file name for ASCII output of parameter table (no extension)", 0, answer);
    stem = typedFileStem(answerAsTyped(answer), StemEnd::LastNonBlank);
    // The check is made on the ".TXT" name built from the stem, the same name that is then opened.
    if (!refusedOutputName(stem, {textTableFileName(stem)})) break;
    answerRefused();
  }
  std::string name = textTableFileName(stem);
  writeLineOrAbort(kConsoleOut, " Output file name is: " + name);
  int32_t unit = 0;
  // FREEUN puts a unit number into unit, which the open, the writes and the close then use.
  FREEUN(unit);
  openOrAbort(unit, {name, FileStatus::Replace, FileAction::ReadWrite});
  writeParameterTable(unit, session.table, session.xLabel);
  closeOrAbort(unit);
}

}  // namespace varn::talvern
