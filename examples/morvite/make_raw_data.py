#!/usr/bin/env python3
"""Writes MORVITE's example data: a time-of-flight raw file of three banks, a constant-wavelength
X-ray scan, and the instrument parameter file of each. Deterministic: the same files every run.

Usage: make_raw_data.py [output directory]   (default: this script's directory)
"""
import math
import os
import random
import sys

CUBIC_A = 5.4310  # silicon, angstrom


def records_file(path, records):
    """80-character records, each followed by CR LF: the file as MORVITE reads it without conversion."""
    with open(path, "wb") as out:
        for text in records:
            if len(text) > 80:
                raise ValueError("record longer than 80 characters: " + text)
            out.write(text.ljust(80).encode("ascii") + b"\r\n")


def reflections(dmin, dmax):
    """d-spacings and multiplicity-like weights of the diamond-lattice reflections in the range."""
    found = {}
    top = int(CUBIC_A / dmin) + 1
    for h in range(top + 1):
        for k in range(h + 1):
            for l in range(k + 1):
                if (h, k, l) == (0, 0, 0):
                    continue
                odd = h % 2 == 1 and k % 2 == 1 and l % 2 == 1
                even = h % 2 == 0 and k % 2 == 0 and l % 2 == 0 and (h + k + l) % 4 == 0
                if not (odd or even):
                    continue
                d = CUBIC_A / math.sqrt(h * h + k * k + l * l)
                if dmin <= d <= dmax:
                    found[round(d, 6)] = found.get(round(d, 6), 0.0) + 1.0 / (h * h + k * k + l * l) ** 0.5
    return sorted(found.items())


def poisson(rng, mean):
    if mean < 30.0:
        limit, k, p = math.exp(-mean), 0, 1.0
        while True:
            p *= rng.random()
            if p <= limit:
                return k
            k += 1
    return max(0, int(round(rng.gauss(mean, math.sqrt(mean)))))


def spectrum(ms):
    """The incident spectrum of the instrument file (type 2): flat part, Maxwellian, one series term."""
    return 0.1 + 3000.0 * math.exp(-22.5 / ms ** 2) / ms ** 5 + 0.5 * math.exp(-0.01 * ms ** 2)


def tof_bank(rng, difc, difa, zero, first, step, count, profile):
    """Counts of one bank: the spectrum times (a flat background + the peaks), each peak the type-1 profile
    of the bank's profile set at its d-spacing, so that the counts divided by the spectrum, what the peak
    fit refines, hold exactly the profile it models."""
    d_low = (first - zero) / difc * 0.95
    d_high = (first + step * count - zero) / difc * 1.05
    peaks = []
    for d, w in reflections(d_low, d_high):
        centre = difc * d + difa * d * d + zero
        alp, bet, sig = tof_peak_shape(profile, d)
        # Intensity of a Gaussian peak of height 4000 w d^4 and the same sigma.
        area = 4000.0 * w * d ** 4 * math.sqrt(2 * math.pi * sig)
        # Past these offsets both exponential tails have fallen below exp(-21), some 1E-9.
        reach = (-12 * math.sqrt(sig) - 21 / alp, 12 * math.sqrt(sig) + 21 / bet)
        peaks.append((centre, area, alp, bet, sig, reach))
    counts = []
    for i in range(count):
        t = first + step * i
        y = 20.0
        for centre, area, alp, bet, sig, (low, high) in peaks:
            if low < t - centre < high:
                y += area * exponential_pair_gaussian(t - centre, alp, bet, sig)
        counts.append(poisson(rng, y * spectrum(t / 1000.0)))
    return counts


def tof_peak_shape(profile, d):
    """alp, bet (1/microsecond) and sig (microsecond^2) of a type-1 peak at d-spacing d, as MORVITE's peak
    fit derives them from the profile set."""
    alp0, alp1, bet0, bet1, sig0, sig1, sig2 = profile[:7]
    return alp0 + alp1 / d, bet0 + bet1 / d ** 4, sig0 + sig1 * d ** 2 + sig2 * d ** 4


def exponential_pair_gaussian(t, alp, bet, sig):
    """The type-1 profile at offset t (microseconds) from the peak position: a rising exponential (alp)
    below and a decaying one (bet) above, convolved with a Gaussian of variance sig; its area is 1."""
    s2 = math.sqrt(2 * sig)
    u = -t * t / (2 * sig)
    total = 0.0
    for x in (alp * sig + t, bet * sig - t):
        y = x / s2
        # u + y^2 is alp^2 sig / 2 + alp t (bet^2 sig / 2 - bet t): it must keep exp() finite; where erfc(y)
        # underflows the term is 0.
        exponent = u + y * y
        if exponent > 700:
            raise ValueError("profile exponent %g out of range at offset %g" % (exponent, t))
        total += math.exp(exponent) * math.erfc(y)
    return 0.5 * alp * bet / (alp + bet) * total


