#!/usr/bin/env python3
"""Writes profile_oracle.h: reference values of the special functions and of the time-of-flight
profiles, the latter by numerical convolution of the pulse shapes with a Gaussian or a Lorentzian
(mpmath quadrature), so the table does not share any formula with the code under test beyond the
definitions of the shapes themselves. Run from this directory: python3 generate_profile_oracle.py"""
import mpmath as mp

mp.mp.dps = 30
FWHM = mp.mpf('2.35482')
C = [1, mp.mpf('2.69269'), mp.mpf('2.42843'), mp.mpf('4.47163'), mp.mpf('0.07842'), 1]


def pv_width(fg, gam):
    s = sum(C[k] * fg ** (5 - k) * gam ** k for k in range(6))
    fw = s ** mp.mpf('0.2')
    q = gam / fw
    eta = mp.mpf('1.36603') * q - mp.mpf('0.47719') * q ** 2 + mp.mpf('0.11116') * q ** 3
    return fw, eta


def gauss(x, v):
    return mp.exp(-x * x / (2 * v)) / mp.sqrt(2 * mp.pi * v)


def lorentz(x, w):
    return (2 * w / mp.pi) / (w * w + 4 * x * x)


def pair(tau, a, b):
    """Back-to-back exponentials of unit area: rise a before 0, decay b after."""
    n = a * b / (a + b)
    return n * mp.exp(a * tau) if tau < 0 else n * mp.exp(-b * tau)


def pulse(tau, a, b, r):
    """The moderator pulse of unit area, built from its definition (second difference of rates)."""
    if tau < 0:
        return mp.mpf(0)
    k2 = mp.mpf('0.0025')
    am, ap = mp.mpf('0.95') * a, mp.mpf('1.05') * a
    d = (a - b) * (am - b) * (ap - b)
    k1 = (1 - k2) * a / (4 * k2)
    kk2 = 2 * k2 * b * a * a / d
    k3 = r * kk2
    k4 = r * ap / (ap - b) - 1
    k5 = r * am / (am - b) - 1
    k6 = 2 * (r * a / (a - b) - 1)
    return 2 * k1 * (k3 * mp.exp(-b * tau) + k6 * mp.exp(-a * tau) - k4 * mp.exp(-ap * tau) - k5 * mp.exp(-am * tau))


def convolve(shape, kernel, t):
    pts = sorted({mp.mpf(0), mp.mpf(t)})
    return mp.quad(lambda tau: shape(tau) * kernel(t - tau), [-mp.inf] + pts + [mp.inf])


def egaprf(t, a, b, sig):
    return convolve(lambda tau: pair(tau, a, b), lambda x: gauss(x, sig), t)


def pseudo_voigt_of(shape, t, sig, gam):
    fw, eta = pv_width(FWHM * mp.sqrt(sig), gam)
    v = (fw / FWHM) ** 2
    g = convolve(shape, lambda x: gauss(x, v), t)
    lo = convolve(shape, lambda x: lorentz(x, fw), t)
    return eta * lo + (1 - eta) * g


def epvprf(t, a, b, sig, gam):
    return pseudo_voigt_of(lambda tau: pair(tau, a, b), t, sig, gam)


def mpvprf(a, b, r, sig, gam, t):
    return pseudo_voigt_of(lambda tau: pulse(tau, a, b, r), t, sig, gam)


def psvprf(x, sig, gam):
    fw, eta = pv_width(FWHM * mp.sqrt(sig), gam)
    return eta * lorentz(x, fw) + (1 - eta) * gauss(x, (fw / FWHM) ** 2)


def num(x):
    return mp.nstr(x, 17)


def row(*values):
    return '    {' + ', '.join(num(mp.mpf(v)) for v in values) + '},'


out = []
out.append('// Reference values from mpmath (tests/morvite/peakfit/oracle/generate_profile_oracle.py); generated, do not edit.')
out.append('#pragma once\n\n#include <array>\n\nnamespace varn::morvite::oracle {\n')

erfc_x = ['0', '1e-12', '0.2', '0.476', '0.478', '1', '2.5', '3.99', '4.01', '5', '6.3', '-0.3', '-1.7', '-4.5', '-6.3']
out.append('// x, erfc(x)')
out.append(f'inline constexpr std::array<std::array<double, 2>, {len(erfc_x)}> kErfc{{{{')
for x in erfc_x:
    out.append(row(x, mp.erfc(mp.mpf(x))))
