// Commands H and N after the choice: readiness checks, listing, constants, titles and profile points.
#include "histogram_reading.h"

#include <algorithm>
#include <string>

#include "experiment_values.h"
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "histogram_listing.h"
#include "powder/histogram_kind.h"
#include "profile_file.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::keldran {
namespace {

// Returns text cut or blank-padded to exactly length characters, so each title piece fills its
// fixed columns.
std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// The instrument constants and the second title line by the scan letter.
void readConstants(KeldranSession& s, const std::string& key, HistogramKind kind) {
  HistogramData& h = s.histogram;
  std::string& title = s.plotTitles[1];
  title.assign(kCaptionLength, ' ');
  if (kind == HistogramKind::TimeOfFlight) {
    readRecordValue(s.experimentUnit, key + " BANK ", "(I5)", {&h.bank});
    readRecordValue(s.experimentUnit, key + "BNKPAR", "(10X,F10.0)", {&h.constants.wave});
    // The text fills 24 characters ("Bank " and I2 give 7, ", 2-Theta " gives 10, and F7.1 gives
    // 7), which is where the cycle text is later put by readRefinementValues.
    title = padded(fmt::write("('Bank ',I2,', 2-Theta ',F7.1)", {h.bank, h.constants.wave}), kCaptionLength);
    readRecordValue(s.experimentUnit, key + " ICONS", "(3F10.0)",
                    {&h.constants.difc, &h.constants.difa, &h.constants.zero});
    // The three constants are kept divided by 1000 from the values stored in the record.
    h.constants.difc /= 1000.0f;
    h.constants.difa /= 1000.0f;
    h.constants.zero /= 1000.0f;
    float spectrumEnd = 0.0f;
    readRecordValue(s.experimentUnit, key + "I ITYP", "(15X,F10.4)", {&spectrumEnd});
    // This value is passed to PLTPRP as the background's cosine scale and also serves as the
    // default upper X end of the plot.
    h.backgroundScale = 180.0f / spectrumEnd;
  } else if (kind == HistogramKind::ConstantWavelength) {
    readRecordValue(s.experimentUnit, key + " ICONS", "(F10.0,10X,F10.0)", {&h.constants.wave, &h.constants.zero});
    h.constants.zero /= 100.0f;
    // "Lambda " (7) plus F6.4 (6) plus " A" (2) gives 15 characters, the column where the cycle
    // text goes for a non-TOF histogram.
    title = padded(fmt::write("('Lambda ',F6.4,' A')", {h.constants.wave}), kCaptionLength);
    h.backgroundScale = 180.0f;
  } else if (kind == HistogramKind::EnergyDispersive) {
    readRecordValue(s.experimentUnit, key + " ICONS", "(F10.0)", {&h.constants.wave});
    title = padded(fmt::write("('2-Theta ',F6.4,' A')", {h.constants.wave}), kCaptionLength);
    h.backgroundScale = 250.0f;
  }
}

// The least-squares cycle, range and background, present only after a least-squares run.
void readRefinementValues(KeldranSession& s, const std::string& key, HistogramKind kind) {
  HistogramData& h = s.histogram;
  std::string run;
  // Without the run record nothing below is read, and the range and coefficients are left as the
  // caller set them.
  if (!recordValue(s.experimentUnit, kRefinementRunKey, run)) {
    // A background type left from the histogram before would not belong to this one.
    h.backgroundType = 0;
    h.backgroundTermCount = 0;
    return;
  }
  readValue(kRefinementRunKey, run, "(43X,I4)", {&h.refinementCycles});
  // The 16 characters of ", L-S cycle " and I4 go right after the constants text, at column 24 for
  // TOF and 15 otherwise, so readConstants must run first.
  s.plotTitles[1].replace(kind == HistogramKind::TimeOfFlight ? 24 : 15, 16,
                          fmt::write("(', L-S cycle ',I4)", {h.refinementCycles}));
  std::string range;
  // When the range record is missing, a record of two F10 fields, 1.0 and 100.0, is made up so the
  // same read still fills rangeMin and rangeMax.
  if (!recordValue(s.experimentUnit, key + " TRNGE", range)) range = padded("       1.0     100.0", 68);
  readValue(key + " TRNGE", range, "(2F10.0)", {&h.rangeMin, &h.rangeMax});
  readRecordValue(s.experimentUnit, key + "BAKGD ", "(2I5,15X)", {&h.backgroundType, &h.backgroundTermCount});
  // The cap keeps the term count within backgroundCoefficients, which has room for
  // kMaxBackgroundTerms entries.
  if (h.backgroundTermCount > kMaxBackgroundTerms) {
    say(fmt::write("(A,I5,A,I3,A)", {" **** WARNING ***** Background of", h.backgroundTermCount, " terms cut to",
                                     kMaxBackgroundTerms, " terms"}));
    h.backgroundTermCount = kMaxBackgroundTerms;
  }
  // Each BAKGDn record holds four coefficients. For example, 6 terms need (6-1)/4+1 = 2 records.
  // With 0 terms, (0-1)/4 truncates to 0, so one record is still read but nothing is stored.
  for (int32_t record = 1; record <= (h.backgroundTermCount - 1) / 4 + 1; ++record) {
    std::string value;
    const std::string coefKey = key + "BAKGD" + std::to_string(record);
    recordValue(s.experimentUnit, coefKey, value);
    // Record r covers terms 4r-3 to 4r, cut at the term count. For example, record 2 with 6 terms
    // stores coefficients[0..1] as terms 5 and 6.
    const int32_t first = 4 * record - 3;
    const int32_t last = std::min(4 * record, h.backgroundTermCount);
    float coefficients[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    readValue(coefKey, value, "(4E15.6)", {&coefficients[0], &coefficients[1], &coefficients[2], &coefficients[3]});
    for (int32_t term = first; term <= last; ++term) h.backgroundCoefficients[term - 1] = coefficients[term - first];
  }
}

// A nonzero pointCount means the arrays of an earlier read exist, so they are freed before all
// nine are taken again at the new size.
void takeArrays(HistogramData& h, int32_t pointCount) {
  if (h.pointCount != 0) {
    for (auto* a : {&h.positions, &h.observed, &h.calculated, &h.factors, &h.weights, &h.plotX, &h.plotObserved,
                    &h.plotCalculated})
      FREMEM(*a);
    FREMEM(h.codes);
  }
  h.pointCount = pointCount;
  const auto n = static_cast<std::size_t>(pointCount);
  for (auto* a :
       {&h.positions, &h.observed, &h.calculated, &h.factors, &h.weights, &h.plotX, &h.plotObserved, &h.plotCalculated})
    GETMEM(*a, n);
  GETMEM(h.codes, n);
}

}  // namespace

void readChosenHistogram(KeldranSession& s, int32_t histogramNumber) {
  HistogramData& h = s.histogram;
  h.number = histogramNumber;
  // The table is 0-based while histogram numbers start at 1. h.type changes even on refusal, but
  // loadedType keeps the type of the arrays actually held.
  h.type = s.histogramTypes[histogramNumber - 1];
  // Plotted are the histograms used in the least squares and those of state "D".
  const char state = readHistogramType(h.type).state;
  if (state != kUsedInLeastSquares && state != 'D') {
    say(" Requested histogram not ready for plotting");
    // A number of 0 means nothing is selected. plotHistogram refuses to run while it is 0.
    h.number = 0;
    return;
  }
  const std::string key = HSTKEY(histogramNumber);
  int32_t pointCount = 0;
  readRecordValue(s.experimentUnit, key + " CHANS", "(20X,I10)", {&pointCount});
  if (pointCount < 1) {
    say(" Requested histogram has no profile points - not ready for plotting");
    h.number = 0;
    return;
  }
  say(" The selected histogram is:");
  LSTHST(s.experimentUnit, histogramNumber, h.type);
  OPNPRF(s.stem, histogramNumber, s.profileUnit);
  // The 57 title characters, " Hist " (6), I2 (2) and a blank make 66.
  s.plotTitles[0] = s.experimentTitle.substr(0, 57) + " Hist " + fmt::write("(I2)", {histogramNumber}) + " ";
  const HistogramKind kind = histogramKind(h.type);
  readConstants(s, key, kind);
  s.plotTitles[2].assign(kCaptionLength, ' ');
  // Cleared here so that terms beyond the count read below stay zero.
  h.backgroundCoefficients.fill(0.0f);
  readRefinementValues(s, key, kind);
  // Cleared before RDPROF sets it, together with hasCalculated, for this histogram.
  h.codeUnion = 0;
  say(" Reading histogram - please wait");
  h.hasCalculated = 0;
  requireProfilePoints(s.profileUnit, pointCount);
  // The arrays must be sized before RDPROF writes pointCount values into each of them.
  takeArrays(h, pointCount);
  RDPROF(s.experimentUnit, histogramNumber, h.type, s.profileUnit, h.pointCount,
         {h.codes, h.positions, h.observed, h.calculated, h.factors, h.weights}, h.codeUnion, h.hasCalculated);
  units().close(s.profileUnit);
  // Plotting uses loadedType rather than type, so that a later refused selection cannot pair these
  // arrays with another histogram's type.
  h.loadedType = h.type;
}

}  // namespace varn::keldran
