// IDXSRT: index quicksort, the larger part waiting on a stack so that the stack stays shallow.
#include <tuple>
#include <utility>
#include <vector>

#include "error_analysis.h"

namespace varn::keldran {

void IDXSRT(int32_t N, std::span<const float> A, std::span<int32_t> order) {
  for (int32_t i = 0; i < N; ++i) order[static_cast<std::size_t>(i)] = i;
  auto idx = [&](int32_t i) -> int32_t& { return order[static_cast<std::size_t>(i)]; };
  auto a = [&](int32_t i) { return A[static_cast<std::size_t>(idx(i))]; };
  std::vector<std::pair<int32_t, int32_t>> pending;
  int32_t L = 0, R = N - 1;
  while (true) {
    while (R - L >= 2) {
      const int32_t M = (L + R) / 2;
      const int32_t P = idx(M);
      const float V = A[static_cast<std::size_t>(P)];
      idx(M) = idx(L);
      // Both scans stop at values equal to the pivot, so that ties are split between the two
      // parts: a run of equal residuals would otherwise make the sort quadratic.
      int32_t I = L + 1, J = R;
      while (true) {
        while (I <= J && a(I) < V) ++I;
        while (J >= I && a(J) > V) --J;
        if (I >= J) break;
        std::swap(idx(I), idx(J));
        ++I;
        --J;
      }
      idx(L) = idx(J);
      idx(J) = P;
      if (J - L > R - J) {
        pending.emplace_back(L, J - 1);
        L = J + 1;
      } else {
        pending.emplace_back(J + 1, R);
        R = J - 1;
      }
    }
    if (R - L == 1 && a(L) > a(R)) std::swap(idx(L), idx(R));
    if (pending.empty()) return;
    std::tie(L, R) = pending.back();
    pending.pop_back();
  }
}

}  // namespace varn::keldran
