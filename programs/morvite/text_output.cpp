// The text table of a bank: name question, header and one record per point.
#include "text_output.h"

#include <cmath>

#include "input/dialogue.h"
#include "plot/background_functions.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/output_name.h"
#include "util/units.h"
#include "powder/histogram_kind.h"

namespace varn::morvite {
namespace {

void writeTimeOfFlight(int32_t unit, int32_t NPTS, std::span<const float> X, std::span<const float> Y,
                       std::span<const float> RNORM) {
  writeLineOrAbort(unit, fmt::write("(4A16)", {"TOF,ms   ", "YO,counts   ", "YI,counts   ", "CHWDT,ns   "}));
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(NPTS); ++i) {
    if (RNORM[i] <= 0.0f) continue;
    const float width = (X[i + 1] - X[i]) * 1000.0f;  // microseconds
    const auto nanoseconds = static_cast<int32_t>(std::lround(1000.0f * width));
    writeLineOrAbort(unit, fmt::write("(3E16.8,I12)", {X[i], Y[i] * width, width / RNORM[i], nanoseconds}));
  }
}

void writeConstantWavelength(int32_t unit, int32_t NPTS, std::span<const float> X, std::span<const float> Y) {
  writeLineOrAbort(unit, fmt::write("(2A16)", {"2-THETA,deg   ", "YO,counts   "}));
  for (std::size_t i = 0; i < static_cast<std::size_t>(NPTS); ++i)
    writeLineOrAbort(unit, fmt::write("(2E16.8)", {X[i], Y[i]}));
}

}  // namespace

void TXTOUT(std::string_view HTYPE, std::string_view BNKWRD, int32_t NPTS, std::span<const float> X,
            std::span<const float> Y, std::span<const float> RNORM, int32_t& unitHint) {
  std::string name(66, ' ');
  const std::string prompt = "Enter file name for text output of current " + std::string(BNKWRD) + " data";
  for (;;) {
    ASKSTR(prompt, 0, name);
    if (!refusedOutputName(answerAsTyped(name), {name})) break;
    answerRefused();
  }
  FREEUN(unitHint);
  openOrAbort(unitHint, {std::string(trimRight(name)), FileStatus::Replace, FileAction::ReadWrite});
  const HistogramKind kind = histogramKind(HTYPE);
  if (kind == HistogramKind::TimeOfFlight) writeTimeOfFlight(unitHint, NPTS, X, Y, RNORM);
  if (kind == HistogramKind::ConstantWavelength) writeConstantWavelength(unitHint, NPTS, X, Y);
  closeOrAbort(unitHint);
}

}  // namespace varn::morvite
