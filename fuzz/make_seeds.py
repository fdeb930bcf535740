#!/usr/bin/env python3
"""Writes the small seed corpora under fuzz/corpus/ from examples/ and fixtures like the tests'."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
CORPUS = os.path.join(HERE, "corpus")


def example(path):
    with open(os.path.join(TOP, "examples", path), "rb") as f:
        return f.read()


def record(key, value=""):
    return (key + value).ljust(80)[:80].encode() + b"\r\n"


def experiment(version, records, end="  Last EXP file record"):
    head = [] if version is None else [record("     VERSION", "%5d     Mon Jan  1 00:00:00 2024" % version)]
    body = [record("      DESCR ", "  Fuzz seed experiment")] + [record(k, v) for k, v in records]
    return b"".join(head + body + [record("ZZZZZZZZZZZZ", end)])


def seeds(target, items):
    # Writes the seeds beside the inputs of past findings, which stay.
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in items.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode())


def histograms(types):
    recs = [(" EXPR  NHST ", "%5d" % len(types))]
    for start in range(0, len(types), 12):
        recs.append((" EXPR  HTYP%d" % (start // 12 + 1), "".join(" " + t for t in types[start:start + 12])))
    return recs


def phases(flags):
    return [(" EXPR  NPHAS", "".join("%5d" % f for f in flags))]


seeds("answer_line", {
    "numbers": "10 20 45\n",
    "syntax": "1/2 3.5E2 -1.5e-3 +7 0.25/ S30 C.5 T45\n",
    "commas": "1,,3 , /\n",
    "macro": "@M\nFZREC\n1 2\n@Q\n@R\nQUIT\n@X\n",
    "comment": "TEXT 1 ! comment\n\t2\n",
})

LAYOUT_RECORDS = [
    "    6", "25", "    HSTRY 12", "1 12", "    1    0    1    0    1    0    1    0    1",
    "   0.100000E+01   0.200000E+01   0.300000E+01  3  Y    1    N",
    "     0.1000E+01     0.2000E+01     0.3000E+01",
    "   CELL A          3.9051200       0.0000400",
    "   CELL A          3.9069700       0.0000400",
    "                   90.00", "                  30.0000", "                          4001",
    "    10.000   120.000", "    1    3               ",
    "   7000.00      0.00      0.00", "                                              12",
    "   0.180000E+03  -0.400000E+02   0.250000E+02   0.000000E+00", "    1.5406",
    "    1.5406                0.00",
    "    1.5405    1.5443                          0.50", "    1   12      1.00",
    "    1.5405    1.5443     0.000               0.50    1    0.50",
    "     30.00                                  0.50", "    1.5406                                0.50    0",
    "    1     0.500    20.000", "     12.34567", "   20   0.00000    Y", "  30",
    "  1  0  0  1  0  0  1  0  0  1  0  0  1  0  0",
]
seeds("fixed_field", {"layout%02d" % i: bytes([i]) + text.encode() for i, text in enumerate(LAYOUT_RECORDS)})

seeds("macro_file", {
    "answers": "1 2 ABC\n3.5\n/\nTEXT\n",
    "nested": "1\n@M\nFZREC\n2 3\n@Q\n@R\nQUIT\n4\n",
    "goniocalc": example("goniocalc-answers.txt"),
})

atom_lines = ["VARN atom data"]
for header, keys in [(" 1  H   hydrogen", [" 1  H       ", " 1  H_      ", " 1  H_2     ", " 1  H_3     "]),
                     (" 8  O   oxygen", [" 8  O       ", " 8  O_      ", " 8  O_XAB   "]),
                     ("26 FE   iron", ["26 FE       ", "26 FE+2     ", "26 FE_      ", "26 FE_SIZ   "])]:
    atom_lines.append(header)
    atom_lines += [k + "   1.0000   2.0000   3.0000" for k in keys]
seeds("atom_data", {"three_elements": "\n".join(atom_lines) + "\n"})

seeds("version_conversion", {
    "version0": experiment(None, [(" EXPR  NATYP", "    2"), (" EXPR ATYP 1", "O         " + "x" * 40 + "T" * 18),
                                  (" EXPR ATYP 3", "FE+2      " + "y" * 40 + "T" * 18)] + histograms(["PXC "])
                           + phases([1]) + [("HST  1BAKGD1", "   0.100000E+01   0.200000E+01   0.300000E+01  3  Y    1    N"),
                                            ("HST  1EXTPOW", "   0.25000")], end="  Last record in the file"),
    "version3": experiment(3, histograms(["PNT "]) + phases([1]) + [("LNCN   1    ", "   12"),
                                                                    ("HAP1 1SCALE ", "  1.0")]),
    "version5": experiment(5, histograms(["PXC ", "SXC "]) + phases([1, -1]) + [
        ("HAP1 1SCALE ", "  1.0"), ("HAP2 1SCALE ", "  2.0"), ("HAP1 1PREFOR", "A" * 10 + "B" * 30 + "CCCCDEEEEEFFFF"),
        ("LEQV PRFO123", "prfo"), ("LEQV SCAL1AB", "one"), ("INST  ABCDEF", "first")]),
    "version6": example("NACL.EXP"),
})

seeds("experiment_file", {"nacl": example("NACL.EXP"), "seqdemo": example("talvern/SEQDEMO.EXP")})

p1 = example("NACL.P01")[:3 * 512]
p2 = example("NACL.P02")[:3 * 512]
seeds("profile_file", {"xray_postscript": bytes([0x02]) + p1, "tof_hpgl_difference": bytes([0x11]) + p2,
                       "xray_eps_background": bytes([0x24 | 0x80]) + p1, "tof_colour_axis": bytes([0x47]) + p2})

series = [example("talvern/SEQDEMO.PVE")] + [example("talvern/SEQDEMO_%d.PVE" % k) for k in range(1, 4)]
seeds("run_series", {"seqdemo": b"####\n".join(series), "one_run": series[0]})

def records_of(data):
    return [data[k:k + 80] for k in range(0, len(data), 82)]


def crlf(records):
    return b"".join(r + b"\r\n" for r in records)


def bare(records):
    return b"".join(records)


def text_lines(records):
    return b"".join(r.rstrip() + b"\n" for r in records)


xray = records_of(example("morvite/SILXRAY.RAW"))[:59]
xray[2] = b"BANK 1 560 56 CONST 1500.0 2.0 0 0 STD".ljust(80)
tof_all = records_of(example("morvite/SILTOF.RAW"))
tof = tof_all[:3]
for header, first, count, take in [(b"BANK 1 100 10 CONS 2000.0 4.0 0 0 STD", 4, 100, 10),
                                   (b"BANK 2 50 10 CONS 1500.0 5.0 0 0 ESD", 456, 50, 10),
                                   (b"BANK 3 20 20 CONS 1000.0 6.0 0 0 FXYE", 1058, 20, 20)]:
    tof += [header.ljust(80)] + tof_all[first:first + take]
seeds("raw_data", {"xray_records": crlf(xray), "xray_bare": bare(xray), "xray_lines": text_lines(xray),
                   "tof_three_banks": crlf(tof), "tof_lines": text_lines(tof)})

seeds("instrument_file", {"xray": example("morvite/SILXRAY.PRM"), "tof": example("morvite/SILTOF.PRM")})


def coefficients(*values):
    return "".join("%15.6E" % v for v in values)


def instrument(htype, icons, records):
    head = [record("INS   HTYPE ", "  " + htype), record("INS   BANK  ", "    1"), record("INS  1 ICONS", icons)]
    return b"".join(head + [record(k, v) for k, v in records] + [record("ZZZZZZZZZZZZ", "  Last record")])


def pulse_set(alp0, beta):
    return [("INS  1PRCF1 ", "    2   15      0.01"), ("INS  1PRCF11", coefficients(alp0, 1.0, beta, 1.0)),
            ("INS  1PRCF12", coefficients(64.0, 0.0, 0.0, 0.0)), ("INS  1PRCF13", coefficients(0.0, 0.0, 0.0, 0.0)),
            ("INS  1PRCF14", coefficients(0.0, 0.0, 0.0))]


# Constants and profile sets that leave d-spacings, starting widths or profiles without a number, and
# sets the profile functions do not have.
XRAY_ICONS = "  1.540593  1.544427     0.000              0.5000    0    0.5000"
seeds("instrument_file", {
    "energy_two_theta_zero": instrument("PXE", "       0.0" + " " * 30 + "       0.5    0",
                                        [("INS  1PRCF1 ", "    1    5      0.01"),
                                         ("INS  1PRCF11", coefficients(0.0, 0.0, 0.001, 0.0)),
                                         ("INS  1PRCF12", coefficients(0.0))]),
    "tof_pulse_beta_zero": instrument("PNT", "    5000.0       0.0       0.0",
                                      [("INS  1BNKPAR", "    1.5000      90.0")] + pulse_set(0.5, 0.0)),
    "tof_two_theta_zero_alp0_zero": instrument("PNT", "    5000.0       0.0       0.0",
                                               [("INS  1BNKPAR", "    1.5000       0.0")] + pulse_set(0.0, 30.0)),
    "xray_no_profile_set": instrument("PXC", XRAY_ICONS, []),
    "xray_type_not_installed": instrument("PXC", XRAY_ICONS, [("INS  1PRCF1 ", "    6    6      0.01"),
                                                              ("INS  1PRCF11", coefficients(0.0, 0.0, 25.0, 0.0)),
                                                              ("INS  1PRCF12", coefficients(0.0, 0.0))]),
})

silicon_lines = example("SILICON.DAT").split(b"\n")
seeds("dbws_input", {
    "silicon": example("SILICON.DAT"),
    "title_alone": silicon_lines[0] + b"\n",
    "second_header_line": b"\n".join([silicon_lines[0], b"   25.000   0.025  34.975"] + silicon_lines[1:4]) + b"\n",
    "cr_line_ends": b"\r".join(silicon_lines[:4]) + b"\r",
    "control_title": b"\x1b[1mSilicon\x07\x0c\n" + b"\n".join(silicon_lines[1:4]) + b"\n",
})
seeds("dbwsconv_session", {"convert": "FZ.DAT\nFZ.RAW\n", "same_name_again": "FZ.DAT\nFZ.DAT\n\nFZ.RAW\n",
                           "no_such_file": "NONE.DAT\nFZ.RAW\n"})
seeds("goniocalc_session", {"example": example("goniocalc-answers.txt")})
seeds("keldran_session", {
    "example": example("keldran-answers.txt"),
    "every_command": "Z\nB\nL\nH 1\nD M\nP\n\nY\n\n\n/\nA\nFZOUT\nR\nY\n10\n10\n10\n10\n10\n\n\n"
                     "N\nB\nT\nW\nI\nE\nO\nS\nV\n1 2\n0\nP\n\n\nX\n",
    "eps": "Z\nC\nH 2\nP\nTitle\nFZPLOT\n0.5 1.5\nR\n\nX\n"})
seeds("talvern_session", {"example": "Z\nB\nL\nS\n2\nP\n\nA\nFZTABLE\nU\nR\n/\nTEMP\nN\nM\nP\n\nX\n",
                          "hpgl": "Z\nA\nS 3\nP\n1 3\n\nX\n"})
seeds("morvite_session", {"xray": "Z\nB\nXRAY.RAW\n\n\n1\nP\n\nI\nT\nP\n\nK 3\nP\n\nO\nFZOUT.TXT\nX\n",
                          "tof": "Z\nB\nTOF.RAW\n\n\n1\nP\n\nB\n2\nP\n\nB\n3\nL\nP\n\nX\n",
                          "flat_bank": "Z\nB\nFLAT.RAW\n\nSILXRAY.PRM\n1\nR\nM 1 2\nM\nL\nX\nP\n\nO\nFZOUT.TXT\nX\n",
                          "one_point_bank": "Z\nB\nFLAT.RAW\n\nSILXRAY.PRM\n2\nR\nM\nX\nB\n1\nR\n\nM 5\nX\nX\n",
                          # The peak fit on a bank without a profile set: a new peak, and one kept from
                          # the X-ray scan, refined.
                          "tof_peak_fit_without_profile_set": "Z\nB\nTOF.RAW\n\n\n1\nR\nI 3\nR\n\nX\nX\n",
                          "peak_kept_for_a_bank_without_profile_set":
                              "Z\nB\nXRAY.RAW\n\n\n1\nR\nI 20\nX\nF\nTOF.RAW\n\n\n1\nR\n\nR\nX\nX\n"})

fluorite_sizes = {"R01": 72, "R02": 72, "S03": 144, "M04": 88}
seeds("reflection_file", {"h%d_%s" % (h, ext): bytes([h - 1]) + example("brendix/FLUORITE." + ext)[:20 * size]
                          for h, (ext, size) in enumerate(fluorite_sizes.items(), start=1)})
# Files cut inside their third record: the count takes in the part record, which cannot be read.
seeds("reflection_file", {"h%d_%s_cut" % (h, ext): bytes([h - 1]) + example("brendix/FLUORITE." + ext)[:2 * size + 30]
                          for h, (ext, size) in enumerate(fluorite_sizes.items(), start=1) if ext in ("R01", "S03")})
seeds("brendix_session", {"crystal": example("brendix/crystal-answers.txt"),
                          "powder": example("brendix/powder-answers.txt")})
