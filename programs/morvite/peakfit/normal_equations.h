// The normal equations of a least-squares cycle, summed over tiles of points in double precision.
//
// Each product is formed as the refinement states it, weight times the first derivative in 32 bits,
// then times the second derivative exactly in double; every element is summed point after point.
// Entries of exactly zero are skipped, which leaves every sum as it would be without the skip.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "peakfit/block_update.h"
#include "peakfit/group_packing.h"
#include "peakfit/kernel_choice.h"

namespace varn::morvite {

class NormalEquations {
 public:
  // Tiles of up to kTilePoints points.
  static constexpr std::size_t kTilePoints = 128;

  explicit NormalEquations(std::size_t variables, KernelChoice kernel = KernelChoice::Fastest);

  // Adds the points of one tile: dvar holds the derivatives variable by variable (variable a at point t
  // is dvar[a × points + t]), w the weights and diff the observed minus calculated values. False when a
  // derivative is not finite: the sums are then of no use.
  bool addTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff);

  // The matrix as a packed upper triangle and the right-hand side, rounded to 32 bits. False when a
  // sum is not finite.
  bool store(std::span<float> packed, std::span<float> rhs) const;

 private:
  // The points of one group of eight variables in the tile that have a non-zero value: [first, end),
  // empty when first >= end.
  struct Stretch {
    std::size_t first = 0;
    std::size_t end = 0;
  };

  static Stretch nonZeroStretch(const double* values, std::size_t points);
  bool packTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff);
  void updateTriangle();
  // The 8 x 8 block of sums of groups ga <= gb, by rows.
  double* block(std::size_t ga, std::size_t gb);
  const double* block(std::size_t ga, std::size_t gb) const;

  std::size_t variables_;
  std::size_t groups_;  // of eight variables, the last one padded with zeros
  BlockUpdateKernel kernel_;
  GroupPackingKernel packing_;
  std::vector<double> matrix_;                  // the blocks of the upper triangle of groups, in packed order
  std::vector<double> rhs_;                     // padded to whole groups
  std::array<double, kTilePoints> residual_{};  // weight times difference, per point of the tile
  std::vector<double> weighted_;                // the tile by groups, [group][point][8]: weight times derivative
  std::vector<double> plain_;                   // the same, the derivatives alone
  std::vector<Stretch> weightedStretch_, plainStretch_;  // per group
  std::vector<std::size_t> rowGroups_, columnGroups_;    // groups with a non-zero entry, ascending
};

}  // namespace varn::morvite
