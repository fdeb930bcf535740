// The peak fit's fixture files, computed from the peak's shape.
#include "peak_fit_fixture.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/exp_fixture.h"

namespace varn::test {
namespace {

// Unnormalised, with a peak height of 1 at zero offset; at one sigma it gives exp(-0.5), about
// 0.607.
double gaussian(double offset, double sigma) { return std::exp(-0.5 * (offset / sigma) * (offset / sigma)); }

// STD data records: ten (counters I2, counts I6) pairs each, one counter per point.
std::vector<std::string> stdRecords(int points, const std::function<double(int)>& counts) {
  // Ten pairs per record, so 101 points give 11 records with one pair in the last, matching the
  // record count 11 in the BANK records below.
  std::vector<std::string> records;
  for (int i = 0; i < points; i += 10) {
    std::string record;
    for (int j = i; j < std::min(points, i + 10); ++j) {
      char pair[16];
      // A counter of 1 in two columns, then the count rounded to the nearest integer and
      // right-aligned in six.
      std::snprintf(pair, sizeof pair, "%2d%6ld", 1, std::lround(counts(j)));
      record += pair;
    }
    records.push_back(record);
  }
  return records;
}

std::vector<std::string> withHeader(std::vector<std::string> records, const std::string& title,
                                    const std::string& instrument) {
  // The title and instrument-name records go in front of the BANK records.
  records.insert(records.begin(), {title, "Instrument parameter      " + instrument});
  return records;
}

}  // namespace

// Each value takes 15 characters, 25.0 becoming "   2.500000E+01", so four values fill 60 columns
// of a coefficient record.
std::string coefficients(std::initializer_list<double> values) {
  std::string text;
  for (double v : values) {
    char field[24];
    std::snprintf(field, sizeof field, "%15.6E", v);
    text += field;
  }
  return text;
}

void writeXrayPeakFiles(const TempDir& dir) {
  // Degrees: Ka1 at 30, Ka2 where the same d-spacing falls at the longer wavelength.
  const auto counts = [](int i) {
    // Points 0 to 100 run from 29.00 to 31.00 degrees, which the BANK record gives as start 2900.0
    // and step 2.0 in hundredths of a degree.
    const double tth = 29.0 + 0.02 * i;
    // A background of 30, Ka1 of height 2000 at 30 degrees, and Ka2 at half that height, matching
    // the 0.5000 ratio at the end of ICONS.
    return 30.0 + 2000.0 * gaussian(tth - 30.0, 0.05) + 1000.0 * gaussian(tth - 30.0764, 0.05);
  };
  std::vector<std::string> raw = {"BANK 1 101 11 CONST 2900.0 2.0 0 0 STD"};
  for (const std::string& r : stdRecords(101, counts)) raw.push_back(r);
  dir.write("XPEAK.RAW", expFileBytes(withHeader(raw, "X-ray peak fixture", "XPEAK.PRM")));
  dir.write("XPEAK.PRM",
            expFileBytes({
                recordText("INS   HTYPE ", "  PXC"),
                recordText("INS   BANK  ", "    1"),
                recordText("INS  1 ICONS", "  1.540593  1.544427     0.000              0.5000    0    0.5000"),
                recordText("INS  1PRCF1 ", "    2   18      0.01"),
                recordText("INS  1PRCF11", coefficients({0.0, 0.0, 25.0, 1.0})),
                recordText("INS  1PRCF12", coefficients({0.0, 0.0, 0.0, 0.0})),
                recordText("INS  1PRCF13", coefficients({0.0, 0.0, 0.0, 0.0})),
                recordText("INS  1PRCF14", coefficients({0.0, 0.0, 0.0, 0.0})),
                recordText("INS  1PRCF15", coefficients({0.0, 0.0})),
                recordText("INS  1PRCF2 ", "    1    6      0.01"),
                recordText("INS  1PRCF21", coefficients({0.0, 0.0, 25.0, 0.0})),
                recordText("INS  1PRCF22", coefficients({0.0, 0.0})),
                recordText("ZZZZZZZZZZZZ", "  Last record"),
            }));
}

void writeFlightPeakFiles(const TempDir& dir) {
  // The time of flight of point i is 4800 + 4i, so the peak at 5000 falls on point 50, and its
  // sigma of 8 spans two channels.
  const auto counts = [](int i) { return 50.0 + 3000.0 * gaussian(4800.0 + 4.0 * i - 5000.0, 8.0); };
  std::vector<std::string> raw = {"BANK 1 101 11 CONS 4800.0 4.0 0 0 STD"};
  for (const std::string& r : stdRecords(101, counts)) raw.push_back(r);
  // Bank 2 holds 51 points of the same curve, running from 4800 to 5000, so the peak centre is its
  // last point.
  raw.push_back("BANK 2 51 6 CONS 4800.0 4.0 0 0 STD");
  for (const std::string& r : stdRecords(51, counts)) raw.push_back(r);
  dir.write("TPEAK.RAW", expFileBytes(withHeader(raw, "Time-of-flight peak fixture", "TPEAK.PRM")));
  // Sets 1 and 2 share DIFC 5000, but only set 1 has an incident spectrum and profile
  // coefficients.
  dir.write("TPEAK.PRM", expFileBytes({
                             recordText("INS   HTYPE ", "  PNT"),
                             recordText("INS   BANK  ", "    2"),
                             recordText("INS  1 ICONS", "    5000.0       0.0       0.0"),
                             recordText("INS  1BNKPAR", "    1.5000      90.0"),
                             recordText("INS  1I ITYP", "    0     4.840    20.000"),
                             recordText("INS  1PRCF1 ", "    1   12      0.01"),
                             recordText("INS  1PRCF11", coefficients({0.0, 0.5, 0.1, 0.0})),
                             recordText("INS  1PRCF12", coefficients({64.0, 0.0, 0.0, 0.0})),
                             recordText("INS  1PRCF13", coefficients({0.0, 0.0, 0.0, 0.0})),
                             recordText("INS  2 ICONS", "    5000.0       0.0       0.0"),
                             recordText("INS  2BNKPAR", "    1.5000      90.0"),
                             recordText("ZZZZZZZZZZZZ", "  Last record"),
                         }));
}

void writeLogBinnedFlightFile(const TempDir& dir) {
  // Ten points with counts from 100 to 190, binned by SLOG instead of CONS.
  std::vector<std::string> raw = {"BANK 1 10 1 SLOG 4800.0 20000.0 0.1 0 STD"};
  for (const std::string& r : stdRecords(10, [](int i) { return 100.0 + 10.0 * i; })) raw.push_back(r);
  // No instrument file is written here: the TPEAK.PRM it names comes from writeFlightPeakFiles.
  dir.write("SPEAK.RAW", expFileBytes(withHeader(raw, "Log-binned time-of-flight fixture", "TPEAK.PRM")));
}

}  // namespace varn::test
