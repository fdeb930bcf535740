// The results file: background, peaks with esds and d-spacings, input lines for MORVITE's peak fit
// and for the indexing program, and the profile table.
#include "peakfit/loop/results_file.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "peakfit/loop/fit_positions.h"
#include "util/control_characters.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/output_name.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::morvite {
namespace {

// Degrees 2-theta to radians of theta: the constant-wavelength d-spacing derivative is per radian of theta.
constexpr float kTwoThetaDegreeInThetaRadians = 0.0087266f;

// The default is N; only Y or y counts as yes.
bool askYes(std::string_view prompt, int32_t mode) {
  std::string answer = "N";
  ASKSTR(prompt, mode, answer);
  UPCASE(answer);
  return answer == "Y";
}

// Opens the file named by the user on resultsUnit; "N" for an existing file asks for another name.
void openResultsFile(const FitBank& bank, PeakFitState& fit) {
  std::string name;
  FileStatus status = FileStatus::New;
  FileAccess access = FileAccess::Sequential;
  while (true) {
    // The name is blanked on each round, so the prompt starts empty. The inner loop refuses names
    // rejected by refusedOutputName, such as one of the files read.
    fit.resultsFileName.assign(kResultsFileNameLength, ' ');
    for (;;) {
      ASKSTR("Enter output file name", 0, fit.resultsFileName);
      if (!refusedOutputName(answerAsTyped(fit.resultsFileName), {fit.resultsFileName}, bank.filesRead)) break;
      answerRefused();
    }
    name = std::string(trimRight(fit.resultsFileName));
    if (!fileExists(name)) break;
    std::string answer = "A";
    ASKSTR("Do you want to append or overwrite your results to this file (<A>/O/N)?", 0, answer);
    UPCASE(answer);
    // N asks for another name. O replaces the file, and any other answer, including the default A,
    // opens it for appending.
    if (answer == "N") continue;
    status = answer == "O" ? FileStatus::Replace : FileStatus::Old;
    access = answer == "O" ? FileAccess::Sequential : FileAccess::Append;
    break;
  }
  // FREEUN stores a free unit number in resultsUnit before the open.
  FREEUN(fit.resultsUnit);
  openOrAbort(fit.resultsUnit, {name, status, FileAction::ReadWrite, access});
}

// The esd of a peak's d-spacing, 0 unless its position was refined; then its d-spacing is recomputed.
float dSpacingEsd(const FitBank& bank, PeakFitState& fit, std::size_t peak) {
  // Only a refined position has an esd. That peak's d-spacing is also recomputed here, while other
  // peaks keep their stored value.
  if (fit.peakFlags[peak][0] != 'Y') return 0.0f;
  float dSpacingSlope = 0.0f;
  fit.peakDSpacings[peak] = dSpacingOf(bank, fit, fit.peaks[peak][0], dSpacingSlope);
  const float perPosition =
      bank.type().kind == HistogramKind::ConstantWavelength ? kTwoThetaDegreeInThetaRadians : fit.unitFactor;
  // For constant wavelength, a 2-theta esd in degrees becomes radians of theta: slope 2.0 and esd
  // 0.01 give 2.0 × 0.01 × 0.0087266 ≈ 0.000175. For other kinds it is scaled by unitFactor.
  return std::abs(dSpacingSlope) * fit.peakEsds[peak][0] * perPosition;
}

// A layout's leading values followed by a run of numbers.
template <typename Number>
std::string numbersLine(std::string_view layout, std::vector<fmt::Value> head, std::span<const Number> numbers) {
  // head is taken by value, so the caller's leading values are not changed.
  for (Number number : numbers) head.emplace_back(number);
  return fmt::write(layout, head);
}

void writePeak(const FitBank& bank, PeakFitState& fit, int32_t unit, std::size_t peak) {
  // The esd is computed first because it can refresh the d-spacing printed on the same line.
  const float esd = dSpacingEsd(bank, fit, peak);
  const int32_t peakNumber = static_cast<int32_t>(peak) + 1;
  writeLineOrAbort(unit, fmt::write("(A,I3,2(A,F12.6))",
                                    {" Peak no.", peakNumber, " D-spacing:", fit.peakDSpacings[peak], " Esd:", esd}));
  const auto slotCount = static_cast<std::size_t>(fit.slotCount);
  std::vector<int32_t> slotNumbers(slotCount);
  for (std::size_t slot = 0; slot < slotCount; ++slot) slotNumbers[slot] = static_cast<int32_t>(slot) + 1;
  // Parameter numbers run 1..slotCount and head the value and esd rows below.
  writeLineOrAbort(unit, numbersLine<int32_t>("(A,7I12)", {" Parm."}, slotNumbers));
  writeLineOrAbort(unit,
                   numbersLine<float>("(A,6X,1P7G12.6)", {" Value"}, std::span(fit.peaks[peak]).first(slotCount)));
  writeLineOrAbort(unit,
                   numbersLine<float>("(A,6X,1P7G12.4)", {" Esd  "}, std::span(fit.peakEsds[peak]).first(slotCount)));
}

void writeResults(const FitBank& bank, PeakFitState& fit, int32_t unit, bool withProfile) {
  const auto backgroundTermCount = static_cast<std::size_t>(fit.backgroundTermCount);
  const auto peakCount = static_cast<std::size_t>(fit.peakCount);
  // The caption comes from the raw data and instrument files: a line end in it would break the file.
  writeLineOrAbort(unit, " Peak fit results for " + blankControlCharacters(fixedText((*bank.captions)[0], 66)));
  writeLineOrAbort(unit, fmt::write("(2(A,I3))", {" Bank no.", bank.bankNumber, " Profile fxn type", fit.profileType}));
  writeLineOrAbort(unit, fmt::write("(A,I2)", {" No. background terms =", fit.backgroundTermCount}));
  writeLineOrAbort(unit, numbersLine<float>("(A,1P5G12.4)", {" Coeff. "},
                                            std::span(fit.backgroundCoefficients).first(backgroundTermCount)));
  writeLineOrAbort(
      unit, numbersLine<float>("(A,1P5G12.4)", {" Esd    "}, std::span(fit.backgroundEsds).first(backgroundTermCount)));
  for (std::size_t peak = 0; peak < peakCount; ++peak) writePeak(bank, fit, unit, peak);
  writeLineOrAbort(unit, " Input for MORVITE:");
  for (std::size_t peak = 0; peak < peakCount; ++peak)
    writeLineOrAbort(unit, fmt::write("(A,F12.6)", {" I", fit.peaks[peak][0]}));
  writeLineOrAbort(unit, " Input for CRYSFIRE:");
  for (std::size_t peak = 0; peak < peakCount; ++peak)
    writeLineOrAbort(unit, fmt::write("(F12.6)", {fit.peakDSpacings[peak]}));
  if (!withProfile) return;
  writeLineOrAbort(unit, "    Pos        ICODE       Y(obs)       Y(calc)       Weight");
  // One row per fit point gives position, code word, observed, calculated and weight; the codes
  // come from the last L listing or insert.
  for (std::size_t i = 0; i < static_cast<std::size_t>(fit.fitPointCount); ++i) {
    writeLineOrAbort(unit, fmt::write("(G15.6,I5,3G15.5)", {fit.fitPositions[i], fit.fitCodes[i], fit.fitObserved[i],
                                                            fit.fitCalculated[i], fit.fitWeights[i]}));
  }
}

}  // namespace

void writeResultsFile(const FitBank& bank, PeakFitState& fit) {
  // The profile question comes before the file name is asked for.
  const bool withProfile = askYes("Do you want observed & fitted profile appended to list file (Y,<N>)?", 1);
  openResultsFile(bank, fit);
  writeResults(bank, fit, fit.resultsUnit, withProfile);
  // A nonzero close status goes to runtimeError with the unit number.
  const int ioStatus = units().close(fit.resultsUnit);
  if (ioStatus != 0) runtimeError("CLOSE", ioStatus, fit.resultsUnit);
}

}  // namespace varn::morvite
