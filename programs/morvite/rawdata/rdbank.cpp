// RDBANK: one bank of a raw data file into positions, counts and variances.
#include <string>

#include "bin_schemes.h"
#include "header_scan.h"
#include "powder/histogram_kind.h"
#include "raw_reading.h"
#include "scheme_math.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// Appended to the warning lines to sound the console bell.
constexpr char kBell = '\a';

// Example: 3000 points with 2800 covered channels prints "The last  200 points will be ignored".
void warnShortMap(int32_t pointCount, int32_t coveredChannels) {
  const std::string banner = std::string(" ******     WARNING       ******") + kBell;
  writeLineOrAbort(kConsoleOut, banner);
  writeLineOrAbort(kConsoleOut, " This time map is smaller than the data set");
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I5,A)", {" There are ", pointCount, " data points"}));
  writeLineOrAbort(kConsoleOut,
                   fmt::write("(A,I5,A)", {" The time map can handle only ", coveredChannels, " data points"}) + kBell);
  writeLineOrAbort(
      kConsoleOut,
      fmt::write("(A,I4,A)", {" The last ", pointCount - coveredChannels, " points will be ignored"}) + kBell);
  writeLineOrAbort(kConsoleOut, banner);
}

// Finds the BANK header of bankNumber from the first scan record on; pos is left on it.
ScanStep findBank(const RawDataFile& file, int32_t bankNumber, int64_t& pos, BankHeader& header, int32_t& error) {
  // Steps over every other header's block, TIME_MAP blocks included, by its record count;
  // EndOfFile and Failed are passed back to the caller.
  for (;;) {
    const ScanStep step = nextHeader(file, pos, header, error);
    if (step != ScanStep::Header) return step;
    if (header.kind == HeaderKind::Bank && header.number == bankNumber) return step;
    pos = afterBlock(pos, header);
  }
}

}  // namespace

void RDBANK(RawDataFile& file, int32_t bankNumber, std::string_view histogramType, std::string& title,
            int32_t& pointCount, std::vector<float>& positions, std::vector<float>& counts, bool wantVariance,
            std::vector<float>& variances, int32_t& error) {
  // The bank search and RDTMAP both start here, so a time map is found wherever it lies relative
  // to the bank.
  const int64_t scanStart = firstScanRecord(file);
  const std::string_view titleText = titleRecord(file);
  int64_t pos = scanStart;
  BankHeader header;
  const ScanStep found = findBank(file, bankNumber, pos, header, error);
  // Not finding the bank gives error 1; Failed keeps BANKHDR's error. Either way the outputs stay
  // untouched.
  if (found == ScanStep::EndOfFile) error = 1;
  if (found != ScanStep::Header) return;

  const int32_t points = header.points;
  if (header.scheme == "TIME_MAP") {
    int32_t coveredChannels = 0;
    // The map number is the first coefficient; when it is no integer, -1 is sought and only a
    // block numbered -1 or 10 can match.
    const int32_t mapNumber = truncatedInt(header.coefficients[0]).value_or(-1);
    RDTMAP(file, scanStart, mapNumber, coveredChannels, error);
    // Only "not found" is printed here; RDTMAP prints its own message for a refused map (3), and a
    // header that does not read (1) has already been reported.
    if (error == 2) writeLineOrAbort(kConsoleOut, " *** Time map " + std::to_string(mapNumber) + " not found ***");
    if (error != 0) return;
    if (coveredChannels < points) warnShortMap(points, coveredChannels);
  } else {
    // A scheme that gives no positions still reads the counts: its messages say why.
    int32_t schemeStatus = 0;
    // BINSET's status is deliberately not checked, as the comment above explains.
    BINSET(header.scheme, header.coefficients, points, schemeStatus);
  }

  // pointCount changes only once the bank has been found and its scheme accepted.
  pointCount = points;
  const auto n = static_cast<std::size_t>(points);
  positions.resize(n);
  counts.resize(n);
  if (wantVariance) variances.resize(n);
  const bool perUnitWidth = histogramKind(histogramType) == HistogramKind::TimeOfFlight;
  // The data records follow the bank header directly.
  const int64_t firstData = pos + 1;
  float position = 0.0f, intensity = 0.0f, variance = 0.0f, binWidth = 1.0f;
  int32_t counterCount = 1;
  // Point 0 resets the PointBuffer of the previous bank; it must come before point 1.
  GETPNT(file, header.layout, firstData, 0, points, position, intensity, variance, binWidth, counterCount);
  for (int32_t i = 1; i <= points; ++i) {
    GETPNT(file, header.layout, firstData, i, points, position, intensity, variance, binWidth, counterCount);
    const auto k = static_cast<std::size_t>(i - 1);
    const auto counters = static_cast<float>(counterCount);
    // Example: intensity 200, 2 counters and a width of 4 give counts 100, then 25 per unit width;
    // a variance of 200 gives 50, then 3.125.
    counts[k] = intensity / counters;
    if (wantVariance) variances[k] = variance / (counters * counters);
    if (perUnitWidth) {
      counts[k] /= binWidth;
      if (wantVariance) variances[k] /= binWidth * binWidth;
    }
    positions[k] = position;
  }
  // The title is cut or padded to 66 characters.
  title = fixedText(titleText, 66);
  error = 0;
}

}  // namespace varn::morvite
