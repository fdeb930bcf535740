// The text table of a bank: name question, header and one record per point.
#include "text_output.h"

#include <cmath>

#include "input/dialogue.h"
#include "plot/background_functions.h"
#include "powder/histogram_kind.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/output_name.h"
#include "util/units.h"

namespace varn::morvite {
namespace {

// Positions are in milliseconds; each record holds the channel's position, its counts times its
// width, its width divided by its inverse spectrum value, and its width in whole nanoseconds.
void writeTimeOfFlight(int32_t unit, int32_t pointCount, std::span<const float> positions,
                       std::span<const float> counts, std::span<const float> inverseSpectrum) {
  writeLineOrAbort(unit, fmt::write("(4A16)", {"TOF,ms   ", "YO,counts   ", "YI,counts   ", "CHWDT,ns   "}));
  // A channel's width needs the next position, so the loop stops one short of pointCount; one
  // point or none writes only the header.
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(pointCount); ++i) {
    // Skipping values at or below zero also keeps the division by zero out of the record.
    if (inverseSpectrum[i] <= 0.0f) continue;
    const float width = (positions[i + 1] - positions[i]) * 1000.0f;  // microseconds
    // For positions 10.000 and 10.002 the width is 2.0 microseconds, written as 2000.
    const auto nanoseconds = static_cast<int32_t>(std::lround(1000.0f * width));
    writeLineOrAbort(
        unit, fmt::write("(3E16.8,I12)", {positions[i], counts[i] * width, width / inverseSpectrum[i], nanoseconds}));
  }
}

void writeConstantWavelength(int32_t unit, int32_t pointCount, std::span<const float> positions,
                             std::span<const float> counts) {
  writeLineOrAbort(unit, fmt::write("(2A16)", {"2-THETA,deg   ", "YO,counts   "}));
  for (std::size_t i = 0; i < static_cast<std::size_t>(pointCount); ++i)
    writeLineOrAbort(unit, fmt::write("(2E16.8)", {positions[i], counts[i]}));
}

}  // namespace

void TXTOUT(std::string_view histogramType, std::string_view bankWord, int32_t pointCount,
            std::span<const float> positions, std::span<const float> counts, std::span<const float> inverseSpectrum,
            int32_t& unitHint, std::span<const FileRead> filesRead) {
  std::string name(66, ' ');
  const std::string prompt = "Enter file name for text output of current " + std::string(bankWord) + " data";
  // The same question repeats until refusedOutputName accepts the name, so the table cannot be
  // written over a file that was read.
  for (;;) {
    ASKSTR(prompt, 0, name);
    if (!refusedOutputName(answerAsTyped(name), {name}, filesRead)) break;
    answerRefused();
  }
  // unitHint is both the hint given to FREEUN and the unit opened, so the caller keeps the unit
  // used last.
  FREEUN(unitHint);
  openOrAbort(unitHint, {std::string(trimRight(name)), FileStatus::Replace, FileAction::ReadWrite});
  const HistogramKind kind = histogramKind(histogramType);
  if (kind == HistogramKind::TimeOfFlight) writeTimeOfFlight(unitHint, pointCount, positions, counts, inverseSpectrum);
  // Any other kind, such as energy-dispersive data, still leaves a replaced file, with nothing
  // written, that is then closed.
  if (kind == HistogramKind::ConstantWavelength) writeConstantWavelength(unitHint, pointCount, positions, counts);
  closeOrAbort(unitHint);
}

}  // namespace varn::morvite
