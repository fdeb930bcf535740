// RDBANK: one bank of a raw data file into positions, counts and variances.
#include <string>

#include "bin_schemes.h"
#include "header_scan.h"
#include "raw_reading.h"
#include "scheme_math.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

constexpr char kBell = '\a';

void warnShortMap(int32_t npts, int32_t ncover) {
  const std::string banner = std::string(" ******     WARNING       ******") + kBell;
  writeLineOrAbort(kConsoleOut, banner);
  writeLineOrAbort(kConsoleOut, " This time map is smaller than the data set");
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I5,A)", {" There are ", npts, " data points"}));
  writeLineOrAbort(kConsoleOut,
                   fmt::write("(A,I5,A)", {" The time map can handle only ", ncover, " data points"}) + kBell);
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I4,A)", {" The last ", npts - ncover, " points will be ignored"}) + kBell);
  writeLineOrAbort(kConsoleOut, banner);
}

// Finds the BANK header of ibank from the first scan record on; pos is left on it.
ScanStep findBank(const RawDataFile& file, int32_t ibank, int64_t& pos, BankHeader& header, int32_t& ierr) {
  for (;;) {
    const ScanStep step = nextHeader(file, pos, header, ierr);
    if (step != ScanStep::Header) return step;
    if (header.kind == HeaderKind::Bank && header.number == ibank) return step;
    pos = afterBlock(pos, header);
  }
}

}  // namespace

void RDBANK(RawDataFile& file, int32_t ibank, std::string_view htype, std::string& title, int32_t& npts,
            std::vector<float>& x, std::vector<float>& y, bool wantVariance, std::vector<float>& var,
            int32_t& ierr) {
  const int64_t scanStart = firstScanRecord(file);
  const std::string_view titleText = titleRecord(file);
  int64_t pos = scanStart;
  BankHeader header;
  const ScanStep found = findBank(file, ibank, pos, header, ierr);
  if (found == ScanStep::EndOfFile) ierr = 1;
  if (found != ScanStep::Header) return;

  const int32_t points = header.points;
  if (header.scheme == "TIME_MAP") {
    int32_t ncover = 0;
    const int32_t mapNumber = truncatedInt(header.coefficients[0]).value_or(-1);
    RDTMAP(file, scanStart, mapNumber, ncover, ierr);
    if (ierr == 2) writeLineOrAbort(kConsoleOut, " *** Time map " + std::to_string(mapNumber) + " not found ***");
    if (ierr != 0) return;
    if (ncover < points) warnShortMap(points, ncover);
  } else {
    // A scheme that gives no positions still reads the counts: its messages say why.
    int32_t schemeStatus = 0;
    BINSET(header.scheme, header.coefficients, points, schemeStatus);
  }

  npts = points;
  const auto n = static_cast<std::size_t>(points);
  x.resize(n);
  y.resize(n);
  if (wantVariance) var.resize(n);
  const bool perUnitWidth = htype.size() > 2 && htype[2] == 'T';
  const int64_t firstData = pos + 1;
  float xi = 0.0f, yi = 0.0f, vari = 0.0f, binw = 1.0f;
  int32_t nctr = 1;
  GETPNT(file, header.layout, firstData, 0, points, xi, yi, vari, binw, nctr);
  for (int32_t i = 1; i <= points; ++i) {
    GETPNT(file, header.layout, firstData, i, points, xi, yi, vari, binw, nctr);
    const auto k = static_cast<std::size_t>(i - 1);
    const auto counters = static_cast<float>(nctr);
    y[k] = yi / counters;
    if (wantVariance) var[k] = vari / (counters * counters);
    if (perUnitWidth) {
      y[k] /= binw;
      if (wantVariance) var[k] /= binw * binw;
    }
    x[k] = xi;
  }
  title = fixedText(titleText, 66);
  ierr = 0;
}

}  // namespace varn::morvite
