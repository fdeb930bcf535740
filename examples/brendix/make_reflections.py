#!/usr/bin/env python3
# Writes a fluorite (CaF2) experiment for BRENDIX: FLUORITE.EXP and its reflection files, two powder
# histograms (FLUORITE.R01 X-ray, FLUORITE.R02 time-of-flight neutron) and two single-crystal ones
# (FLUORITE.S03 X-ray with 36-word records, FLUORITE.M04 merged neutron data with 22-word records).
#
# The structure factors are those of the fluorite structure (Ca on the face-centred lattice, F at 1/4 1/4 1/4
# and 3/4 3/4 3/4) with simple form factors and a common displacement factor; the observed values scatter
# about them by a few per cent, as a refined data set does.
import math
import os
import random
import struct

STEM = "FLUORITE"
TITLE = "CaF2 fluorite, X-ray and neutron powder and single-crystal data"
CELL = 5.4631  # Angstrom
B_ISO = 0.45   # Angstrom^2


def record(key, value):
    # 80 characters and CR LF: the experiment file's records. The value follows the key as the programs
    # read it: a key of n characters puts the value at column n + 1 (" EXPR  NHST" has its count in 12-16).
    return ((key + value).ljust(80)[:80] + "\r\n").encode("ascii")


def d_spacing(h, k, l):
    return CELL / math.sqrt(h * h + k * k + l * l)


def allowed(h, k, l):
    # Face-centred lattice: all indices even or all odd.
    return h % 2 == k % 2 == l % 2


def structure_factor(h, k, l, neutron):
    s2 = (0.5 / d_spacing(h, k, l)) ** 2
    if neutron:
        f_ca, f_f = 4.70, 5.654
    else:
        f_ca = 18.0 * math.exp(-9.5 * s2) + 2.0
        f_f = 9.0 * math.exp(-7.0 * s2) + 1.0
    phase = math.cos(math.pi * (h + k + l) / 2.0)
    return 4.0 * (f_ca + 2.0 * f_f * phase) * math.exp(-B_ISO * s2)


def reflection_words(hkl, status, d, fo2, sigma, fc2, weight, words, real_indices):
    values = {5: status, 7: d, 9: fo2, 10: sigma, 12: fc2, 17: weight}
    packed = []
    for n in range(1, words + 1):
        if n <= 3:
            packed.append(struct.pack("<f", float(hkl[n - 1])) if real_indices else struct.pack("<i", hkl[n - 1]))
        elif n == 5:
            packed.append(struct.pack("<i", status))
        elif n in values:
            packed.append(struct.pack("<f", values[n]))
        else:
            packed.append(struct.pack("<i", 0))
    return b"".join(packed)


def powder_set(d_min):
    out = []
    for h in range(0, 20):
        for k in range(0, h + 1):
            for l in range(0, k + 1):
                if (h, k, l) != (0, 0, 0) and allowed(h, k, l) and d_spacing(h, k, l) >= d_min:
                    out.append((h, k, l))
    return sorted(out, key=lambda i: -d_spacing(*i))


def crystal_set(d_min):
    out = []
    for h in range(-8, 9):
        for k in range(0, 9):
            for l in range(0, 9):
                if (h, k, l) != (0, 0, 0) and allowed(h, k, l) and d_spacing(h, k, l) >= d_min:
                    out.append((h, k, l))
    return out


def write_file(name, rows, words, real_indices=False):
    with open(name, "wb") as f:
        for row in rows:
            f.write(reflection_words(*row, words=words, real_indices=real_indices))


def powder_rows(hkls, neutron, rng):
    rows = []
    for hkl in hkls:
        fc2 = structure_factor(*hkl, neutron) ** 2
        fo2 = fc2 * (1.0 + rng.gauss(0.0, 0.03))
        sigma = 0.02 * fc2 + 5.0
        # Status: used (units digit 1), phase 1 in the thousands digit.
        rows.append((hkl, 1001, d_spacing(*hkl), fo2, sigma, fc2, 1.0 / sigma ** 2))
    return rows


