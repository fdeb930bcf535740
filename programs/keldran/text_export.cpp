// ASCOUT: the name question and the two files of the text export.
#include "text_export.h"

#include "expfile/experiment_files.h"
#include "input/dialogue.h"
#include "util/freeun.h"
#include "util/output_name.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::keldran {
namespace {

// The name last typed and the unit used last, kept for the whole run.
struct ExportState {
  std::string name = std::string(12, ' ');
  int32_t unit = 0;
};

ExportState& exportState() {
  static ExportState state;
  return state;
}

void resetExportState() { exportState() = ExportState{}; }
[[maybe_unused]] const bool registered = registerRunState("text export", resetExportState);

void writeLines(int32_t unit, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) writeLineOrAbort(unit, line);
}

}  // namespace

void writeTextExport(std::string_view stem, int32_t& unitHint, int32_t pointCount,
                     const std::array<std::string, 3>& titles, std::string_view xLabel, std::string_view yLabel,
                     std::span<const float> positions, std::span<const float> observed,
                     std::span<const float> calculated, std::span<const int32_t> codes) {
  const std::string tableName = textTableFileName(stem);
  FREEUN(unitHint);
  openOrAbort(unitHint, {tableName, FileStatus::Replace, FileAction::ReadWrite});
  writeLines(unitHint, textTableHeader(titles, xLabel, yLabel));
  std::string line;
  for (int32_t i = 0; i < pointCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    textTableRecord(line, i + 1, positions[k], observed[k], calculated[k], codes[k]);
    writeLineOrAbort(unitHint, line);
  }
  closeOrAbort(unitHint);
  const std::string scriptName = plotScriptFileName(stem);
  FREEUN(unitHint);
  openOrAbort(unitHint, {scriptName, FileStatus::Replace, FileAction::ReadWrite});
  writeLines(unitHint, plotScriptRecords(stem, titles, xLabel, yLabel));
  closeOrAbort(unitHint);
}

void ASCOUT(int32_t pointCount, const std::array<std::string, 3>& titles, const std::string& xLabel,
            const std::string& yLabel, std::span<const float> positions, std::span<const float> observed,
            std::span<const float> calculated, std::span<const int32_t> codes) {
  ExportState& state = exportState();
  // A blank name would write files called ".TXT" and ".PLT", a name ending in "/" files inside that
  // folder; a folder named like either file cannot be written: ask again instead.
  std::string stem;
  for (;;) {
    ASKSTR("Enter name for ascii plot file (<= 8 char., no extension)", 0, state.name);
    stem = typedFileStem(answerAsTyped(state.name), StemEnd::FirstBlank);
    if (!refusedOutputName(stem, {textTableFileName(stem), plotScriptFileName(stem)})) break;
    answerRefused();
  }
  writeLineOrAbort(kConsoleOut, " Output file name is: " + textTableFileName(stem));
  writeTextExport(stem, state.unit, pointCount, titles, xLabel, yLabel, positions, observed, calculated, codes);
}

}  // namespace varn::keldran
