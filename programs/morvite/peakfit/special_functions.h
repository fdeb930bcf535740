// The complementary error function and exp(A + B^2) erfc(B), as the time-of-flight profiles need them.
//
// Templates on the real type: the program uses float; a double instantiation lets tests check the
// arithmetic tightly.
#pragma once

namespace varn::morvite {

// erfc(x) by Cody's rational Chebyshev approximations: erf on |x| < 0.477, erfc on [0.477, 4] and
// (4, 6.375); 0 beyond 6.375 (2 for x at or below -6.375).
template <typename Real>
Real ERFCF(Real x);

// F = exp(a + b^2) erfc(b); d receives dF/db at fixed a. asymptotic = 1 forces the asymptotic form,
// which is also taken for b >= 6. Exponentials at or below -75 are taken as 0.
template <typename Real>
Real EXERFC(Real a, Real b, int asymptotic, Real& d);

}  // namespace varn::morvite
