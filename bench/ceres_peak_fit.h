// The benchmark's peak fit refined by Ceres Solver: the same model and derivatives as PKREFN, handed
// to Ceres as one residual block with an analytic Jacobian.
#pragma once

#include "peak_fit_pattern.h"

namespace varn::bench {

struct CeresRun {
  int iterations = 0;
  double seconds = 0;
};

// Levenberg-Marquardt with dense normal Cholesky on one thread, stopping when the cost changes by less
// than `functionTolerance` of itself; the problem's parameters receive the result.
CeresRun refineWithCeres(PeakFitProblem& problem, double functionTolerance);

}  // namespace varn::bench
