// Rock salt patterns computed from its structure: reflection list, peak shapes, background, noise.
#include "keldran/synthetic_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "keldran/profile_fixture.h"
#include "plot/background_functions.h"
#include "support/exp_fixture.h"
#include "util/field_format.h"

namespace varn::test {
namespace {

// Builds a synthetic rock salt experiment: a reflection list from the cubic cell, Gaussian peaks
// placed in 2-theta or time of flight, the program's own background function, and seeded Gaussian
// noise. `pattern` turns one `Scan` description into profile points, using `reflections` for peak
// positions and strengths and a fresh `Noise` for the scatter. `writeSyntheticExperiment` writes
// the experiment records for both histograms and then one profile file per histogram. Each
// `pattern` call starts its noise from the same seed, so the same arguments always give the same
// files.
constexpr double kPi = 3.14159265358979323846;
// Cubic cell edge; every d-spacing is this divided by sqrt(h^2 + k^2 + l^2).
constexpr double kCellEdge = 5.6402;  // rock salt, angstroms
constexpr double kWavelength = 1.5406;
// Time of flight in microseconds is this times d; `pattern` divides by 1000 to work in
// milliseconds.
constexpr double kDifc = 7000.0;  // microseconds per angstrom, bank at 90 degrees

struct Reflection {
  double d;
  double intensity;  // multiplicity times |F|^2 with a Debye-Waller fall-off
};

// Face-centred reflections of NaCl down to dmin: F = 4 (f(Na) + f(Cl)) with all indices even,
// 4 (f(Cl) - f(Na)) with all odd; each signed index triple counts once, which gives the multiplicity.
std::vector<Reflection> reflections(double dmin) {
  std::vector<Reflection> list;
  // The +1 takes h just past the last index whose (h,0,0) spacing can reach dmin. For dmin 0.70
  // this gives 8 + 1 = 9, and 5.6402 / 9 = 0.627 is then dropped by the d test.
  const int hmax = static_cast<int>(kCellEdge / dmin) + 1;
  // The loops keep h >= k >= l >= 0, so each set of indices equal up to order and sign appears
  // once. The multiplicity below restores the others.
  for (int h = 0; h <= hmax; ++h)
    for (int k = 0; k <= h; ++k)
      for (int l = 0; l <= k; ++l) {
        const bool even = h % 2 == 0 && k % 2 == 0 && l % 2 == 0;
        const bool odd = h % 2 == 1 && k % 2 == 1 && l % 2 == 1;
        // Mixed parity is absent for a face-centred cell, and (0,0,0) has no spacing.
        if ((!even && !odd) || h + k + l == 0) continue;
        const double d = kCellEdge / std::sqrt(double(h * h + k * k + l * l));
        if (d < dmin) continue;
        const int zeros = (h == 0) + (k == 0) + (l == 0);
        // Distinct orderings of the three indices. For (2,0,0), k == l gives 3; with two zeros
        // there are 2 sign choices, so the multiplicity is 6. (1,1,1) gives 1 x 8 = 8, and (2,2,0)
        // gives 3 x 4 = 12.
        const int permutations = (h == k && k == l) ? 1 : (h == k || k == l) ? 3 : 6;
        const int multiplicity = permutations * (1 << (3 - zeros));
        // Constant scattering factors of 11 and 17 stand in for the two atoms; the structure
        // factor has no angle dependence beyond the fall-off below.
        const double f = even ? 4.0 * (11.0 + 17.0) : 4.0 * (17.0 - 11.0);
        // s2 is (sin theta / lambda)^2 = 1 / (4 d^2), so the exponent is -2 B s^2 with B = 1.2.
        const double s2 = 1.0 / (4.0 * d * d);
        list.push_back({d, multiplicity * f * f * std::exp(-2.0 * 1.2 * s2)});
      }
  return list;
}

// Deterministic noise: a linear congruential generator and the Box-Muller transform.
class Noise {
 public:
  double gaussian() {
    // u1 is shifted into (0, 1] so log(u1) stays finite; u2 lies in [0, 1).
    const double u1 = (next() + 1.0) / 4294967297.0, u2 = next() / 4294967296.0;
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
  }

