// Conversions between the peak fit's positions, d-spacings, channels and fit points.
#include "peakfit/loop/fit_positions.h"

#include "peakfit/centidegrees.h"
#include "peakfit/peak_positions.h"
#include "rawdata/bin_schemes.h"

namespace varn::morvite {
namespace {

// The X-ray constant-wavelength type handed to the Ka2 conversions.
constexpr std::string_view kXrayWavelengthType = "PXC ";

}  // namespace

// The position and the three instrument constants are all multiplied by unitFactor, so POSTOD gets
// them in one unit; the wavelength (or energy-dispersive 2-theta) is passed unscaled.
float dSpacingOf(const FitBank& bank, const PeakFitState& fit, float position, float& dSpacingSlope) {
  const float u = fit.unitFactor;
  return POSTOD(bank.histogramType, bank.difc * u, bank.difa * u, bank.zero * u, bank.wave, position * u,
                dSpacingSlope);
}

// Same conversion for callers that need only the d-spacing; the slope is computed and dropped.
float dSpacingOf(const FitBank& bank, const PeakFitState& fit, float position) {
  float dSpacingSlope = 0.0f;
  return dSpacingOf(bank, fit, position, dSpacingSlope);
}

// Only the channel from POSCHN is used; its width, start and outside flag are dropped, so
// chooseFitRange clamps the result to the bank itself.
int32_t bankChannelOf(const PeakFitState& fit, float position) {
  int32_t channel = 0, outside = 0;
  float width = 0.0f, start = 0.0f;
  POSCHN(position * fit.unitFactor, channel, width, start, outside);
  return channel;
}

std::optional<std::size_t> fitPointOf(const PeakFitState& fit, int32_t channel) {
  // Channels count from 1, and fit point 0 is firstChannel. With firstChannel 120, channel 125
  // gives point 5 and channel 119 gives -1, which is rejected. The subtraction is done in 64 bits,
  // so extreme channel numbers cannot overflow.
  const int64_t point = static_cast<int64_t>(channel) - fit.firstChannel;
  if (point < 0 || point >= fit.fitPointCount) return std::nullopt;
  return static_cast<std::size_t>(point);
}

void markFitPoint(PeakFitState& fit, int32_t channel, int32_t code) {
  if (const auto point = fitPointOf(fit, channel)) fit.fitCodes[*point] = code;
}

// Goes through the d-spacing: the Ka1 position becomes d with the bank's wavelength, then d
// becomes a position with secondWavelength. Both calls use the X-ray type with DIFC 1 and DIFA 0,
// and degrees are multiplied by kCentidegrees on the way in and divided on the way out.
float ka2PositionOf(const FitBank& bank, float position) {
  const float zero = bank.zero * kCentidegrees;
  float dSpacingSlope = 0.0f;
  const float d = POSTOD(kXrayWavelengthType, 1.0f, 0.0f, zero, bank.wave, position * kCentidegrees, dSpacingSlope);
  return DTOPOS(kXrayWavelengthType, 1.0f, 0.0f, zero, bank.secondWavelength, d) / kCentidegrees;
}

}  // namespace varn::morvite