def std_records(counts, counters=1):
    """Layout STD: ten (counter count I2, counts F6.0) pairs per record."""
    out = []
    for j in range(0, len(counts), 10):
        out.append("".join("%2d%6d" % (counters, c) for c in counts[j:j + 10]))
    return out


def esd_records(counts):
    """Layout ESD: five (counts, esd) pairs per record, each F8.0."""
    out = []
    for j in range(0, len(counts), 5):
        out.append("".join("%8d%8.2f" % (c, math.sqrt(max(c, 1))) for c in counts[j:j + 5]))
    return out


def fxye_records(positions, counts):
    """Layout FXYE: one free-format point per record."""
    return ["%.3f %d %.2f" % (x, c, math.sqrt(max(c, 1))) for x, c in zip(positions, counts)]


def instrument_record(key, value):
    return key.ljust(12) + value


# Profile set of each time-of-flight bank, type 1: the banks' peaks are made with it and MORVITE's peak
# fit reads it, so the two agree. alp = alp-0 + alp-1/d and bet = bet-0 + bet-1/d^4 (1/microsecond): a
# rise of a few microseconds and a decay of some 30 microseconds, both faster at short d-spacings;
# sig = sig-0 + sig-1 d^2 + sig-2 d^4 (microsecond^2): a resolution (sigma over time of flight) near 0.0015
# in backscattering and 0.003 in the other banks, sig-0 keeping even the sharpest peak some four channels
# wide at half height. alp-1 sqrt(sig) stays small enough for exp() in exponential_pair_gaussian. The last
# five coefficients are 0.
TOF_PROFILES = {
    # bank: alp-0, alp-1, bet-0, bet-1, sig-0, sig-1, sig-2, then five unused
    1: [0.0, 0.5, 0.03, 0.004, 36.0, 123.0, 0.0] + [0.0] * 5,
    2: [0.0, 0.6, 0.03, 0.008, 56.25, 247.0, 0.0] + [0.0] * 5,
    3: [0.0, 0.5, 0.03, 0.02, 81.0, 31.0, 0.0] + [0.0] * 5,
}


def tof_files(directory, rng):
    banks = [
        # number, name, 2-theta, DIFC, DIFA, ZERO, first, step, points, layout
        (1, "Backscatter", 150.0, 7400.0, -2.5, 4.0, 2000.0, 4.0, 4500, "STD"),
        (2, "Ninety deg", 90.0, 5240.0, -1.2, 2.0, 1500.0, 5.0, 3000, "ESD"),
        (3, "Low angle", 30.0, 1850.0, 0.5, -3.0, 1000.0, 6.0, 1500, "FXYE"),
    ]
    raw = ["Silicon standard, time of flight (example)",
           "Instrument parameter      SILTOF.PRM"]
    instrument = [instrument_record("INS   HTYPE ", "  PNT"),
                  instrument_record("INS   BANK  ", "%5d" % len(banks))]
    for number, name, tth, difc, difa, zero, first, step, points, layout in banks:
        profile = TOF_PROFILES[number]
        counts = tof_bank(rng, difc, difa, zero, first, step, points, profile)
        raw.append("# bank %d: %s" % (number, name))
        if layout == "STD":
            data = std_records(counts)
            header = "BANK %d %d %d CONS %.1f %.1f 0 0 STD" % (number, points, len(data), first, step)
        elif layout == "ESD":
            data = esd_records(counts)
            header = "BANK %d %d %d CONS %.1f %.1f 0 0 ESD" % (number, points, len(data), first, step)
        else:
            data = fxye_records([first + step * i for i in range(points)], counts)
            header = "BANK %d %d %d CONS %.1f %.1f 0 0 FXYE" % (number, points, len(data), first, step)
        raw.append(header)
        raw.extend(data)
        key = "INS%3d" % number
        instrument += [
            instrument_record(key + " ICONS", "%10.2f%10.3f%10.3f" % (difc, difa, zero)),
            instrument_record(key + "BNKPAR", "%10.4f%10.3f" % (1.5, tth)),
            instrument_record(key + "BNKNAM", " " + name),
            instrument_record(key + "I ITYP", "%5d%10.3f%10.3f" % (2, first / 1000.0 - 0.1, 25.0)),
            instrument_record(key + "ICOFF1", "%15.6E%15.6E%15.6E%15.6E" % (0.1, 3000.0, 22.5, 0.5)),
            instrument_record(key + "ICOFF2", "%15.6E%15.6E%15.6E%15.6E" % (0.01, 0, 0, 0)),
            instrument_record(key + "ICOFF3", "%15.6E%15.6E%15.6E%15.6E" % (0, 0, 0, 0)),
        ]
        instrument += profile_records(key + "PRCF1", 1, profile)
    records_file(os.path.join(directory, "SILTOF.RAW"), raw)
    records_file(os.path.join(directory, "SILTOF.PRM"), instrument + [instrument_record("ZZZZZZZZZZZZ", "  Last record")])


