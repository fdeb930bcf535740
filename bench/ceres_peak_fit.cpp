// Ceres Solver on the benchmark's peak fit.
#include "ceres_peak_fit.h"

#include <ceres/ceres.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "peakfit/peak_model.h"

namespace varn::bench {

namespace {

// Number of points evaluated per model call. The derivative buffer holds kTile times the number of
// variables, so the tile size bounds it. With 90000 points the last tile is 90000 − 1406·64 = 16
// points long.
constexpr std::size_t kTile = 64;

// Residuals sqrt(w) (y - yc); parameter block 0 the background, block 1 + k the refined slots of peak k.
class PeakFitCost : public ceres::CostFunction {
 public:
  // One residual per point and one parameter block per group. For 3 background terms and 75 peaks
  // the block sizes are 3 followed by 75 fours, 303 parameters in all. The problem is held by
  // reference, so it must outlive this cost function.
  explicit PeakFitCost(PeakFitProblem& problem) : problem_(problem) {
    set_num_residuals(static_cast<int>(problem.x.size()));
    mutable_parameter_block_sizes()->push_back(problem.nbkg);
    for (std::size_t k = 0; k < problem.peak.size(); ++k) {
      mutable_parameter_block_sizes()->push_back(static_cast<int>(PeakFitProblem::kRefinedSlots));
    }
  }

  // Copies Ceres's double parameters into the problem's float fields, rebuilds the model and
  // evaluates it tile by tile. Because each residual is sqrt(w)(y − yc), each Jacobian entry is
  // −sqrt(w) times the model derivative. The writes go into the shared problem, so after each call
  // it holds the last point Ceres tried.
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
    PeakFitProblem& p = problem_;
    const auto nbkg = static_cast<std::size_t>(p.nbkg);
    for (std::size_t j = 0; j < nbkg; ++j) p.bkgcof[j] = static_cast<float>(parameters[0][j]);
    for (std::size_t k = 0; k < p.peak.size(); ++k) {
      for (std::size_t s = 0; s < PeakFitProblem::kRefinedSlots; ++s) {
        p.peak[k][s] = static_cast<float>(parameters[1 + k][s]);
      }
    }
    // Refinement is switched on so the model fills dvar. The indexing below takes the background
    // terms as the first variables, followed by each peak's refined slots in turn.
    morvite::PeakModel model({PeakFitProblem::kType, 0, 0, 0, 0, p.x.front(),
                              std::span<const float>(p.bkgcof).first(nbkg), true, PeakFitProblem::kProfileType, p.peak,
                              p.pflag});
    const std::size_t nvar = model.variables();
    // dvar is sized for a full tile. A shorter last tile still reads variable a at a·n + t, with n
    // as the stride.
    std::vector<float> yc(kTile), dvar(kTile * nvar);
    for (std::size_t first = 0; first < p.x.size(); first += kTile) {
      const std::size_t n = std::min(kTile, p.x.size() - first);
      model.evaluate(std::span<const float>(p.x).subspan(first, n), std::span<float>(yc).first(n), dvar);
      for (std::size_t t = 0; t < n; ++t) {
        const std::size_t i = first + t;
        const double root = std::sqrt(static_cast<double>(p.w[i]));
        residuals[i] = root * (p.y[i] - yc[t]);
        // Ceres passes null jacobians when it needs residuals only. It passes a null entry for any
        // block whose derivatives it does not need.
        if (jacobians == nullptr) continue;
        // The model's derivatives come variable by variable: variable a at point t is dvar[a n + t].
        const auto derivative = [&](std::size_t a) { return dvar[a * n + t]; };
        if (jacobians[0] != nullptr) {
          // Jacobian blocks are row-major, num_residuals by block size: point i, background term j
          // sits at i·nbkg + j.
          for (std::size_t j = 0; j < nbkg; ++j) jacobians[0][i * nbkg + j] = -root * derivative(j);
        }
        for (std::size_t k = 0; k < p.peak.size(); ++k) {
          double* block = jacobians[1 + k];
          if (block == nullptr) continue;
          for (std::size_t s = 0; s < PeakFitProblem::kRefinedSlots; ++s) {
            // Peak k, slot s is model variable nbkg + 4k + s. For example, peak 2 slot 1 with 3
            // background terms is variable 3 + 8 + 1 = 12.
            block[i * PeakFitProblem::kRefinedSlots + s] =
                -root * derivative(nbkg + k * PeakFitProblem::kRefinedSlots + s);
          }
        }
      }
    }
    return true;
  }

 private:
  PeakFitProblem& problem_;
};

}  // namespace

// Ceres works on double copies, one vector per block, and blocks points into them. Only the first
// kRefinedSlots slots of each peak are handed over; the other slots keep their values.
CeresRun refineWithCeres(PeakFitProblem& problem, double functionTolerance) {
  std::vector<double> background(problem.bkgcof.begin(), problem.bkgcof.begin() + problem.nbkg);
  std::vector<std::vector<double>> peaks;
  for (const morvite::PeakValues& pk : problem.peak)
    peaks.emplace_back(pk.begin(), pk.begin() + PeakFitProblem::kRefinedSlots);
  std::vector<double*> blocks = {background.data()};
  for (std::vector<double>& pk : peaks) blocks.push_back(pk.data());

  ceres::Problem solverProblem;
  // With a null loss function the cost is the plain sum of squared residuals.
  solverProblem.AddResidualBlock(new PeakFitCost(problem), nullptr, blocks);
  ceres::Solver::Options options;
  options.minimizer_type = ceres::TRUST_REGION;
  options.trust_region_strategy_type = ceres::LEVENBERG_MARQUARDT;
  options.linear_solver_type = ceres::DENSE_NORMAL_CHOLESKY;
  options.num_threads = 1;
  options.max_num_iterations = 100;
  options.function_tolerance = functionTolerance;
  options.logging_type = ceres::SILENT;
  ceres::Solver::Summary summary;
  const auto start = std::chrono::steady_clock::now();
  // Only the solve is timed, not the setup.
  ceres::Solve(options, &solverProblem, &summary);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  // Writes the solver's final values back as floats, replacing whatever point Evaluate last wrote
  // into the problem.
  for (std::size_t j = 0; j < background.size(); ++j) problem.bkgcof[j] = static_cast<float>(background[j]);
  for (std::size_t k = 0; k < peaks.size(); ++k) {
    for (std::size_t s = 0; s < PeakFitProblem::kRefinedSlots; ++s)
      problem.peak[k][s] = static_cast<float>(peaks[k][s]);
  }
  // Accepted and rejected steps are both counted; the caller divides the time by this count.
  return {summary.num_successful_steps + summary.num_unsuccessful_steps, elapsed.count()};
}

}  // namespace varn::bench
