// Commands H and N after the choice: readiness checks, listing, constants, titles and profile points.
#include "histogram_reading.h"

#include <algorithm>
#include <string>

#include "experiment_values.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "histogram_listing.h"
#include "profile_file.h"
#include "util/field_format.h"
#include "console_line.h"
#include "util/units.h"
#include "powder/histogram_kind.h"

namespace varn::keldran {
namespace {

std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// The instrument constants and the second title line by the scan letter.
void readConstants(KeldranSession& s, const std::string& key, HistogramKind kind) {
  HistogramData& h = s.HSTDAT;
  std::string& title = s.PTITLE[1];
  title.assign(66, ' ');
  if (kind == HistogramKind::TimeOfFlight) {
    readRecordValue(s.IEXP, key + " BANK ", "(I5)", {&h.IBANK});
    readRecordValue(s.IEXP, key + "BNKPAR", "(10X,F10.0)", {&h.WAVE});
    title = padded(fmt::write("('Bank ',I2,', 2-Theta ',F7.1)", {h.IBANK, h.WAVE}), 66);
    readRecordValue(s.IEXP, key + " ICONS", "(3F10.0)", {&h.DIFC, &h.DIFA, &h.ZERO});
    h.DIFC /= 1000.0f;
    h.DIFA /= 1000.0f;
    h.ZERO /= 1000.0f;
    float ityp = 0.0f;
    readRecordValue(s.IEXP, key + "I ITYP", "(15X,F10.4)", {&ityp});
    h.BKGSCL = 180.0f / ityp;
  } else if (kind == HistogramKind::ConstantWavelength) {
    readRecordValue(s.IEXP, key + " ICONS", "(F10.0,10X,F10.0)", {&h.WAVE, &h.ZERO});
    h.ZERO /= 100.0f;
    title = padded(fmt::write("('Lambda ',F6.4,' A')", {h.WAVE}), 66);
    h.BKGSCL = 180.0f;
  } else if (kind == HistogramKind::EnergyDispersive) {
    readRecordValue(s.IEXP, key + " ICONS", "(F10.0)", {&h.WAVE});
    title = padded(fmt::write("('2-Theta ',F6.4,' A')", {h.WAVE}), 66);
    h.BKGSCL = 250.0f;
  }
}

// The least-squares cycle, range and background, present only after a least-squares run.
void readRefinementValues(KeldranSession& s, const std::string& key, HistogramKind kind) {
  HistogramData& h = s.HSTDAT;
  std::string run;
  if (!recordValue(s.IEXP, "  RAXO  RUN ", run)) {
    // A background type left from the histogram before would not belong to this one.
    h.IBTYP = 0;
    h.NBTRM = 0;
    return;
  }
  readValue("  RAXO  RUN ", run, "(43X,I4)", {&h.LSCYC});
  s.PTITLE[1].replace(kind == HistogramKind::TimeOfFlight ? 24 : 15, 16, fmt::write("(', L-S cycle ',I4)", {h.LSCYC}));
  std::string range;
  if (!recordValue(s.IEXP, key + " TRNGE", range)) range = padded("       1.0     100.0", 68);
  readValue(key + " TRNGE", range, "(2F10.0)", {&h.TMIN, &h.TMAX});
  readRecordValue(s.IEXP, key + "BAKGD ", "(2I5,15X)", {&h.IBTYP, &h.NBTRM});
  if (h.NBTRM > kMaxBackgroundTerms) {
    say(fmt::write("(A,I5,A,I3,A)", {" **** WARNING ***** Background of", h.NBTRM,
                                      " terms cut to", kMaxBackgroundTerms, " terms"}));
    h.NBTRM = kMaxBackgroundTerms;
  }
  for (int32_t I = 1; I <= (h.NBTRM - 1) / 4 + 1; ++I) {
    std::string value;
    const std::string coefKey = key + "BAKGD" + std::to_string(I);
    recordValue(s.IEXP, coefKey, value);
    const int32_t first = 4 * I - 3;
    const int32_t last = std::min(4 * I, h.NBTRM);
    float c[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    readValue(coefKey, value, "(4E15.6)", {&c[0], &c[1], &c[2], &c[3]});
    for (int32_t j = first; j <= last; ++j) h.BCOEF[j - 1] = c[j - first];
  }
}

void takeArrays(HistogramData& h, int32_t npnt) {
  if (h.NPNT != 0) {
    for (auto* a : {&h.XRAW, &h.YOBS, &h.YCALC, &h.FACT, &h.WT, &h.XPLT, &h.YOPLT, &h.YCPLT}) FREMEM(*a);
    FREMEM(h.ICODE);
  }
  h.NPNT = npnt;
  const auto n = static_cast<std::size_t>(npnt);
  for (auto* a : {&h.XRAW, &h.YOBS, &h.YCALC, &h.FACT, &h.WT, &h.XPLT, &h.YOPLT, &h.YCPLT}) GETMEM(*a, n);
  GETMEM(h.ICODE, n);
}

}  // namespace

void readChosenHistogram(KeldranSession& s, int32_t IHST) {
  HistogramData& h = s.HSTDAT;
  h.IHST = IHST;
  h.HTYP = s.HTYPE[IHST - 1];
  if (h.HTYP[3] != ' ' && h.HTYP[3] != 'D') {
    say(" Requested histogram not ready for plotting");
    h.IHST = 0;
    return;
  }
  const std::string key = HSTKEY(IHST);
  int32_t npnt = 0;
  readRecordValue(s.IEXP, key + " CHANS", "(20X,I10)", {&npnt});
  if (npnt < 1) {
    say(" Requested histogram has no profile points - not ready for plotting");
    h.IHST = 0;
    return;
  }
  say(" The selected histogram is:");
  LSTHST(s.IEXP, IHST, h.HTYP);
  OPNPRF(s.IEXP, IHST, s.profileUnit);
  s.PTITLE[0] = s.EXPTTL.substr(0, 57) + " Hist " + fmt::write("(I2)", {IHST}) + " ";
  const HistogramKind kind = histogramKind(h.HTYP);
  readConstants(s, key, kind);
  s.PTITLE[2].assign(66, ' ');
  h.BCOEF.fill(0.0f);
  readRefinementValues(s, key, kind);
  h.ICODOR = 0;
  say(" Reading histogram - please wait");
  h.ICALAV = 0;
  requireProfilePoints(s.profileUnit, npnt);
  takeArrays(h, npnt);
  RDPROF(s.IEXP, IHST, h.HTYP, s.profileUnit, h.NPNT, {h.ICODE, h.XRAW, h.YOBS, h.YCALC, h.FACT, h.WT},
         h.ICODOR, h.ICALAV);
  units().close(s.profileUnit);
  h.loadedType = h.HTYP;
}

}  // namespace varn::keldran