# Zero point of the X-ray scan in centidegrees: a reflection at 2-theta is seen at 2-theta + zero, which
# MORVITE subtracts again.
XRAY_ZERO = -1.5


def xray_scan(rng, first, step, points):
    """A Cu K-alpha scan in centidegrees: both lines of each reflection, shifted by the zero point, on a
    falling background."""
    lines = [(1.540593, 1.0), (1.544427, 0.5)]
    peaks = []
    last = (first + step * points) / 200.0 + 1.0  # degrees of theta
    for d, weight in reflections(lines[1][0] / 2 / math.sin(math.radians(last)), 10.0):
        for wave, share in lines:
            s = wave / (2 * d)
            if s < 1:
                peaks.append((2 * math.degrees(math.asin(s)) + XRAY_ZERO / 100.0, 3000.0 * weight * share))
    counts = []
    for i in range(points):
        tth = (first + step * i) / 100.0
        y = 40.0 + 300.0 / tth
        for centre, height in peaks:
            fwhm = 0.06 + 0.0004 * centre
            u = (tth - centre) / fwhm
            if abs(u) < 15:
                y += height * (0.6 / (1 + 4 * u * u) + 0.4 * math.exp(-2.7726 * u * u))
        counts.append(poisson(rng, y))
    return counts


# Profile set of the scan for MORVITE's peak fit, type 2 (pseudo-Voigt): GU, GV, GW in centidegrees
# squared and LX, LY in centidegrees, close to the widths the scan was made with; the other 13 are 0.
XRAY_PROFILE = [0.0, 0.0, 9.0, 4.0] + [0.0] * 14


def profile_records(key, profile_type, coefficients):
    """A profile set: header (type, count, a cut-off) and the coefficients four to a record."""
    records = [instrument_record(key + " ", "%5d%5d%10.2f" % (profile_type, len(coefficients), 0.01))]
    for j in range(0, len(coefficients), 4):
        values = "".join("%15.6E" % c for c in coefficients[j:j + 4])
        records.append(instrument_record(key + str(j // 4 + 1), values))
    return records


def xray_files(directory, rng):
    first, step, points = 1500.0, 2.0, 5000
    counts = xray_scan(rng, first, step, points)
    data = std_records(counts)
    raw = ["Silicon standard, Cu K-alpha (example)",
           "Instrument parameter      SILXRAY.PRM",
           "BANK 1 %d %d CONST %.1f %.1f 0 0 STD" % (points, len(data), first, step)]
    raw += data
    instrument = [
        instrument_record("INS   HTYPE ", "  PXC"),
        instrument_record("INS   BANK  ", "%5d" % 1),
        instrument_record("INS  1 ICONS", "%10.6f%10.6f%10.3f%10s%10.4f%5d%10.4f" %
                          (1.540593, 1.544427, XRAY_ZERO, "", 0.5, 0, 0.5)),
        instrument_record("INS  1BNKNAM", " Cu tube"),
        instrument_record("INS  1I ITYP", "%5d%10.3f%10.3f" % (0, 0.0, 180.0)),
    ]
    instrument += profile_records("INS  1PRCF1", 2, XRAY_PROFILE)
    instrument.append(instrument_record("ZZZZZZZZZZZZ", "  Last record"))
    records_file(os.path.join(directory, "SILXRAY.RAW"), raw)
    records_file(os.path.join(directory, "SILXRAY.PRM"), instrument)


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    rng = random.Random(20240101)
    tof_files(directory, rng)
    xray_files(directory, rng)


if __name__ == "__main__":
    main()
