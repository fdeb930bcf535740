// PKREFN: cycles of model, normal equations, damping, solution and shifts.
#include "peakfit/peak_refinement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "input/dialogue.h"
#include "peakfit/least_squares.h"
#include "peakfit/normal_equations.h"
#include "peakfit/peak_model.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

constexpr float kStartMarquardt = 10.0F;
constexpr float kStartChiSquared = 1.0E30F;
constexpr float kMaxMarquardt = 9.99F;
constexpr float kMinMarquardt = 1.01F;
constexpr float kConvergence = 0.001F;
constexpr char kRefined = 'Y';
constexpr std::string_view kProblems = " Refinement terminated because of problems";

// The Marquardt factor and the chi-squared of the last cycle that did not converge, kept for the run.
struct Damping {
  float marq = kStartMarquardt;
  float chiold = kStartChiSquared;
};

Damping& damping() {
  static Damping state;
  return state;
}

// One cycle's sums over the fit points.
struct CycleSums {
  double absDiff = 0, observed = 0, weightedObserved = 0, weightedDiff = 0;
};

// A G10.3 field, or asterisks where the ratio has no denominator.
void putRatio(std::string& out, double numerator, double denominator, bool root) {
  if (denominator == 0) {
    fmt::putA(out, std::string(10, '*'));
    return;
  }
  const double ratio = numerator / denominator;
  fmt::putG(out, static_cast<float>(100.0 * (root ? std::sqrt(ratio) : ratio)), 10, 3);
}

void printCycle(int32_t cycle, const CycleSums& s, float chisq, float marq) {
  std::string line = " Cycle";
  fmt::putI(line, cycle, 4);
  line += " RP= ";
  putRatio(line, s.absDiff, s.observed, false);
  line += " RPW= ";
  putRatio(line, s.weightedDiff, s.weightedObserved, true);
  line += " CHISQ= ";
  fmt::putG(line, chisq, 10, 3);
  line += " MARQ= ";
  fmt::putF(line, marq, 8, 3);
  say(line);
}

// The square of the chi-squared ratio; a previous chi-squared of 0 is matched only by another 0.
float chiRatioSquared(float chisq, float chiold) {
  if (chiold == 0) return chisq == 0 ? 1.0F : INFINITY;
  const float r = chisq / chiold;
  return r * r;
}

float dampingFactor(float marq, float chisq, float chiold, float r2) {
  if (chisq > chiold) return std::min(1.0F + 1.1F * r2 * (marq - 1.0F), kMaxMarquardt);
  return std::max(1.0F + r2 * (marq - 1.0F), kMinMarquardt);
}

// One pass without an early exit, so that it runs as vector instructions.
bool allFinite(std::span<const float> values) {
  int32_t finite = 1;
  for (const float v : values) finite &= static_cast<int32_t>(std::fabs(v) <= std::numeric_limits<float>::max());
  return finite != 0;
}

// Variables named by the zero columns that LSINV found, in the order of its exchanges.
void reportDeleted(std::span<const int32_t> iz, std::size_t nvar) {
  std::vector<int32_t> list(nvar);
  for (std::size_t k = 0; k < nvar; ++k) list[k] = static_cast<int32_t>(k + 1);
  for (std::size_t k = 1; k < nvar; ++k) {
    if (iz[k] != 0) std::swap(list[k - 1], list[static_cast<std::size_t>(iz[k] - 1)]);
  }
  for (std::size_t k = nvar - static_cast<std::size_t>(iz[0]); k < nvar; ++k) {
    say(fmt::write("(9X,'Variable A(',I2,') was deleted from the L.S.')", {list[k]}));
  }
}

// Working storage of one refinement, sized for its variables.
struct Work {
  explicit Work(std::size_t nvar)
      : mat(packedSize(nvar)), rhs(nvar), snorm(nvar), esd(nvar), iz(std::max<std::size_t>(nvar, 1)), w(nvar) {}
  std::vector<float> mat, rhs, snorm, esd;
  std::vector<int32_t> iz;
  std::vector<float> w;
};

struct FitPoints {
  std::span<const float> x, y, w;
  std::span<float> yc;
};

// Builds the normal equations of the current parameters; false when the model or the sums are not finite.
bool buildCycle(PeakModel& model, const FitPoints& pts, Work& work, CycleSums& sums) {
  const std::size_t nvar = model.variables();
  const std::size_t tile = NormalEquations::kTilePoints;
  NormalEquations normal(nvar);
  std::vector<float> dvar(tile * nvar);
  std::vector<float> diff(tile);
  for (std::size_t first = 0; first < pts.x.size(); first += tile) {
    const std::size_t n = std::min(tile, pts.x.size() - first);
    const std::span<float> yc = pts.yc.subspan(first, n);
    const std::span<float> rows(dvar.data(), n * nvar);
    model.evaluate(pts.x.subspan(first, n), yc, rows);
    if (!allFinite(yc)) return false;
    for (std::size_t t = 0; t < n; ++t) {
      const float yo = pts.y[first + t];
      const float w = pts.w[first + t];
      const float d = yo - yc[t];
      diff[t] = d;
      sums.absDiff += std::fabs(d);
      sums.observed += yo;
      sums.weightedObserved += w * (yo * yo);
      sums.weightedDiff += w * (d * d);
    }
    if (!normal.addTile(rows, pts.w.subspan(first, n), std::span<const float>(diff.data(), n))) return false;
  }
  return normal.store(work.mat, work.rhs);
}

