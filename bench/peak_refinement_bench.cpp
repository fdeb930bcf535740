// PKREFN against Ceres Solver on the same synthetic peak fit (75 pseudo-Voigt peaks and background over
// 90000 points, 303 refined parameters, same weights and starting values), one thread each: time per
// cycle (iteration), time of the whole fit and the final chi-squared, printed as ratios.
#include <chrono>
#include <cstdio>
#include <string>

#include "ceres_peak_fit.h"
#include "input/dialogue.h"
#include "peak_fit_pattern.h"
#include "peakfit/peak_refinement.h"
#include "support/console_capture.h"

namespace {

using varn::bench::PeakFitProblem;

struct OurRun {
  int cycles = 0;
  double seconds = 0;
  std::string console;
};

OurRun refineWithPkrefn(PeakFitProblem& p) {
  std::vector<float> yc(p.x.size());
  std::array<float, varn::morvite::kBackgroundTerms> bkgesd{};
  std::vector<varn::morvite::PeakValues> pesd(p.peak.size());
  int32_t ierr = 0;
  varn::resetDialogue();
  varn::morvite::resetPeakRefinement();
  varn::test::ConsoleCapture console("100\n");
  const auto start = std::chrono::steady_clock::now();
  varn::morvite::PKREFN(PeakFitProblem::kType, 0, 0, 0, 0, static_cast<int32_t>(p.x.size()), p.x, p.y, p.w, yc, p.nbkg,
                        p.bkgcof, bkgesd, 'Y', static_cast<int32_t>(p.peak.size()), PeakFitProblem::kProfileType,
                        p.peak, p.pflag, pesd, ierr);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  OurRun run{0, elapsed.count(), console.out()};
  for (std::size_t at = run.console.find(" Cycle"); at != std::string::npos; at = run.console.find(" Cycle", at + 1)) {
    ++run.cycles;
  }
  return run;
}

}  // namespace

int main() {
  const PeakFitProblem start = varn::bench::makePeakFitProblem();
  PeakFitProblem ours = start;
  PeakFitProblem theirs = start;
  const std::size_t refined = static_cast<std::size_t>(start.nbkg) + start.peak.size() * PeakFitProblem::kRefinedSlots;
  std::printf("Peak fit: %zu points, %zu peaks, %zu refined parameters; start chi-squared %.6g\n", start.x.size(),
              start.peak.size(), refined, varn::bench::chiSquared(theirs));

  const OurRun a = refineWithPkrefn(ours);
  // PKREFN stops when the squared ratio of successive chi-squared is within 0.001 of 1, a relative
  // change of about 5e-4; Ceres gets the same tolerance on its cost.
  const varn::bench::CeresRun b = varn::bench::refineWithCeres(theirs, 5.0e-4);
  const double chiA = varn::bench::chiSquared(ours);
  const double chiB = varn::bench::chiSquared(theirs);

  const double cycleA = a.seconds / a.cycles;
  const double cycleB = b.seconds / b.iterations;
  std::printf("%-24s %10s %12s %12s %14s\n", "", "cycles", "s per cycle", "whole fit s", "chi-squared");
  std::printf("%-24s %10d %12.4f %12.3f %14.8g\n", "PKREFN", a.cycles, cycleA, a.seconds, chiA);
  std::printf("%-24s %10d %12.4f %12.3f %14.8g\n", "Ceres (LM, dense normal)", b.iterations, cycleB, b.seconds, chiB);
  std::printf("Ceres / PKREFN: time per cycle %.2fx, whole fit %.2fx; chi-squared PKREFN / Ceres %.6f\n",
              cycleB / cycleA, b.seconds / a.seconds, chiA / chiB);
  std::printf("PKREFN:%s", a.console.substr(a.console.find(" Cycle") - 1).c_str());
  return 0;
}
