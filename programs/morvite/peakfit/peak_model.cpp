// The peak fit's model at the fit points, peak by peak over a block of points: each point still sums
// its background and peaks in their order, so the values are those of a point-by-point evaluation.
#include "peakfit/peak_model.h"

#include <algorithm>

#include "peakfit/centidegrees.h"
#include "peakfit/peak_positions.h"
#include "peakfit/peak_profile.h"
#include "powder/histogram_kind.h"

namespace varn::morvite {

namespace {

constexpr char kRefined = 'Y';
constexpr std::string_view kKa2Type = "PXC ";
constexpr std::size_t kIntensitySlot = 1;

bool xrayConstantWavelength(std::string_view htype) {
  const HistogramType type = readHistogramType(htype);
  return type.xray() && type.kind == HistogramKind::ConstantWavelength;
}

// The loops over a tile's points go in blocks of a fixed count and then point by point, on arrays that
// do not overlap: so they run as vector instructions at any optimisation.
constexpr std::size_t kBlock = 16;

// out = in × f.
void scaleInto(float* __restrict out, const float* __restrict in, float f, std::size_t n) {
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    for (std::size_t j = 0; j < kBlock; ++j) out[i + j] = in[i + j] * f;
  }
  for (; i < n; ++i) out[i] = in[i] * f;
}

// out += in × f × g, the product taken from the left.
void addScaled(float* __restrict out, const float* __restrict in, float f, float g, std::size_t n) {
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    for (std::size_t j = 0; j < kBlock; ++j) out[i + j] += in[i + j] * f * g;
  }
  for (; i < n; ++i) out[i] += in[i] * f * g;
}

}  // namespace

PeakModel::PeakModel(const PeakModelSetup& setup) : setup_(setup) {
  if (setup.bkgRefined) variables_ = setup.bkgcof.size();
  firstRefined_.reserve(setup.peak.size() + 1);
  for (std::size_t p = 0; p < setup.peak.size(); ++p) {
    firstRefined_.push_back(refined_.size());
    for (std::size_t s = 0; s < kPeakSlots; ++s) {
      if (setup.pflag[p][s] == kRefined) refined_.push_back({p, s, variables_++});
    }
  }
  firstRefined_.push_back(refined_.size());
  hasKa2_ = xrayConstantWavelength(setup.htype) && setup.wave2 > 0;
  if (hasKa2_) {
    for (const PeakValues& pk : setup.peak) {
      float dSpacingSlope = 0;
      const float d = POSTOD(kKa2Type, 1.0F, 0.0F, setup.zero, setup.wave1, pk[0] * kCentidegrees, dSpacingSlope);
      ka2Position_.push_back(DTOPOS(kKa2Type, 1.0F, 0.0F, setup.zero, setup.wave2, d) / kCentidegrees);
    }
  }
}

void PeakModel::evaluate(std::span<const float> x, std::span<float> yc, std::span<float> dvar) {
  const std::size_t n = x.size();
  const float origin = setup_.origin;
  // Every variable's column is written: the background terms here, each refined slot by its peak.
  for (std::size_t i = 0; i < n; ++i) {
    const float t = x[i] - origin;
    float h = 1.0F;
    float sum = 0.0F;
    for (std::size_t j = 0; j < setup_.bkgcof.size(); ++j) {
      if (j > 0) h *= t;
      sum += setup_.bkgcof[j] * h;
      if (setup_.bkgRefined) dvar[j * n + i] = h;
    }
    yc[i] = sum;
  }
  for (std::size_t p = 0; p < setup_.peak.size(); ++p) addPeak(p, x, yc, dvar);
}

void PeakModel::addPeak(std::size_t p, std::span<const float> x, std::span<float> yc, std::span<float> dvar) {
  PeakValues& pk = setup_.peak[p];
  const std::span<const RefinedSlot> slots(refined_.data() + firstRefined_[p], refined_.data() + firstRefined_[p + 1]);
  const std::size_t n = x.size();
  PeakProfile(setup_.htype, setup_.ntyp, pk).evaluate(x, pk[0], deriv_);
  const float intensity = pk[kIntensitySlot];
  const std::vector<float>& value = deriv_[kIntensitySlot];
  addScaled(yc.data(), value.data(), intensity, 1.0F, n);
  for (const RefinedSlot& r : slots) {
    const float* d = deriv_[r.slot].data();
    float* out = dvar.data() + r.variable * n;
    if (r.slot == kIntensitySlot) {
      std::copy(d, d + n, out);
    } else {
      scaleInto(out, d, intensity, n);
    }
  }
  if (!hasKa2_) return;
  PeakProfile(kKa2Type, setup_.ntyp, pk).evaluate(x, ka2Position_[p], deriv_);
  const float ratio = setup_.ratio;
  addScaled(yc.data(), value.data(), ratio, intensity, n);
  for (const RefinedSlot& r : slots) {
    const float* d = deriv_[r.slot].data();
    float* out = dvar.data() + r.variable * n;
    addScaled(out, d, ratio, r.slot == kIntensitySlot ? 1.0F : intensity, n);
  }
}

}  // namespace varn::morvite