// Applies the shifts in work.rhs and stores the esds; the background first, then the peak slots.
void applyShifts(const PeakModel& model, float chisq, Work& work, bool bkgRefined, std::span<float> bkgcof,
                 std::span<float> bkgesd, std::span<PeakValues> peak, std::span<PeakValues> pesd) {
  const std::size_t nvar = model.variables();
  for (std::size_t a = 0; a < nvar; ++a) {
    work.esd[a] = std::sqrt(chisq) * std::sqrt(work.mat[packedIndex(nvar, a, a)]);
  }
  if (bkgRefined) {
    for (std::size_t j = 0; j < bkgcof.size(); ++j) {
      bkgcof[j] += work.rhs[j];
      bkgesd[j] = work.esd[j];
    }
  }
  for (PeakValues& e : pesd) e.fill(0.0F);
  for (const RefinedSlot& r : model.refinedSlots()) {
    float& v = peak[r.peak][r.slot];
    float h = work.rhs[r.variable];
    if (v + h <= 0.0F) h = -v / 2.0F;
    v = std::max(v + h, 0.0F);
    pesd[r.peak][r.slot] = work.esd[r.variable];
  }
}

}  // namespace

void resetPeakRefinement() { damping() = Damping{}; }

namespace {
[[maybe_unused]] const bool registered = registerRunState("peak refinement damping", resetPeakRefinement);
}  // namespace

void PKREFN(std::string_view htype, float wave1, float wave2, float ratio, float zero, int32_t nfpts,
            std::span<const float> xf, std::span<const float> yf, std::span<const float> wf, std::span<float> yc,
            int32_t nbkg, std::span<float, kBackgroundTerms> bkgcof, std::span<float, kBackgroundTerms> bkgesd,
            char bkgflg, int32_t npeak, int32_t ntyp, std::span<PeakValues> peak, std::span<const PeakFlags> pflag,
            std::span<PeakValues> pesd, int32_t& ierr) {
  ierr = 0;
  const auto points = static_cast<std::size_t>(std::max(nfpts, 0));
  const auto peaks = static_cast<std::size_t>(std::max(npeak, 0));
  const auto terms = static_cast<std::size_t>(std::clamp<int32_t>(nbkg, 0, kBackgroundTerms));
  const bool bkgRefined = bkgflg == kRefined;
  const FitPoints pts{xf.first(points), yf.first(points), wf.first(points), yc.first(points)};
  const std::span<float> background = std::span<float>(bkgcof).first(terms);
  const std::span<PeakValues> peakSlots = peak.first(peaks);

  int32_t cycles = 1;
  ASKINT("Enter number of refinement cycles", 1, cycles);
  cycles = std::max(cycles, 1);

  // Points of weight 0 (time of flight without a spectrum) add nothing to the normal equations. While
  // more points are fitted than variables refined, the chi-squared's divisor (points - variables) stays
  // positive.
  const auto fitted =
      static_cast<std::size_t>(std::count_if(pts.w.begin(), pts.w.end(), [](float w) { return w > 0.0F; }));
  Damping& state = damping();
  // The counter stops at the cycle count, which may be the largest integer: it is never stepped past it.
  for (int32_t icyc = 1;; ++icyc) {
    bool lastCycle = icyc == cycles;
    PeakModel model({htype, wave1, wave2, ratio, zero, points > 0 ? xf[0] : 0.0F, background, bkgRefined, ntyp,
                     peakSlots, pflag.first(peaks)});
    const std::size_t nvar = model.variables();
    if (fitted <= nvar) {
      say(fmt::write("(' Only',I6,' fit points for',I4,' refined variables')",
                     {static_cast<int32_t>(fitted), static_cast<int32_t>(nvar)}));
      say(kProblems);
      ierr = 1;
      return;
    }
    Work work(nvar);
    CycleSums sums;
    // A model that is not finite is not left behind for the plot: yc keeps the last finite one.
    const std::vector<float> lastModel(pts.yc.begin(), pts.yc.end());
    const bool finite = buildCycle(model, pts, work, sums);
    const auto chisq = static_cast<float>(sums.weightedDiff / static_cast<double>(points - nvar));
    if (!finite || !std::isfinite(chisq)) {
      std::copy(lastModel.begin(), lastModel.end(), pts.yc.begin());
      say(fmt::write("(' Cycle',I4,': the calculated profile or the normal equations are not finite')", {icyc}));
      say(kProblems);
      ierr = 1;
      return;
    }

    const float r2 = chiRatioSquared(chisq, state.chiold);
    state.marq = dampingFactor(state.marq, chisq, state.chiold, r2);
    printCycle(icyc, sums, chisq, state.marq);

    float detlog = 0;
    LSNORM(static_cast<int32_t>(nvar), state.marq, work.mat, work.rhs, work.snorm);
    LSINV(static_cast<int32_t>(nvar), work.mat, work.rhs, detlog, work.iz, work.w);
    LSDENM(static_cast<int32_t>(nvar), state.marq, work.snorm, work.mat, work.rhs);

    if (work.iz[0] > 0) {
      reportDeleted(work.iz, nvar);
      say(kProblems);
      ierr = 1;
      lastCycle = true;
    } else if (!allFinite(work.rhs) || !allFinite(work.mat)) {
      say(fmt::write("(' Cycle',I4,': the shifts are not finite')", {icyc}));
      say(kProblems);
      ierr = 1;
      return;
    } else {
      applyShifts(model, chisq, work, bkgRefined, background, std::span<float>(bkgesd).first(terms), peakSlots,
                  pesd.first(peaks));
    }

    if (std::fabs(1.0F - r2) <= kConvergence) break;
    state.chiold = chisq;
    if (lastCycle) break;
  }
}

}  // namespace varn::morvite
