// The raw data set and bank dialogues and the set-up of an accepted bank.
#include "data_commands.h"

#include <algorithm>

#include "console_line.h"
#include "expfile/key_index.h"
#include "incident_spectrum.h"
#include "input/dialogue.h"
#include "instrument_file.h"
#include "plot/background_functions.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/raw_reading.h"
#include "powder/histogram_kind.h"

namespace varn::morvite {
namespace {

std::string notFoundLine(const MorviteSession& s) { return " Instrument parameter set not found for this " + s.BNKWRD; }

// The instrument set of a constant-wavelength scan when the file holds several.
void askInstrumentSet(MorviteSession& s) {
  while (true) {
    ASKINT("Enter instrument parameter set no. (<0 for list)", s.mode, s.ISET);
    if (s.ISET < 1) {
      INSBNKS(s.INSUNT, s.NBANK, s.HTYPE);
    } else if (!hasInstrumentSet(s.INSUNT, s.ISET)) {
      say(notFoundLine(s));
    } else {
      return;
    }
    s.mode = 0;
  }
}

// Positions to milliseconds of time of flight or degrees of 2-theta.
void convertPositions(HistogramKind kind, Bank& bank) {
  const float divisor = filePositionDivisor(kind);
  if (divisor == 1.0f) return;
  for (float& x : bank.X) x /= divisor;
}

void acceptBank(MorviteSession& s, Bank& candidate, const std::string& caption) {
  s.bank = std::move(candidate);
  s.TITLE[0] = caption;
  readBankInstrument(s.INSUNT, s.HTYPE, s.ISET, s.IBANK, s.constants, s.TITLE);
  convertPositions(histogramKind(s.HTYPE), s.bank);
  const auto n = static_cast<std::size_t>(s.bank.NPTS);
  GETMEM(s.XPLT, n);
  GETMEM(s.YPLT, n);
  GETMEM(s.RNORM, n);
  const InstrumentConstants& c = s.constants;
  INCNORM(c.spectrumType, c.spectrumCoefficients, c.spectrumStart, c.spectrumEnd, s.bank.NPTS, s.bank.X, s.RNORM);
}

void dropBank(MorviteSession& s) {
  s.bank = Bank{};
  FREMEM(s.XPLT);
  FREMEM(s.YPLT);
  FREMEM(s.RNORM);
}

}  // namespace

void newRawDataSet(MorviteSession& s) {
  s.RAWNAM.assign(kCaptionLength, ' ');
  s.INSNAM.assign(kCaptionLength, ' ');
  if (s.raw.unit != 0) closeRawFile(s.raw);
  if (s.INSUNT != 0) ISAMCL(s.INSUNT, "KEEP");
  int32_t ISTAT = 0;
  OPNRAW(s.raw, s.RAWNAM, ISTAT);
  INSNAME(s.raw, s.INSNAM);
  OPNINST(s.INSUNT, s.INSNAM, "POWDER");
  readInstrumentHeader(s.INSUNT, s.HTYPE, s.NBANK);
  s.BNKWRD = histogramKind(s.HTYPE) == HistogramKind::ConstantWavelength ? "scan" : "bank";
}

void chooseBank(MorviteSession& s) {
  const HistogramKind kind = histogramKind(s.HTYPE);
  Bank candidate;
  std::string caption = s.TITLE[0];
  while (true) {
    say(" The raw data file is : " + s.RAWNAM);
    ASKINT("Enter " + s.BNKWRD + " number desired (<0 for list)", s.mode, s.IBANK);
    if (s.IBANK < 0) {
      if (kind == HistogramKind::ConstantWavelength) LISTBNK(s.raw);
      else INSBNKS(s.INSUNT, s.NBANK, s.HTYPE);
      s.mode = 0;
      continue;
    }
    if (s.IBANK == 0) {
      s.ISET = 0;
      break;
    }
    say(" Reading histogram - please wait");
    int32_t IERR = 0;
    RDBANK(s.raw, s.IBANK, s.HTYPE, caption, candidate.NPTS, candidate.X, candidate.Y, true, candidate.VAR, IERR);
    if (IERR != 0) {
      say(" " + s.BNKWRD + " not found - try again");
      s.mode = 0;
      continue;
    }
    if (kind != HistogramKind::ConstantWavelength) s.ISET = s.IBANK;
    else if (s.NBANK == 1) s.ISET = 1;
    else askInstrumentSet(s);
    if (hasInstrumentSet(s.INSUNT, s.ISET)) break;
    say(notFoundLine(s));
    s.mode = 0;
  }
  s.mode = 1;
  if (s.ISET < 1) {
    dropBank(s);
    return;
  }
  acceptBank(s, candidate, caption);
}

}  // namespace varn::morvite
