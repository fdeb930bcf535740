// The normal equations of a least-squares cycle, summed over tiles of points in double precision.
//
// Each product is formed as the refinement states it, weight times the first derivative in 32 bits,
// then times the second derivative exactly in double; every element is summed point after point.
// Entries of exactly zero are skipped, which leaves every sum as it would be without the skip.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace varn::morvite {

class NormalEquations {
 public:
  // Tiles of up to kTilePoints points.
  static constexpr std::size_t kTilePoints = 64;

  explicit NormalEquations(std::size_t variables);

  // Adds the points of one tile: dvar holds one row of derivatives per point, w the weights and diff
  // the observed minus calculated values.
  void addTile(std::span<const float> dvar, std::span<const float> w, std::span<const float> diff);

  // The matrix as a packed upper triangle and the right-hand side, rounded to 32 bits. False when a
  // sum is not finite.
  bool store(std::span<float> packed, std::span<float> rhs) const;

 private:
  std::size_t variables_;
  std::size_t groups_;              // of four variables, the last one padded with zeros
  // The 4 x 4 blocks of the upper triangle of groups, each by rows, the blocks in packed order.
  double* block(std::size_t ga, std::size_t gb);
  const double* block(std::size_t ga, std::size_t gb) const;

  std::vector<double> matrix_;
  std::vector<double> rhs_;
  std::vector<double> weighted_;    // the tile by groups: [group][point][4][2], weight times derivative, twice
  std::vector<double> plain_;       // the same, the derivatives alone
  std::vector<std::size_t> weightedFirst_, weightedEnd_, plainFirst_, plainEnd_;  // nonzero points per group
};

}  // namespace varn::morvite