out.append('}};\n')

ex = [('-3', '0.3'), ('0', '2'), ('-10', '5.99'), ('1', '-2'), ('-50', '-6.375'), ('-2', '-7'), ('0', '0')]
out.append('// A, B, exp(A + B^2) erfc(B) (the rational and exponential forms)')
out.append(f'inline constexpr std::array<std::array<double, 3>, {len(ex)}> kScaledErfc{{{{')
for a, b in ex:
    a, b = mp.mpf(a), mp.mpf(b)
    out.append(row(a, b, mp.exp(a + b * b) * mp.erfc(b)))
out.append('}};\n')

zs = [('0.5', '0.5'), ('-2', '1'), ('3', '-2'), ('-6', '0.5'), ('-20', '1'), ('5', '2'), ('0.2', '8'),
      ('-8', '6'), ('40', '3'), ('-40', '1')]
out.append('// Re z, Im z, Re and Im of exp(z) E1(z)')
out.append(f'inline constexpr std::array<std::array<double, 4>, {len(zs)}> kScaledE1{{{{')
for x, y in zs:
    z = mp.mpc(mp.mpf(x), mp.mpf(y))
    w = mp.exp(z) * mp.e1(z)
    out.append(row(x, y, w.real, w.imag))
out.append('}};\n')

psv = [('0', '4', '0'), ('1.5', '4', '2'), ('-3', '0.5', '5'), ('12', '9', '3'), ('0.3', '0.01', '0.2')]
out.append('// offset, sig, gam, pseudo-Voigt value')
out.append(f'inline constexpr std::array<std::array<double, 4>, {len(psv)}> kPseudoVoigt{{{{')
for x, s, g in psv:
    out.append(row(x, s, g, psvprf(mp.mpf(x), mp.mpf(s), mp.mpf(g))))
out.append('}};\n')

ega = [('30', '0.1', '0.1', '9'), ('-30', '0.1', '0.1', '9'), ('0', '0.3', '0.05', '25'), ('-12', '0.3', '0.05', '25'),
       ('40', '0.3', '0.05', '25'), ('5', '0.2', '0.02', '100')]
out.append('// t, alp, bet, sig, exponential pair convolved with a Gaussian')
out.append(f'inline constexpr std::array<std::array<double, 5>, {len(ega)}> kExponentialGaussian{{{{')
for t, a, b, s in ega:
    out.append(row(t, a, b, s, egaprf(*map(mp.mpf, (t, a, b, s)))))
out.append('}};\n')

epv = [('30', '0.1', '0.1', '9', '6'), ('-30', '0.1', '0.1', '9', '6'), ('0', '0.3', '0.05', '25', '4'),
       ('-10', '0.3', '0.05', '25', '4'), ('60', '0.3', '0.05', '25', '4'), ('3', '0.5', '0.08', '2', '15')]
out.append('// t, alp, bet, sig, gam, exponential pair convolved with a pseudo-Voigt')
out.append(f'inline constexpr std::array<std::array<double, 6>, {len(epv)}> kExponentialPseudoVoigt{{{{')
for t, a, b, s, g in epv:
    out.append(row(t, a, b, s, g, epvprf(*map(mp.mpf, (t, a, b, s, g)))))
out.append('}};\n')

mpv = [('0.2', '0.03', '0.5', '25', '3', '10'), ('0.2', '0.03', '0.5', '25', '3', '-8'),
       ('0.2', '0.03', '0.5', '25', '3', '60'), ('0.5', '0.05', '0', '9', '1', '5'),
       ('0.1', '0.02', '0.9', '100', '8', '30')]
out.append('// alp, bet, rat, sig, gam, t, moderator pulse convolved with a pseudo-Voigt')
out.append(f'inline constexpr std::array<std::array<double, 7>, {len(mpv)}> kPulsePseudoVoigt{{{{')
for a, b, r, s, g, t in mpv:
    out.append(row(a, b, r, s, g, t, mpvprf(*map(mp.mpf, (a, b, r, s, g, t)))))
out.append('}};\n')

out.append('}  // namespace varn::morvite::oracle')
open('../profile_oracle.h', 'w').write('\n'.join(out) + '\n')