def crystal_rows(hkls, neutron, rng):
    rows = []
    for hkl in hkls:
        fc2 = structure_factor(*hkl, neutron) ** 2
        sigma = 0.015 * fc2 + 12.0
        fo2 = fc2 + rng.gauss(0.0, sigma)
        # Weak reflections are given zero weight in the least squares.
        weight = 0.0 if fo2 < 3.0 * sigma else 1.0 / sigma ** 2
        # Status: used, phase 1 in the ten-thousands digit, crystal 1 in the thousands digit.
        rows.append((hkl, 11001, d_spacing(*hkl), fo2, sigma, fc2, weight))
    return rows


def main():
    directory = os.path.dirname(os.path.abspath(__file__))
    rng = random.Random(20260101)
    xray_powder = powder_rows(powder_set(0.85), False, rng)
    neutron_powder = powder_rows(powder_set(0.55), True, rng)
    xray_crystal = crystal_rows(crystal_set(0.65), False, rng)
    neutron_crystal = crystal_rows(crystal_set(0.75), True, rng)

    write_file(os.path.join(directory, STEM + ".R01"), xray_powder, 18)
    write_file(os.path.join(directory, STEM + ".R02"), neutron_powder, 18)
    write_file(os.path.join(directory, STEM + ".S03"), xray_crystal, 36)
    write_file(os.path.join(directory, STEM + ".M04"), neutron_crystal, 22, real_indices=True)

    records = [
        record("     VERSION", "    6     Mon Jan  1 00:00:00 2024"),
        record("      DESCR ", "  " + TITLE),
        record(" EXPR  NHST", "    4"),
        record(" EXPR  HTYP1", "  PXC  PNT  SXC  SNC "),
        record(" EXPR NPHAS ", "    1    0    0    0    0    0    0    0    0"),
        record(" EXPR NMXTLS", "    1"),
        record("CRS1    PNAM", "Calcium fluoride, Fm-3m"),
        # Least-squares controls: eight items of 8 characters from value column 3.
        record("  RAXO CDAT1", "  WGT 2 50DSMN 600DSMX1000RFN-Fsq MXCY  12CVRG-200MARQ 1.2PRNT 257"),
        record("  RAXO CDAT2", "  NEGI Z  TUKE   6CONJ   NMBW  100MAXX 0.5"),
        record("HST  1  HNAM", "X-ray powder, Cu K-alpha1"),
        record("HST  1 NREF ", "%5d%10.5f    Y" % (len(xray_powder), 0.85)),
        record("HST  1HSCALE", "%15.5f" % 1.0),
        record("HAP1 1PHSFR ", "%15.5f" % 1.0),
        record("HST  2  HNAM", "Neutron time of flight, bank 1, 2-theta 150"),
        record("HST  2 NREF ", "%5d%10.5f    Y" % (len(neutron_powder), 0.55)),
        record("HST  2HSCALE", "%15.5f" % 1.0),
        record("HAP1 2PHSFR ", "%15.5f" % 1.0),
        record("HST  3  HNAM", "Single crystal, Mo K-alpha"),
        record("HST  3 NREF ", "%5d%10.5f    N" % (len(xray_crystal), 0.65)),
        record("HST  3HSCALE", "%15.5f" % 1.0),
        record("HAP1 3ELMFR1", "%15.5f" % 1.0),
        record("HST  4  HNAM", "Single crystal, neutron, merged"),
        record("HST  4 NREFM", "%5d%10.5f    N" % (len(neutron_crystal), 0.75)),
        record("HST  4HSCALE", "%15.5f" % 1.0),
        record("HAP1 4ELMFR1", "%15.5f" % 1.0),
        record("ZZZZZZZZZZZZ", "  Last EXP file record"),
    ]
    with open(os.path.join(directory, STEM + ".EXP"), "wb") as f:
        f.write(b"".join(records))


if __name__ == "__main__":
    main()
