// The normal-equation sums: each tile of points is laid out by groups of eight variables, eight values
// per point, and the upper triangle of groups is updated by panels of three column groups. Groups
// without a non-zero entry in the tile are left out, so a peak that is zero over the whole tile costs
// nothing there.
#include "peakfit/normal_equations.h"

#include <algorithm>
#include <cmath>

#include "peakfit/least_squares.h"

namespace varn::morvite {

namespace {

constexpr std::size_t kGroup = kGroupVariables;
constexpr std::size_t kTile = NormalEquations::kTilePoints;

bool anyNonZero(const double* values) {
  return std::any_of(values, values + kGroup, [](double v) { return v != 0.0; });
}

}  // namespace

// From the first to the last point of a group's values (eight per point) that is not all zeros.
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
      packing_(groupPackingKernel(kernel)),
      matrix_(packedSize(groups_) * kGroup * kGroup),
      rhs_(groups_ * kGroup),
      weighted_(groups_ * kTile * kGroup),
      plain_(groups_ * kTile * kGroup),
      weightedStretch_(groups_),
      plainStretch_(groups_) {
  rowGroups_.reserve(groups_);
  columnGroups_.reserve(groups_);
}

bool NormalEquations::addTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff) {
  if (!packTile(dvar, w, diff)) return false;
  updateTriangle();
  return true;
}

// Lays out the tile by groups, adds its right-hand side and finds each group's non-zero stretches;
// false when a derivative is not finite.
bool NormalEquations::packTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff) {
  static constexpr std::array<float, kTile> kZeros{};
  const std::size_t points = w.size();
  for (std::size_t t = 0; t < points; ++t) residual_[t] = static_cast<double>(w[t] * diff[t]);
  rowGroups_.clear();
  columnGroups_.clear();
  bool finite = true;
  for (std::size_t g = 0; g < groups_; ++g) {
    GroupPacking group{{},
                       w.data(),
                       residual_.data(),
                       points,
                       weighted_.data() + g * kTile * kGroup,
                       plain_.data() + g * kTile * kGroup,
                       rhs_.data() + g * kGroup};
    for (std::size_t k = 0; k < kGroup; ++k) {
      const std::size_t a = g * kGroup + k;
      group.columns[k] = a < variables_ ? dvar.data() + a * points : kZeros.data();
    }
    finite = packing_(group) && finite;
    weightedStretch_[g] = nonZeroStretch(group.weighted, points);
    plainStretch_[g] = nonZeroStretch(group.plain, points);
    if (weightedStretch_[g].first < weightedStretch_[g].end) rowGroups_.push_back(g);
    if (plainStretch_[g].first < plainStretch_[g].end) columnGroups_.push_back(g);
  }
  return finite;
}

// The column groups three at a time, each such panel against every row group ga up to its last group
// (the panel's groups gb >= ga), over the points where the row group and at least one of those column
// groups are non-zero; elsewhere the products are exact zeros, which change no sum. A panel stays in
// the first-level cache while the row groups pass it.
void NormalEquations::updateTriangle() {
  BlockUpdate update;
  for (std::size_t panel = 0; panel < columnGroups_.size(); panel += kPanelGroups) {
    const std::size_t panelEnd = std::min(panel + kPanelGroups, columnGroups_.size());
    for (const std::size_t ga : rowGroups_) {
      if (ga > columnGroups_[panelEnd - 1]) break;
      const Stretch rows = weightedStretch_[ga];
      update.rows = weighted_.data() + ga * kTile * kGroup;
      update.groups = 0;
      Stretch columns{kTile, 0};
      for (std::size_t c = panel; c < panelEnd; ++c) {
        const std::size_t gb = columnGroups_[c];
        if (gb < ga) continue;
        update.columns[update.groups] = plain_.data() + gb * kTile * kGroup;
        update.sums[update.groups] = block(ga, gb);
        ++update.groups;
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
