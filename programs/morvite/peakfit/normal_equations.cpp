// The normal-equation sums: each tile of points is laid out by groups of four variables, four values
// per point, and the upper triangle of groups is updated a row group at a time, three column groups
// per kernel call. Groups without a non-zero entry in the tile are left out, so a peak that is zero
// over the whole tile costs nothing there.
#include "peakfit/normal_equations.h"

#include <algorithm>
#include <cmath>

#include "peakfit/least_squares.h"

namespace varn::morvite {

namespace {

constexpr std::size_t kGroup = kGroupVariables;
constexpr std::size_t kTile = NormalEquations::kTilePoints;

bool anyNonZero(const double* values) {
  return values[0] != 0.0 || values[1] != 0.0 || values[2] != 0.0 || values[3] != 0.0;
}

}  // namespace

// From the first to the last point of a group's values (four per point) that is not all zeros.
NormalEquations::Stretch NormalEquations::nonZeroStretch(const double* values, std::size_t points) {
  std::size_t first = 0;
  while (first < points && !anyNonZero(values + kGroup * first)) ++first;
  std::size_t end = points;
  while (end > first && !anyNonZero(values + kGroup * (end - 1))) --end;
  return {first, end};
}

NormalEquations::NormalEquations(std::size_t variables, KernelChoice kernel)
    : variables_(variables),
      groups_((variables + kGroup - 1) / kGroup),
      kernel_(blockUpdateKernel(kernel)),
      matrix_(packedSize(groups_) * kGroup * kGroup),
      rhs_(groups_ * kGroup),
      weighted_(groups_ * kTile * kGroup),
      plain_(groups_ * kTile * kGroup),
      weightedStretch_(groups_),
      plainStretch_(groups_) {
  rowGroups_.reserve(groups_);
  columnGroups_.reserve(groups_);
}

void NormalEquations::addTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff) {
  packTile(dvar, w, diff);
  updateTriangle();
}

// Lays out the tile by groups, adds its right-hand side and finds each group's non-zero stretch.
void NormalEquations::packTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff) {
  const std::size_t points = w.size();
  for (std::size_t t = 0; t < points; ++t) residual_[t] = static_cast<double>(w[t] * diff[t]);
  rowGroups_.clear();
  columnGroups_.clear();
  for (std::size_t g = 0; g < groups_; ++g) {
    double* u = weighted_.data() + g * kTile * kGroup;
    double* v = plain_.data() + g * kTile * kGroup;
    for (std::size_t k = 0; k < kGroup; ++k) {
      const std::size_t a = g * kGroup + k;
      if (a >= variables_) {
        for (std::size_t t = 0; t < points; ++t) u[kGroup * t + k] = v[kGroup * t + k] = 0.0;
        continue;
      }
      const float* column = dvar.data() + a * points;
      for (std::size_t t = 0; t < points; ++t) {
        u[kGroup * t + k] = w[t] * column[t];
        v[kGroup * t + k] = column[t];
      }
    }
    // Four sums side by side, each point after point.
    std::array<double, kGroup> rhs;
    std::copy_n(rhs_.begin() + static_cast<std::ptrdiff_t>(g * kGroup), kGroup, rhs.begin());
    for (std::size_t t = 0; t < points; ++t) {
      for (std::size_t k = 0; k < kGroup; ++k) rhs[k] += residual_[t] * v[kGroup * t + k];
    }
    std::copy(rhs.begin(), rhs.end(), rhs_.begin() + static_cast<std::ptrdiff_t>(g * kGroup));
    weightedStretch_[g] = nonZeroStretch(u, points);
    plainStretch_[g] = nonZeroStretch(v, points);
    if (weightedStretch_[g].first < weightedStretch_[g].end) rowGroups_.push_back(g);
    if (plainStretch_[g].first < plainStretch_[g].end) columnGroups_.push_back(g);
  }
}

// Each row group ga against the column groups gb >= ga, three at a time (its row of blocks lies in
// one stretch of the matrix), over the points where the row group and at least one of them are
// non-zero; elsewhere in that stretch the products are exact zeros, which change no sum.
void NormalEquations::updateTriangle() {
  BlockUpdate update;
  for (const std::size_t ga : rowGroups_) {
    const Stretch rows = weightedStretch_[ga];
    update.rows = weighted_.data() + ga * kTile * kGroup;
    auto next = std::lower_bound(columnGroups_.begin(), columnGroups_.end(), ga);
    while (next != columnGroups_.end()) {
      update.groups = std::min<std::size_t>(kPanelGroups, static_cast<std::size_t>(columnGroups_.end() - next));
      Stretch columns{kTile, 0};
      for (std::size_t c = 0; c < update.groups; ++c, ++next) {
        const std::size_t gb = *next;
        update.columns[c] = plain_.data() + gb * kTile * kGroup;
        update.sums[c] = block(ga, gb);
        columns.first = std::min(columns.first, plainStretch_[gb].first);
        columns.end = std::max(columns.end, plainStretch_[gb].end);
      }
      update.first = std::max(rows.first, columns.first);
      update.end = std::min(rows.end, columns.end);
      if (update.first < update.end) kernel_(update);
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
