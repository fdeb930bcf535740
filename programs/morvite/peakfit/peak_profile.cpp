// PeakProfile: the energy-dispersive pseudo-Voigt with its width part computed once per peak and its
// points run in passes around the exponential; every other kind and type goes through PRFVAL as it is.
#include "peakfit/peak_profile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "peakfit/centidegrees.h"
#include "peakfit/prfval.h"
#include "peakfit/pseudo_voigt_steps.h"

namespace varn::morvite {

namespace {
constexpr int32_t kPseudoVoigt = 2;
constexpr std::size_t kValueSlot = 1;
constexpr std::size_t kSigSlot = slotIndex(HistogramKind::EnergyDispersive, kPseudoVoigt, Slot::Sig);
constexpr std::size_t kGamSlot = slotIndex(HistogramKind::EnergyDispersive, kPseudoVoigt, Slot::Gam);
// Points per pass: the passes' arrays stay in the first-level cache.
constexpr std::size_t kPassPoints = 64;
using Pass = std::array<float, kPassPoints>;
}  // namespace

PeakProfile::PeakProfile(std::string_view htype, int32_t itype, PeakValues& peak)
    : htype_(htype), itype_(itype), peak_(peak) {
  energyPseudoVoigt_ = fittedKind(htype) == HistogramKind::EnergyDispersive && itype == kPseudoVoigt;
  if (energyPseudoVoigt_) shape_ = pseudoVoigtShape(peak[kSigSlot], peak[kGamSlot]);
}

void PeakProfile::evaluate(std::span<const float> x, float position, SlotColumns& deriv) const {
  const std::size_t n = x.size();
  for (std::vector<float>& column : deriv) column.resize(n);
  if (energyPseudoVoigt_) {
    for (std::size_t s = kGamSlot + 1; s < kPeakSlots; ++s) std::fill(deriv[s].begin(), deriv[s].end(), 0.0F);
    for (std::size_t first = 0; first < n; first += kPassPoints) {
      evaluatePseudoVoigt(x.subspan(first, std::min(kPassPoints, n - first)), position, first, deriv);
    }
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    // PRFVAL leaves the slots past the type's last one as they are.
    PeakValues d{};
    float prfv = 0;
    PRFVAL(htype_, x[i] * kCentidegrees, itype_, peak_, x[i] - position, prfv, d);
    for (std::size_t s = 0; s < kPeakSlots; ++s) deriv[s][i] = d[s];
  }
}

// Up to kPassPoints points from point first on: the offsets and exponents, the exponentials, then the
// values and derivatives. Each step runs over a whole pass, the places past the last point taking its
// offset, so that every loop has a fixed count and runs as vector instructions at any optimisation;
// the results of the points alone are kept.
void PeakProfile::evaluatePseudoVoigt(std::span<const float> x, float position, std::size_t first,
                                      SlotColumns& deriv) const {
  const std::size_t n = x.size();
  float* byPosition = deriv[0].data() + first;
  float* value = deriv[kValueSlot].data() + first;
  float* bySig = deriv[kSigSlot].data() + first;
  float* byGam = deriv[kGamSlot].data() + first;
  if (!shape_) {
    // The zero profile; its offset derivative 0 has the other sign by the position.
    std::fill(byPosition, byPosition + n, -0.0F);
    for (float* column : {value, bySig, byGam}) std::fill(column, column + n, 0.0F);
    return;
  }
  const PseudoVoigtShape<float> shape = *shape_;
  Pass at;
  std::copy(x.begin(), x.end(), at.begin());
  std::fill(at.begin() + static_cast<std::ptrdiff_t>(n), at.end(), x[n - 1]);
  Pass dx;
  Pass e;
  for (std::size_t i = 0; i < kPassPoints; ++i) {
    dx[i] = at[i] - position;
    e[i] = pseudoVoigtExponent(dx[i], shape);
  }
  // Away from the peak the exponent sits at its floor: its exponential once for all those points, and
  // a pass that lies wholly away from the peak (most of them) asks for no other.
  const auto floor = static_cast<float>(kPseudoVoigtExponentFloor);
  const float expFloor = std::exp(floor);
  int32_t nearPeak = 0;
  for (std::size_t i = 0; i < kPassPoints; ++i) nearPeak |= static_cast<int32_t>(e[i] != floor);
  Pass expE;
  if (nearPeak != 0) {
    for (std::size_t i = 0; i < kPassPoints; ++i) expE[i] = e[i] == floor ? expFloor : std::exp(e[i]);
  } else {
    expE.fill(expFloor);
  }
  std::array<Pass, 4> out;
  for (std::size_t i = 0; i < kPassPoints; ++i) {
    const ProfileValue<float, 2> p = pseudoVoigtFromExponent(dx[i], e[i], expE[i], shape);
    // The first derivative is by the offset: the position derivative has the other sign.
    out[0][i] = -p.deriv[0];
    out[1][i] = p.value;
    out[2][i] = p.deriv[1];
    out[3][i] = p.deriv[2];
  }
  const std::array<float*, 4> columns = {byPosition, value, bySig, byGam};
  for (std::size_t c = 0; c < columns.size(); ++c) std::copy_n(out[c].begin(), n, columns[c]);
}

}  // namespace varn::morvite
