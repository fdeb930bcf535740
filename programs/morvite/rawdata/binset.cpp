// BINSET: the current bank's scheme from its header's scheme word and coefficients.
#include <string>

#include "bin_schemes.h"
#include "log6_map.h"
#include "scheme_math.h"
#include "time_map.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// Schemes whose positions come from their formulas alone.
bool isFormulaScheme(std::string_view word) {
  // map.scheme is always four characters, so "EDS " keeps its trailing blank. These schemes leave
  // the map empty.
  return word == "SLOG" || word == "RALF" || word == "LPSD" || word == "EDS " || word == "CONQ" || word == "COND";
}

// Constant steps as a two-entry map in ticks of 1/10000 of the position unit; the closing entry lies
// one step beyond the last point.
bool buildConstantMap(TimeMap& map, int32_t pointCount) {
  // Example: start 1000 and step 5 for 3 points give t0 = 10,000,000, s = 50,000 and tEnd =
  // 10000*(1000+5*4) = 10,200,000, with the second entry at channel 4.
  const float start = map.coefficients[0];
  const float step = map.coefficients[1];
  const auto t0 = truncatedInt(10000.0f * start);
  const auto s = truncatedInt(10000.0f * step);
  // The point count is widened to 64 bits before adding 1, so the largest int cannot overflow.
  const auto tEnd = truncatedInt(10000.0f * (start + step * static_cast<float>(static_cast<int64_t>(pointCount) + 1)));
  // This fails when any scaled value does not fit an integer or the point count is outside the
  // map's channel range.
  if (!t0 || !s || !tEnd || pointCount < 0 || pointCount >= kMaxMapChannel) return false;
  map.clockWidth = 0.1f;
  map.entries[0] = {1, *t0, *s};
  map.entries[1] = {pointCount + 1, *tEnd, *s};
  map.entryCount = 2;
  return true;
}

void reportOutOfRange(std::string_view word) {
  writeLineOrAbort(kConsoleOut, " *** Bin coefficients out of range for " + std::string(word) + "  ***");
}

}  // namespace

void BINSET(std::string_view schemeWord, const std::array<float, 4>& coefficients, int32_t pointCount, int32_t& error) {
  error = 0;
  TimeMap& map = timeMap();
  // The map is emptied first, so a failed or formula scheme leaves no entries. CHNPOS then reports
  // map-based channels as having no position.
  map.entryCount = 0;
  map.scheme = fixedText(schemeWord, 4);
  map.clockWidth = 100.0f;
  map.coefficients = coefficients;
  map.entries.fill(MapEntry{});
  const std::string_view word = map.scheme;
  if (word == "CONS") {
    if (!buildConstantMap(map, pointCount)) {
      reportOutOfRange(word);
      error = 1;
    }
  } else if (word == "LOG6") {
    const float factor = coefficients[1];
    // These are exact float comparisons, so only the float values nearest 102.4 and 409.6 are
    // accepted.
    const int32_t clock = factor == 102.4f ? 1024 : factor == 409.6f ? 4096 : 0;
    if (clock == 0) {
      writeLineOrAbort(kConsoleOut, fmt::write("(A,A,1P,E9.2,A)", {"  ***  Unrecognized lograthimic factor for ",
                                                                   "Model 6 clock: ", factor, "  ***"}));
      error = 1;
      return;
    }
    const Log6Result result = buildLog6Map(map, coefficients[0], clock, pointCount);
    // Only OutOfRange prints a message. Any other incomplete result sets the error silently.
    if (result == Log6Result::OutOfRange) reportOutOfRange(word);
    if (result != Log6Result::Complete) error = 1;
  } else if (!isFormulaScheme(word)) {
    // An unknown scheme is reported, but the error stays 0. Its channels then get no position from
    // the empty map.
    writeLineOrAbort(kConsoleOut, " *** Unrecognized binning scheme: " + std::string(word) + "  ***");
  }
}

}  // namespace varn::morvite
