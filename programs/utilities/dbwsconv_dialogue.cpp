// dbwsconv: asks for the DBWS file and the raw data file, checks every count, then converts.
#include "dbwsconv_dialogue.h"

#include <algorithm>
#include <span>
#include <string>

#include "dbws_file.h"
#include "input/dialogue.h"
#include "util/control_characters.h"
#include "util/fixed_text.h"
#include "util/output_name.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::dbwsconv {

namespace {

constexpr int kInputUnit = 1;
constexpr int kOutputUnit = 2;
constexpr std::size_t kNameLength = 80;
constexpr std::size_t kTitleLength = 80;

[[noreturn]] void refuse(int64_t lineNumber, const std::string& why) {
  writeLineOrAbort(kConsoleOut, " *** Line " + std::to_string(lineNumber) + " of the DBWS file: " + why + " ***");
  writeLineOrAbort(kConsoleOut, " *** No raw data file written ***");
  stop("", kExitFailure);
}

void checkCount(int64_t lineNumber, int32_t count) {
  if (count < kLowestCount || count > kHighestCount) {
    refuse(lineNumber, "the count " + std::to_string(count) + " is outside " + std::to_string(kLowestCount) + " to " +
                           std::to_string(kHighestCount));
  }
}

// The title and the data lines, up to the end of the file or the first line that does not read.
DbwsData readInput() {
  DbwsData data;
  std::string line;
  const int titleStatus = units().readLine(kInputUnit, line);
  if (titleStatus != 0) runtimeError("READ", titleStatus, kInputUnit);
  // The title heads the raw data file that other programs list and plot: no control character goes with it.
  data.title = blankControlCharacters(fixedText(line, kTitleLength));
  for (int64_t lineNumber = 2;; ++lineNumber) {
    if (units().readLine(kInputUnit, line) != 0) break;
    std::array<int32_t, kCountsPerLine> counts{};
    const int32_t fields = readDataLine(line, counts);
    if (fields == kCountsPerLine && data.channelCount == kMaxDataLines * kCountsPerLine) {
      refuse(lineNumber, "more than " + std::to_string(kMaxDataLines) + " data lines");
    }
    data.counts.insert(data.counts.end(), counts.begin(), counts.begin() + fields);
    if (fields < kCountsPerLine) {
      // The fields read of the line that ends the data fill the last record: they are written too.
      const auto written = static_cast<std::size_t>(recordCount(data.channelCount) * kCountsPerRecord);
      for (std::size_t place = static_cast<std::size_t>(data.channelCount);
           place < std::min(written, data.counts.size()); ++place)
        checkCount(lineNumber, data.counts[place]);
      break;
    }
    for (int32_t c : counts) checkCount(lineNumber, c);
    data.channelCount += kCountsPerLine;
  }
  return data;
}

}  // namespace

void runDbwsconv() {
  std::string input(kNameLength, ' ');
  ASKSTR("Enter input DBWS datafile name", 1, input);
  const std::string inputName(trimRight(input));
  openOrAbort(kInputUnit, {inputName, FileStatus::Old, FileAction::Read, FileAccess::Sequential});

  const FileRead inputRead{units().identity(kInputUnit), "input file"};
  std::string output(kNameLength, ' ');
  for (;;) {
    ASKSTR("Enter output VARN datafile name", 1, output);
    if (!refusedOutputName(answerAsTyped(output), {output}, std::span(&inputRead, 1))) break;
    answerRefused();
  }
  const std::string outputName(trimRight(output));

  // Everything is read and checked before the output file is touched.
  const DbwsData data = readInput();
  units().close(kInputUnit);
  // A bank of no channels is one no reader takes: an existing output is left as it was.
  if (data.channelCount == 0) {
    writeLineOrAbort(kConsoleOut, " *** No counts read from " + inputName + ": no raw data file written ***");
    stop("", kExitFailure);
  }
  openOrAbort(kOutputUnit, {outputName, FileStatus::Replace, FileAction::ReadWrite, FileAccess::Sequential});
  for (const std::string& line : rawFileLines(data)) writeLineOrAbort(kOutputUnit, line);
  closeOrAbort(kOutputUnit);
}

}  // namespace varn::dbwsconv
