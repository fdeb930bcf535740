// The result of a profile function: the normalised value and its derivatives.
#pragma once

#include <array>
#include <cstddef>

namespace varn::morvite {

// deriv[0] is by the peak position (by the offset where a routine says so), then one derivative per
// shape parameter in the routine's argument order. A default-constructed result is the zero profile
// that parameters without a meaning (a variance of 0, a rate of 0, ...) give.
template <typename Real, std::size_t Shapes>
struct ProfileValue {
  Real value = 0;
  std::array<Real, Shapes + 1> deriv{};
};

}  // namespace varn::morvite
