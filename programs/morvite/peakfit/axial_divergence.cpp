// AXDPRF and ACOSD.
#include "peakfit/axial_divergence.h"

#include <algorithm>
#include <cmath>

#include "peakfit/gauss_legendre.h"
#include "peakfit/symmetric_profiles.h"
#include "util/degree_trig.h"

namespace varn::morvite {

namespace {

// One radian in centidegrees: 100 × 180/π. It turns the minimum-angle derivative, which is in
// radians, into the centidegree unit of the profile's position derivative.
constexpr double kCentidegreesPerRadian = 5729.578;
// Any request above this cap, or one that is not a number, is sent to axialPointCount as 401.
constexpr double kMaxRequestedPoints = 300;

// Degree trigonometry: the programs' own for float, the same factor for the double instantiation.
float sind(float degrees) { return SIND(degrees); }
float cosd(float degrees) { return COSD(degrees); }
float tand(float degrees) { return TAND(degrees); }
// The double overloads convert with the same kRadiansPerDegree factor as the float ones, so both
// instantiations of AXDPRF share one degree convention.
double radians(double degrees) { return degrees * static_cast<double>(kRadiansPerDegree); }
double sind(double degrees) { return std::sin(radians(degrees)); }
double cosd(double degrees) { return std::cos(radians(degrees)); }
double tand(double degrees) { return std::tan(radians(degrees)); }

}  // namespace

template <typename Real>
Real ACOSD(Real x) {
  // A value just past the domain, such as 1.0000001 from rounding, becomes 1 and gives 0 degrees
  // instead of failing in acos.
  const Real clamped = x > Real(1) ? Real(1) : (x >= Real(-1) ? x : Real(-1));
  return std::acos(clamped) / static_cast<Real>(kRadiansPerDegree);
}

template <typename Real>
int32_t axialDivergencePoints(Real span, Real gam) {
  // With a Lorentzian width, 300 points per unit of span/gam are asked for. For example, a span of
  // 0.5 degrees and gam of 10 centidegrees gives 15. With gam zero or negative, 200 points per
  // degree are asked for.
  const Real requested = gam > 0 ? Real(300) * span / gam : Real(200) * span;
  if (!(requested <= static_cast<Real>(kMaxRequestedPoints))) return axialPointCount(401);
  return axialPointCount(static_cast<int32_t>(requested));
}

template <typename Real>
ProfileValue<Real, 4> AXDPRF(Real offset, Real tth, Real sl, Real hl, Real sig, Real gam) {
  // t is the point's 2-theta in degrees, since tth is in centidegrees.
  const Real t = tth * Real(0.01);
  const Real sinT = sind(t);
  const Real cosT = cosd(t);
  const auto shape = pseudoVoigtShape(sig, gam);
  // A width pair with no shape gives a default-constructed value.
  if (!shape) return {};
  // With no axial heights there is no asymmetry. The derivatives by sl and hl are set to ±0.002,
  // with the sign taken from which side of the peak the point lies on.
  if (sl == 0 && hl == 0) {
    const ProfileValue<Real, 2> p = pseudoVoigtAt(offset, *shape);
    const Real tilt = tth - offset >= 0 ? Real(0.002) : Real(-0.002);
    return {p.value, {-p.deriv[0], tilt, tilt, p.deriv[1], p.deriv[2]}};
  }
  const Real sum = sl + hl;
  const Real a = Real(1) + sum * sum;
  // phi1 marks where the weight changes form. When either height is zero it is ACOSD(cosT), which
  // is t itself for angles from 0 to 180.
  const Real phi1 = (sl == 0 || hl == 0) ? ACOSD(cosT) : ACOSD(cosT * std::sqrt(Real(1) + (sl - hl) * (sl - hl)));
  const Real y = cosT * std::sqrt(a);
  Real phi0;
  Real b;
  // Beyond ±1 no minimum angle exists. phi0 is then pinned to 0 or 180 degrees and b to 0, which
  // makes phi0BySum zero.
  const bool reachable = std::fabs(y) <= Real(1);
  if (reachable) {
    phi0 = ACOSD(y);
    // This is a·(1 − cos²θ·a), written with 1 − sin²θ in place of cos²θ.
    b = a * (Real(1) - (Real(1) - sinT * sinT) * a);
  } else {
    phi0 = y > 0 ? Real(0) : Real(180);
    b = 0;
  }
  // Derivative of the minimum angle by sl + hl, in radians.
  const Real phi0BySum = (b > 0 && reachable) ? -sum * cosT / std::sqrt(b) : Real(0);
  const int32_t points = axialDivergencePoints(std::fabs(t - phi0), gam);
  const HalfRule<Real> rule = axialHalfRule<Real>(points);

  const Real absCosT = std::fabs(cosT);
  const Real inflection = std::fabs(phi1 - phi0);
  const Real minimum = std::min(sl, hl);
  Real sw = 0, sp = 0, sds = 0, sdh = 0, sps = 0, sph = 0, sx = 0, sxa = 0, sg = 0, sL = 0;
  // Each quadrature point's angle phi runs linearly from phi0 (xj = 0) to t (xj = 1). The
  // pseudo-Voigt is evaluated shifted by tth − 100·phi, the gap in centidegrees between the point
  // and phi. dphi is phi's derivative by sl + hl.
  for (std::size_t j = 0; j < rule.abscissas.size(); ++j) {
    const Real xj = rule.abscissas[j];
    const Real wj = rule.weights[j];
    const Real phi = phi0 + (t - phi0) * xj;
    const ProfileValue<Real, 2> p = pseudoVoigtAt(offset + tth - Real(100) * phi, *shape);
    const Real dphi = (Real(1) - xj) * phi0BySum;
    const Real sinPhi = sind(phi);
    const Real cosPhi = cosd(phi);
    const Real secPhi = Real(1) / cosPhi;
    const Real tanPhi = tand(phi);
    // The two forms are algebraically equal. The sine form is used up to 45 degrees (4500
    // centidegrees) and the cosine form above that.
    const Real q = tth <= Real(4500) ? sinT * sinT - sinPhi * sinPhi : cosPhi * cosPhi - cosT * cosT;
    Real h = 1;
    Real hBy = 0;
    // When q is zero or negative, h stays 1 and its derivative 0, so the weight stays finite.
    if (q > 0) {
      h = absCosT / std::sqrt(q);
      hBy = sinPhi * absCosT * cosPhi * dphi / (q * std::sqrt(q));
    }
    Real weight;
    Real bySl;
    Real byHl;
    // Farther than the inflection distance from phi0, the weight uses only the smaller height. The
    // direct 2h·sec term then goes to the larger height's derivative: to hl when hl ≤ sl,
    // otherwise to sl.
    if (std::fabs(phi - phi0) > inflection) {
      const Real chain = h * tanPhi * dphi + hBy;
      weight = Real(2) * minimum * h * secPhi;
      if (hl <= sl) {
        bySl = Real(2) * hl * secPhi * chain;
        byHl = Real(2) * h * secPhi + Real(2) * hl * secPhi * chain;
      } else {
        bySl = Real(2) * h * secPhi + Real(2) * sl * secPhi * chain;
        byHl = Real(2) * sl * secPhi * chain;
      }
    } else {
      // Inside the inflection distance the weight depends on sl and hl only through their sum, so
      // both derivatives are equal.
      weight = (sum * h - Real(1)) * secPhi;
      bySl = secPhi * (h + sum * hBy + sum * h * tanPhi * dphi - tanPhi * dphi);
      byHl = bySl;
    }
    sw += wj * weight;
    sp += wj * weight * p.value;
    sds += wj * bySl;
    sdh += wj * byHl;
    sps += wj * p.value * bySl;
    sph += wj * p.value * byHl;
    sx += wj * weight * p.deriv[0];
    sxa += wj * weight * p.deriv[0] * dphi;
    sg += wj * weight * p.deriv[1];
    sL += wj * weight * p.deriv[2];
  }
  // A zero total weight gives a default-constructed value instead of dividing by zero.
  if (sw == 0) return {};
  const Real perRadian = static_cast<Real>(kCentidegreesPerRadian);
  // The value is the weighted mean sp/sw. The sl and hl derivatives follow the quotient rule, and
  // the phi0 shift is scaled by perRadian into centidegrees.
  return {sp / sw,
          {-sx / sw, (sw * (sps - perRadian * sxa) - sp * sds) / (sw * sw),
           (sw * (sph - perRadian * sxa) - sp * sdh) / (sw * sw), sg / sw, sL / sw}};
}

// These explicit instantiations back the template declarations in the header for float and double.
template float ACOSD<float>(float);
template double ACOSD<double>(double);
template int32_t axialDivergencePoints<float>(float, float);
template int32_t axialDivergencePoints<double>(double, double);
template ProfileValue<float, 4> AXDPRF<float>(float, float, float, float, float, float);
template ProfileValue<double, 4> AXDPRF<double>(double, double, double, double, double, double);

}  // namespace varn::morvite
