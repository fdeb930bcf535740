// Reading the reflections of one histogram into the table's store: count record, scales, filters, values.
#include "histogram_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "control_summary.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "index_packing.h"
#include "phase_selection.h"
#include "powder/histogram_kind.h"
#include "reflection_files.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::brendix {
namespace {

// Powder histograms keep every d-spacing from 0 to 100, whatever the least-squares limits say.
constexpr float kPowderLowestD = 0.0f;
constexpr float kPowderHighestD = 100.0f;
// Indices beyond this cannot be packed; larger reals are not converted at all.
constexpr float kLargestIndex = 1.0e6f;

// A missing record, or one that does not read as F15.5, gives 0.
float realRecord(int32_t experimentUnit, const std::string& key) {
  std::string value;
  float x = 0.0f;
  if (recordValue(experimentUnit, key, value) && fmt::read("(F15.5)", value, {&x}) != 0) x = 0.0f;
  return x;
}

// The observed-value and sigma scales of each crystal; empty when a scale is not positive.
struct CrystalScales {
  std::vector<float> observed;
  std::vector<float> sigma;
};

// Each scale is the phase-fraction or element-fraction record times HSCALE. Example: HSCALE 2 and
// PHSFR 8 give 16; refining on Fo with flag Y that is observed 4 and sigma 16, and on F squared it
// is observed 16 and sigma 256.
CrystalScales crystalScales(const BrendixSession& s, int32_t n, char flag) {
  const float histogramScale = realRecord(s.experimentUnit, HSTKEY(n) + "HSCALE");
  CrystalScales scales;
  for (int32_t k = 1; k <= s.crystals; ++k) {
    const std::string key = flag == 'Y' ? HAPKEY(s.phaseNumber, n) + "PHSFR "
                                        : HAPKEY(s.phaseNumber, n) + fmt::write("(A,I1)", {"ELMFR", k});
    const float scale = realRecord(s.experimentUnit, key) * histogramScale;
    // A zero, negative, NaN or infinite scale skips the whole histogram, signalled to
    // readHistogram by empty vectors.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
      say(fmt::write("(A,I3,A)", {" **** Histogram", n, " has no positive scale for the phase; it is skipped"}));
      return {};
    }
    if (leastSquaresLimits().refineOnFSquared != 0) {
      scales.observed.push_back(scale);
      scales.sigma.push_back(scale * scale);
    } else {
      scales.observed.push_back(flag == 'Y' ? std::sqrt(scale) : scale);
      scales.sigma.push_back(scale);
    }
  }
  return scales;
}

// Below 1e6 in size, the conversion to int32_t is defined.
bool packableIndex(float value) { return std::fabs(value) < kLargestIndex; }

[[noreturn]] void storeFull(int32_t tableUnit) {
  const std::string text = fmt::write("(/,' More than',I6,' data are on the input file')", {kMaxReflections});
  writeLineOrAbort(kConsoleOut, text);
  writeLineOrAbort(tableUnit, text);
  stop("BRENDIX terminated for lack of storage", kExitFailure);
}

}  // namespace

