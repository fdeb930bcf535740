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

// m[4 k + j] += sum over the points t of u[t][k] * v[t][j], point after point, k and j from 0 to 3;
// u holds each of its values twice, ready as a pair. The sixteen sums stay in registers (eight pairs)
// while the points run.
void addBlock(const double* u, const double* v, std::size_t first, std::size_t end, double* m) {
  Pair a00 = loadPair(m), a01 = loadPair(m + 2);
  Pair a10 = loadPair(m + 4), a11 = loadPair(m + 6);
  Pair a20 = loadPair(m + 8), a21 = loadPair(m + 10);
  Pair a30 = loadPair(m + 12), a31 = loadPair(m + 14);
  for (std::size_t t = first; t < end; ++t) {
    const double* ut = u + t * 2 * kGroup;
    const Pair v0 = loadPair(v + t * kGroup);
    const Pair v1 = loadPair(v + t * kGroup + 2);
    const Pair u0 = loadPair(ut);
    const Pair u1 = loadPair(ut + 2);
    const Pair u2 = loadPair(ut + 4);
    const Pair u3 = loadPair(ut + 6);
    a00 += u0 * v0;
    a01 += u0 * v1;
    a10 += u1 * v0;
    a11 += u1 * v1;
    a20 += u2 * v0;
    a21 += u2 * v1;
    a30 += u3 * v0;
    a31 += u3 * v1;
  }
  storePair(m, a00);
  storePair(m + 2, a01);
  storePair(m + 4, a10);
  storePair(m + 6, a11);
  storePair(m + 8, a20);
  storePair(m + 10, a21);
  storePair(m + 12, a30);
  storePair(m + 14, a31);
}

}  // namespace

NormalEquations::NormalEquations(std::size_t variables)
    : variables_(variables),
      groups_((variables + kGroup - 1) / kGroup),
      matrix_(packedSize(groups_) * kGroup * kGroup),
      rhs_(variables),
      weighted_(groups_ * kTile * 2 * kGroup),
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
      double* u = weighted_.data() + (g * kTile + t) * 2 * kGroup;
      double* v = plain_.data() + (g * kTile + t) * kGroup;
      bool anyWeighted = false;
      bool anyPlain = false;
      for (std::size_t k = 0; k < kGroup; ++k) {
        const std::size_t a = g * kGroup + k;
        const float d = a < variables_ ? row[a] : 0.0F;
        const float wd = wt * d;
        u[2 * k] = wd;
        u[2 * k + 1] = wd;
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
  for (std::size_t ga = 0; ga < groups_; ++ga) {
    if (weightedFirst_[ga] >= weightedEnd_[ga]) continue;
    const double* u = weighted_.data() + ga * kTile * 2 * kGroup;
    for (std::size_t gb = ga; gb < groups_; ++gb) {
      const std::size_t first = std::max(weightedFirst_[ga], plainFirst_[gb]);
      const std::size_t end = std::min(weightedEnd_[ga], plainEnd_[gb]);
      if (first >= end) continue;
      addBlock(u, plain_.data() + gb * kTile * kGroup, first, end, block(ga, gb));
    }
  }
}

double* NormalEquations::block(std::size_t ga, std::size_t gb) {
  return matrix_.data() + packedIndex(groups_, ga, gb) * kGroup * kGroup;
}

const double* NormalEquations::block(std::size_t ga, std::size_t gb) const {
  return matrix_.data() + packedIndex(groups_, ga, gb) * kGroup * kGroup;
}

bool NormalEquations::store(std::span<float> packed, std::span<float> rhs) const {
  bool finite = true;
  for (std::size_t i = 0; i < variables_; ++i) {
    rhs[i] = static_cast<float>(rhs_[i]);
    finite = finite && std::isfinite(rhs[i]);
    for (std::size_t j = i; j < variables_; ++j) {
      const auto e = static_cast<float>(block(i / kGroup, j / kGroup)[(i % kGroup) * kGroup + j % kGroup]);
      packed[packedIndex(variables_, i, j)] = e;
      finite = finite && std::isfinite(e);
    }
  }
  return finite;
}

}  // namespace varn::morvite
