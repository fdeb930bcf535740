// The normal-equation sums: tiles of points packed by groups of four variables, and a 4 x 4 block of
// sums kept in registers while it runs over the points the two groups share.
#include "peakfit/normal_equations.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "peakfit/least_squares.h"

namespace varn::morvite {

namespace {

constexpr std::size_t kGroup = 4;
constexpr std::size_t kTile = NormalEquations::kTilePoints;

using Pair = double __attribute__((vector_size(16)));

Pair loadPair(const double* p) {
  Pair v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void storePair(double* p, Pair v) { std::memcpy(p, &v, sizeof v); }

// m[k * stride + j] += sum over the points t of u[t][k] * v[t][j], point after point, k and j from 0 to 3.
void addBlock(const double* u, const double* v, std::size_t first, std::size_t end, double* m, std::size_t stride) {
  Pair acc[kGroup][2];
  for (std::size_t k = 0; k < kGroup; ++k) {
    acc[k][0] = loadPair(m + k * stride);
    acc[k][1] = loadPair(m + k * stride + 2);
  }
  for (std::size_t t = first; t < end; ++t) {
    const Pair v0 = loadPair(v + t * kGroup);
    const Pair v1 = loadPair(v + t * kGroup + 2);
    for (std::size_t k = 0; k < kGroup; ++k) {
      const double uk = u[t * kGroup + k];
      const Pair ukk = {uk, uk};
      acc[k][0] += ukk * v0;
      acc[k][1] += ukk * v1;
    }
  }
  for (std::size_t k = 0; k < kGroup; ++k) {
    storePair(m + k * stride, acc[k][0]);
    storePair(m + k * stride + 2, acc[k][1]);
  }
}

}  // namespace

NormalEquations::NormalEquations(std::size_t variables)
    : variables_(variables),
      groups_((variables + kGroup - 1) / kGroup),
      matrix_(groups_ * kGroup * groups_ * kGroup),
      rhs_(variables),
      weighted_(groups_ * kTile * kGroup),
      plain_(groups_ * kTile * kGroup),
      weightedFirst_(groups_),
      weightedEnd_(groups_),
      plainFirst_(groups_),
      plainEnd_(groups_) {}

void NormalEquations::addTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff) {
  const std::size_t points = w.size();
  std::fill(weightedFirst_.begin(), weightedFirst_.end(), points);
  std::fill(plainFirst_.begin(), plainFirst_.end(), points);
  std::fill(weightedEnd_.begin(), weightedEnd_.end(), 0);
  std::fill(plainEnd_.begin(), plainEnd_.end(), 0);
  for (std::size_t t = 0; t < points; ++t) {
    const float* row = dvar.data() + t * variables_;
    const float wt = w[t];
    const auto residual = static_cast<double>(wt * diff[t]);
    for (std::size_t a = 0; a < variables_; ++a) rhs_[a] += residual * static_cast<double>(row[a]);
    for (std::size_t g = 0; g < groups_; ++g) {
      double* u = weighted_.data() + (g * kTile + t) * kGroup;
      double* v = plain_.data() + (g * kTile + t) * kGroup;
      bool anyWeighted = false;
      bool anyPlain = false;
      for (std::size_t k = 0; k < kGroup; ++k) {
        const std::size_t a = g * kGroup + k;
        const float d = a < variables_ ? row[a] : 0.0F;
        const float wd = wt * d;
        u[k] = wd;
        v[k] = d;
        anyWeighted = anyWeighted || wd != 0.0F;
        anyPlain = anyPlain || d != 0.0F;
      }
      if (anyWeighted) {
        weightedFirst_[g] = std::min(weightedFirst_[g], t);
        weightedEnd_[g] = t + 1;
      }
      if (anyPlain) {
        plainFirst_[g] = std::min(plainFirst_[g], t);
        plainEnd_[g] = t + 1;
      }
    }
  }
  const std::size_t stride = groups_ * kGroup;
  for (std::size_t ga = 0; ga < groups_; ++ga) {
    if (weightedFirst_[ga] >= weightedEnd_[ga]) continue;
    const double* u = weighted_.data() + ga * kTile * kGroup;
    for (std::size_t gb = ga; gb < groups_; ++gb) {
      const std::size_t first = std::max(weightedFirst_[ga], plainFirst_[gb]);
      const std::size_t end = std::min(weightedEnd_[ga], plainEnd_[gb]);
      if (first >= end) continue;
      addBlock(u, plain_.data() + gb * kTile * kGroup, first, end, matrix_.data() + ga * kGroup * stride + gb * kGroup,
               stride);
    }
  }
}

bool NormalEquations::store(std::span<float> packed, std::span<float> rhs) const {
  const std::size_t stride = groups_ * kGroup;
  bool finite = true;
  for (std::size_t i = 0; i < variables_; ++i) {
    rhs[i] = static_cast<float>(rhs_[i]);
    finite = finite && std::isfinite(rhs[i]);
    for (std::size_t j = i; j < variables_; ++j) {
      const auto e = static_cast<float>(matrix_[i * stride + j]);
      packed[packedIndex(variables_, i, j)] = e;
      finite = finite && std::isfinite(e);
    }
  }
  return finite;
}

}  // namespace varn::morvite
