#!/usr/bin/env python3
# Writes a small sequential series for TALVERN: SEQDEMO.EXP and the run files SEQDEMO.PVE, SEQDEMO_1.PVE, ...
#
# The series imitates a heating run of a cubic perovskite refined at 8 temperatures: the cell edge grows
# with thermal expansion, the displacement parameters rise, the scale drifts slowly.
import math
import os

STEM = "SEQDEMO"
TITLE = "SrTiO3 heating series, 8 runs from 300 K to 650 K"
TEMPERATURES = [300 + 50 * i for i in range(8)]


def record(key, value):
    # 80 characters (key in columns 1-12, value in 13-80) and CR LF: the experiment file's records.
    return (key.ljust(12)[:12] + value.ljust(68)[:68] + "\r\n").encode("ascii")


def write_experiment(directory):
    records = [
        record("     VERSION", "    6     Mon Jan  1 00:00:00 2024"),
        record("      DESCR ", "  " + TITLE),
        record("    HSTRY  1", "SUNDAL    Wed Jan 10 09:12:44 2024 SEQ 8 runs"),
        record("ZZZZZZZZZZZZ", "  Last EXP file record"),
    ]
    with open(os.path.join(directory, STEM + ".EXP"), "wb") as f:
        f.write(b"".join(records))


def parameters(temperature):
    t = temperature - 300.0
    return [
        ("SCALE", 1.8342 - 0.00041 * t, 0.0021),
        ("CELL A", 3.90512 + 3.6e-5 * t + 2.0e-8 * t * t, 0.00004),
        ("ZERO", -0.0132, 0.0007),
        ("UISO Sr", 0.00721 + 1.9e-5 * t, 0.00011),
        ("UISO Ti", 0.00488 + 1.4e-5 * t, 0.00013),
        ("UISO O", 0.00905 + 2.6e-5 * t, 0.00019),
        ("BKG1", 412.6 + 0.21 * t, 3.1),
        ("BKG2", -36.2 + 0.8 * math.sin(t / 90.0), 1.4),
        ("Rwp", 6.41 + 0.002 * t, 0.0),
    ]


def write_run(directory, run, temperature):
    name = STEM + (".PVE" if run == 1 else "_%d.PVE" % (run - 1))
    lines = [" SeqVARN run %d  T = %d K" % (run, temperature)]
    for pname, value, sigma in parameters(temperature):
        # Columns 4-11 the name, 13-28 the value, 29-44 its standard deviation.
        lines.append("   %-8s %16.7f%16.7f" % (pname, value, sigma))
    with open(os.path.join(directory, name), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    directory = os.path.dirname(os.path.abspath(__file__))
    write_experiment(directory)
    for run, temperature in enumerate(TEMPERATURES, start=1):
        write_run(directory, run, temperature)


if __name__ == "__main__":
    main()