 private:
  double next() {
    // 64-bit linear congruential step; unsigned overflow wraps modulo 2^64 by design.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The high 32 bits are used, giving an integer in [0, 2^32 - 1].
    return static_cast<double>(state_ >> 32);
  }
  uint64_t state_ = 12345;
};

struct Scan {
  const char* type;
  // X-ray scans run in degrees 2-theta and neutron scans in milliseconds.
  double xmin, xmax;     // in the plot unit: degrees or milliseconds
  double storedPerUnit;  // centidegrees per degree, microseconds per millisecond
  // Three background coefficients, passed to `BKGFUN` and written as the BAKGD1 records.
  std::array<float, 3> background;
};

// 10 to 120 degrees, stored in centidegrees (1000 to 12000).
constexpr Scan kXray{"PXC ", 10.0, 120.0, 100.0, {180.0f, -40.0f, 25.0f}};
// 5 to 25 ms, stored in microseconds (5000 to 25000).
constexpr Scan kNeutron{"PNT ", 5.0, 25.0, 1000.0, {0.60f, -0.25f, 0.08f}};

std::vector<ProfilePoint> pattern(const Scan& scan, int32_t n) {
  // The third character of the histogram type marks time of flight ('T' in "PNT ").
  const bool tof = scan.type[2] == 'T';
  // The X-ray cutoff is the d-spacing at 2-theta = 122 degrees: 1.5406 / (2 sin 61 deg) = 0.881,
  // which is just past the 120-degree end of the scan.
  const auto refl = reflections(tof ? 0.70 : kWavelength / (2.0 * std::sin(kPi * 61.0 / 180.0)));
  std::vector<ProfilePoint> points(static_cast<std::size_t>(n));
  Noise noise;
  // Dividing by n - 1 puts the last point exactly on xmax. n must be at least 2.
  const double step = (scan.xmax - scan.xmin) / (n - 1);
  std::vector<double> peakX;
  for (const Reflection& r : refl)
    peakX.push_back(tof ? kDifc * r.d / 1000.0 : 2.0 * std::asin(kWavelength / (2.0 * r.d)) * 180.0 / kPi);
  for (int32_t i = 0; i < n; ++i) {
    const double x = scan.xmin + step * i;
    float background = 0.0f;
    // Background type 1 with three terms, matching the "    1    3" BAKGD records written for both
    // histograms.
    BKGFUN(scan.type, 1.0f, static_cast<float>(kDifc / 1000.0), static_cast<float>(kWavelength),
           static_cast<float>(scan.xmin), static_cast<float>(scan.xmax), 1, 3, scan.background, static_cast<float>(x),
           background);
    double peaks = 0.0;
    for (std::size_t j = 0; j < refl.size(); ++j) {
      // Widths in plot units: 0.4% of the flight time for neutrons, or 0.06 + 0.04 tan(theta)
      // degrees for X-rays (peakX * pi / 360 is theta in radians).
      const double fwhm = tof ? 0.004 * peakX[j] : 0.06 + 0.04 * std::tan(peakX[j] * kPi / 360.0);
      // 2.3548 converts FWHM to the Gaussian sigma, so u counts sigmas from the peak centre.
      const double u = (x - peakX[j]) / (fwhm / 2.3548);
      // Peaks more than 8 sigma away contribute nothing measurable and are skipped.
      if (std::abs(u) > 8.0) continue;
      const double theta = peakX[j] * kPi / 360.0;
      // Time of flight scales intensity by d^4. Constant wavelength uses the Lorentz-polarisation
      // factor (1 + cos^2 2theta) / (sin^2 theta cos theta).
      const double lp = tof ? std::pow(refl[j].d, 4) * 2.0e-5
                            : (1.0 + std::pow(std::cos(2 * theta), 2)) /
                                  (std::sin(theta) * std::sin(theta) * std::cos(theta)) * 0.004;
      // Dividing by the width keeps each peak's area proportional to intensity times lp, whatever
      // its width.
      peaks += refl[j].intensity * lp * std::exp(-0.5 * u * u) / fwhm;
    }
    // Time-of-flight counts are stored divided by the incident spectrum; the factor restores them.
    const double spectrum = tof ? 40.0 * std::exp(-std::pow((x - 9.0) / 9.0, 2)) : 1.0;
    const double calcCounts = (peaks + background) * spectrum;
    // Noise has a Poisson-like spread of sqrt(counts), floored at 1 so it does not vanish near
    // zero. Observed counts are clipped at 0.
    const double obsCounts = std::max(0.0, calcCounts + std::sqrt(std::max(calcCounts, 1.0)) * noise.gaussian());
    ProfilePoint& p = points[static_cast<std::size_t>(i)];
    p.position = static_cast<float>(x * scan.storedPerUnit);
    p.observed = static_cast<float>(obsCounts / spectrum);
    p.calculated = static_cast<float>(calcCounts / spectrum);
    p.factor = static_cast<float>(spectrum);
    // Var(obs / s) = obs / s^2, so s^2 / obs is the reciprocal variance of the stored value. The
    // floor of 1 keeps zero counts finite.
    p.weight = static_cast<float>(spectrum * spectrum / std::max(obsCounts, 1.0));
  }
  for (double px : peakX) {
    // Code 4 goes on the point nearest each peak. X-ray peaks between 120 and 122 degrees round
    // past n - 1 and are skipped.
    const long i = std::lround((px - scan.xmin) / step);
    if (i >= 0 && i < n) points[static_cast<std::size_t>(i)].code |= 4;
  }
  // The first points of the X-ray scan lie under the beam stop's shadow and are excluded.
  if (!tof)
    for (int32_t i = 0; i < n / 200; ++i) points[static_cast<std::size_t>(i)].code |= 2;
  // For n = 3000, the loop above flags the first 15 X-ray points.
  return points;
}

// Three coefficients in one E15.6 record.
std::string coefficients(const std::array<float, 3>& c) { return fmt::write("(3E15.6)", {c[0], c[1], c[2]}); }

}  // namespace

void writeSyntheticExperiment(const std::string& dir, const std::string& stem, int32_t points) {
  // Both histograms share this channel-count record, so they have the same number of points.
  const std::string channels = fmt::write("(20X,I10)", {points});
  ExpFixture exp;
  exp.title("Rock salt NaCl, synthetic X-ray and neutron TOF patterns")
      .histograms({"PXC ", "PNT "})
      .record("    HSTRY  1", "REFINE  cycle   12 on Mon Jan  1 00:00:00 2024  R(F**2) 0.0412")
      .record("  RAXO  RUN ", fmt::write("(43X,I4)", {12}))
      .record("HST  1  HNAM", "  NaCl synthetic Cu Ka1 pattern 10-120 deg")
      .record("HST  1 BANK ", "    1")
      .record("HST  1 ICONS", fmt::write("(F10.4,10X,F10.2)", {float(kWavelength), 0.0f}))
      .record("HST  1 CHANS", channels)
      .record("HST  1 TRNGE", fmt::write("(2F10.3)", {float(kXray.xmin), float(kXray.xmax)}))
      .record("HST  1BAKGD ", "    1    3    Y")
      .record("HST  1BAKGD1", coefficients(kXray.background))
      .record("HST  2  HNAM", "  NaCl synthetic neutron TOF bank 1, 2-theta 90")
      .record("HST  2 BANK ", "    1")
      .record("HST  2BNKPAR", fmt::write("(10X,F10.2)", {90.0f}))
      .record("HST  2 ICONS", fmt::write("(3F10.2)", {float(kDifc), 0.0f, 0.0f}))
      .record("HST  2I ITYP", fmt::write("(15X,F10.4)", {30.0f}))
      .record("HST  2 CHANS", channels)
      .record("HST  2 TRNGE", fmt::write("(2F10.3)", {float(kNeutron.xmin), float(kNeutron.xmax)}))
      .record("HST  2BAKGD ", "    1    3    Y")
      .record("HST  2BAKGD1", coefficients(kNeutron.background));
  // Profile files are numbered in the order of the histogram list: .P01 is the X-ray scan and .P02
  // the neutron bank.
  exp.write(dir + "/" + stem + ".EXP");
  writeProfileFile(dir + "/" + stem + ".P01", pattern(kXray, points));
  writeProfileFile(dir + "/" + stem + ".P02", pattern(kNeutron, points));
}

}  // namespace varn::test
