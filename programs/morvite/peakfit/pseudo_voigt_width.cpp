// The fifth-power combined width and the mixing factor of the pseudo-Voigt.
#include "peakfit/pseudo_voigt_width.h"

#include <array>
#include <cmath>

namespace varn::morvite {

namespace {
// The coefficients c0 to c5 of the sum over k of c_k FG^(5-k) gam^k, whose fifth root is the
// combined width FW.
constexpr std::array<double, 6> kWidthCoefficients = {1.0, 2.69269, 2.42843, 4.47163, 0.07842, 1.0};
}  // namespace

// Every power of FG and gam up to the fifth is formed once, then the sum and its two partial
// derivatives are built from them. Example: fg = 0 leaves only c5 gam^5, so FW = gam, q = 1 and
// eta = 1.36603 - 0.47719 + 0.11116 = 1.
template <typename Real>
std::optional<PseudoVoigtWidth<Real>> pseudoVoigtWidth(Real fg, Real gam) {
  std::array<Real, 6> fgPower{};
  std::array<Real, 6> gamPower{};
  fgPower[0] = 1;
  gamPower[0] = 1;
  for (int k = 1; k <= 5; ++k) {
    fgPower[k] = fgPower[k - 1] * fg;
    gamPower[k] = gamPower[k - 1] * gam;
  }
  Real sum = 0;
  Real sumByFg = 0;
  Real sumByGam = 0;
  for (int k = 0; k <= 5; ++k) {
    const Real ck = static_cast<Real>(kWidthCoefficients[k]);
    sum += ck * fgPower[5 - k] * gamPower[k];
    // The k = 5 term has no FG, so it drops from dsum/dFG; the k = 0 term has no gam, so it drops
    // from dsum/dgam.
    if (k <= 4) sumByFg += static_cast<Real>(5 - k) * ck * fgPower[4 - k] * gamPower[k];
    if (k >= 1) sumByGam += static_cast<Real>(k) * ck * fgPower[5 - k] * gamPower[k - 1];
  }
  // A NaN sum also fails this test. fg = gam = 0 gives sum 0 and no width.
  if (!(sum > 0)) return std::nullopt;
  PseudoVoigtWidth<Real> w{};
  // The fifth root is taken through the logarithm, which needs the positive sum checked above.
  w.fw = std::exp(Real(0.2) * std::log(sum));
  w.q = gam / w.fw;
  w.eta = Real(1.36603) * w.q - Real(0.47719) * w.q * w.q + Real(0.11116) * w.q * w.q * w.q;
  w.etaByQ = Real(1.36603) - Real(2) * Real(0.47719) * w.q + Real(3) * Real(0.11116) * w.q * w.q;
  // FW = sum^0.2 gives dFW/dx = 0.2 FW (dsum/dx) / sum.
  w.fwByFg = Real(0.2) * w.fw * sumByFg / sum;
  w.fwByGam = Real(0.2) * w.fw * sumByGam / sum;
  // q = gam / FW, so dq/dFG = -q (dFW/dFG) / FW and dq/dgam = (1 - q dFW/dgam) / FW.
  w.qByFg = -w.q * w.fwByFg / w.fw;
  w.qByGam = (Real(1) - w.q * w.fwByGam) / w.fw;
  return w;
}

template std::optional<PseudoVoigtWidth<float>> pseudoVoigtWidth<float>(float, float);
template std::optional<PseudoVoigtWidth<double>> pseudoVoigtWidth<double>(double, double);

}  // namespace varn::morvite