// Reflections pass the d-spacing window, the status digits and the crystal range, then get a sort
// key, and their scaled values and running maxima go into the store.
void readHistogram(BrendixSession& s, int32_t n, ReflectionStore& store) {
  const std::string& text = s.histogramTypes[static_cast<std::size_t>(n - 1)];
  const HistogramType type = readHistogramType(text);
  // Histograms not used in least squares, and those whose type text starts with "RSN", add
  // nothing.
  if (type.state != kUsedInLeastSquares || text.starts_with("RSN")) return;
  std::string value;
  // The NREFM record is tried first, NREF when it is missing.
  if (!recordValue(s.experimentUnit, HSTKEY(n) + " NREFM", value))
    recordValue(s.experimentUnit, HSTKEY(n) + " NREF ", value);
  int32_t count = 0;
  float unused = 0.0f;
  std::string flagText(1, ' ');
  if (fmt::read("(I5,F10.5,4X,A)", value, {&count, &unused, &flagText}) != 0) {
    say(fmt::write("(A,I3,A)", {" **** The reflection count of histogram", n, " does not read; it is skipped"}));
    s.reflectionsLeftOut = true;
    return;
  }
  const char flag = flagText[0];
  s.lastFlagLetter = flag;
  writeLineOrAbort(kConsoleOut, fmt::write("(A,I5,A,I3/)", {" There are", count, " reflections in histogram", n}));
  const bool singleCrystal = type.singleCrystal();
  // A histogram that is not single crystal and has no Y flag stops here, after its count is shown,
  // with nothing stored and nothing marked as left out.
  if (!singleCrystal && flag != 'Y') return;

  const CrystalScales scales = crystalScales(s, n, flag);
  if (scales.observed.empty()) return;
  const LeastSquaresLimits& limits = leastSquaresLimits();
  // Only a powder histogram has the fixed window; every other type takes the least-squares limits.
  const bool powder = type.powder();
  // With the default limits, lowest = 0.5 / √2500 = 0.01 and highest = 0.5 / √0.0001 = 50; a DSMN
  // of 1.5 (0.1111) gives a lowest of 1.5.
  const float lowest = powder ? kPowderLowestD : 0.5f / std::sqrt(std::min(limits.inverseSquareDMin, 2500.0f));
  const float highest = powder ? kPowderHighestD : 0.5f / std::sqrt(std::max(limits.inverseSquareDMax, 0.0001f));
  // The divisor picks the decimal digit of the status that holds the phase: thousands with flag Y,
  // ten-thousands otherwise.
  const int32_t divisor = flag == 'Y' ? 1000 : 10000;
  const int32_t mask = HEXINT(singleCrystal ? "00086FF5" : "00006FF5");

  int32_t unpacked = 0;
  for (int32_t i = 1; i <= count; ++i) {
    ReflectionWords r;
    const int32_t id = n * kRecordIdBase + i;
    // A record that does not read ends this histogram's loop; reflections already stored stay.
    if ((singleCrystal ? RDSREF(s.experimentUnit, id, mask, r) : RDPREF(s.experimentUnit, id, mask, r)) != 0) {
      say(fmt::write("(A,I6,A,I3,A)", {" **** Record", i, " of the reflection file of histogram", n,
                                       " cannot be read; the rest of its reflections are left out"}));
      s.reflectionsLeftOut = true;
      break;
    }
    const int32_t status = r.integer(5);
    const float d = r.real(7);
    // Example without flag Y, phase 1: status 13001 ends in 1, has phase digit 1 and gives crystal
    // 13 − 10 = 3. With flag Y, phase 2: 2001 passes, but a hundreds digit of 1 rejects it.
    if (!(d >= lowest && d <= highest) || status % 10 != 1 || status / divisor % 10 != s.phaseNumber) continue;
    int32_t crystal = 1;
    if (flag == 'Y') {
      if (status / 100 % 10 == 1) continue;
    } else {
      crystal = status / 1000 - 10 * s.phaseNumber;
      if (crystal < 1 || crystal > s.crystals) continue;
    }

    std::optional<int32_t> key;
    if (std::all_of(r.hkl.begin(), r.hkl.end(), packableIndex)) {
      const std::array<int32_t, 3> hkl{static_cast<int32_t>(r.hkl[0]), static_cast<int32_t>(r.hkl[1]),
                                       static_cast<int32_t>(r.hkl[2])};
      // The histogram and crystal share one number: histogram 4, crystal 2 gives 54.
      key = packedKey(orderIndices(s.indexOrder, hkl), n + 50 * (crystal - 1));
    }
    // A reflection that gets no key is counted and reported once, after the loop.
    if (!key) {
      ++unpacked;
      continue;
    }
    // The run stops on the first reflection that would exceed kMaxReflections.
    if (store.count() >= kMaxReflections) storeFull(s.tableUnit);

    const auto c = static_cast<std::size_t>(crystal - 1);
    const float fo2 = r.real(9);
    const float sigma = r.real(10);
    const float weight = r.real(17);
    // A zero observed value counts as positive, whatever its sign bit.
    const float fo = (fo2 < 0.0f ? -std::sqrt(-fo2) : std::sqrt(fo2)) / scales.observed[c];
    const float fc = std::sqrt(r.real(12)) / scales.observed[c];
    // A powder row keeps the histogram number in its third column. A single-crystal row takes
    // √(1/weight) over the sigma scale when the weight is positive, and a negative value from
    // sigma otherwise: sigma 2, Fo² 100 and scale 1 give −0.5 × 2 / 10 = −0.1 when refining on Fo.
    float third = static_cast<float>(n);
    if (singleCrystal) {
      if (weight > 0.0f)
        third = std::sqrt(1.0f / weight) / scales.sigma[c];
      else if (limits.refineOnFSquared != 0)
        third = -sigma / scales.sigma[c];
      else
        third = -0.5f * sigma / scales.sigma[c] / std::sqrt(std::max(std::fabs(fo2), 1.0f));
    }
    store.keys.push_back(*key);
    store.fo.push_back(fo);
    store.fc.push_back(fc);
    store.third.push_back(third);
    // The maxima run over every histogram read into this store.
    store.largestFo = std::max(store.largestFo, fo);
    store.largestFc = std::max(store.largestFc, fc);
    store.largestThird = std::max(store.largestThird, third);
  }
  if (unpacked > 0) {
    say(fmt::write("(A,I6,A,I3,A)", {" ****", unpacked, " reflections of histogram", n,
                                     " have indices or a crystal beyond the sort keys and are left out"}));
    // Marking the loss lets later tables print while the run still ends as a failure.
    s.reflectionsLeftOut = true;
  }
}

}  // namespace varn::brendix
