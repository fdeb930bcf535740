// The raw data set and bank dialogues and the set-up of an accepted bank.
#include "data_commands.h"

#include <algorithm>

#include "expfile/key_index.h"
#include "incident_spectrum.h"
#include "input/dialogue.h"
#include "instrument_file.h"
#include "plot/background_functions.h"
#include "powder/histogram_kind.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/raw_reading.h"
#include "util/console_line.h"

namespace varn::morvite {
namespace {

// bankWord makes this read "scan" for constant-wavelength data and "bank" for the other types.
std::string notFoundLine(const MorviteSession& s) {
  return " Instrument parameter set not found for this " + s.bankWord;
}

// The instrument set of a constant-wavelength scan when the file holds several.
void askInstrumentSet(MorviteSession& s) {
  while (true) {
    ASKINT("Enter instrument parameter set no. (<0 for list)", s.mode, s.instrumentSet);
    // A number below 1 lists the banks and asks again. A set without an ICONS record prints the
    // not-found line. Only an existing set returns.
    if (s.instrumentSet < 1) {
      INSBNKS(s.instrumentUnit, s.bankCount, s.histogramType);
    } else if (!hasInstrumentSet(s.instrumentUnit, s.instrumentSet)) {
      say(notFoundLine(s));
    } else {
      return;
    }
    // Every repeated question is asked with mode 0.
    s.mode = 0;
  }
}

// Positions to milliseconds of time of flight or degrees of 2-theta.
void convertPositions(HistogramKind kind, Bank& bank) {
  const float divisor = filePositionDivisor(kind);
  // A divisor of 1 means the positions are already in the wanted unit, so the pass over the bank
  // is skipped.
  if (divisor == 1.0f) return;
  for (float& x : bank.positions) x /= divisor;
}

void acceptBank(MorviteSession& s, Bank& candidate, const std::string& caption) {
  // The candidate replaces the session bank only here, so a read that ends in refusal leaves the
  // previous bank in place until this point.
  s.bank = std::move(candidate);
  s.captions[0] = caption;
  readBankInstrument(s.instrumentUnit, s.histogramType, s.instrumentSet, s.bankNumber, s.constants, s.captions);
  // Conversion precedes INCNORM, which compares the positions with the spectrum range and
  // evaluates the spectrum at them.
  convertPositions(histogramKind(s.histogramType), s.bank);
  const auto n = static_cast<std::size_t>(s.bank.pointCount);
  // The three buffers are sized to the bank's point count; dropBank frees the same three.
  GETMEM(s.plotX, n);
  GETMEM(s.plotY, n);
  GETMEM(s.inverseSpectrum, n);
  const InstrumentConstants& c = s.constants;
  INCNORM(c.spectrumType, c.spectrumCoefficients, c.spectrumStart, c.spectrumEnd, s.bank.pointCount, s.bank.positions,
          s.inverseSpectrum);
}

void dropBank(MorviteSession& s) {
  s.bank = Bank{};
  FREMEM(s.plotX);
  FREMEM(s.plotY);
  FREMEM(s.inverseSpectrum);
}

}  // namespace

void newRawDataSet(MorviteSession& s) {
  // Blanked names make OPNINST skip its offer and go straight to the name dialogue, where the last
  // opened file is shown as default.
  s.rawFileName.assign(kCaptionLength, ' ');
  s.instrumentFileName.assign(kCaptionLength, ' ');
  // A unit of 0 means nothing is open; files left from the previous set are closed before new
  // units are taken.
  if (s.raw.unit != 0) closeRawFile(s.raw);
  if (s.instrumentUnit != 0) ISAMCL(s.instrumentUnit, "KEEP");
  int32_t nameAsked = 0;
  OPNRAW(s.raw, s.rawFileName, nameAsked);
  INSNAME(s.raw, s.instrumentFileName);
  s.instrumentFile = OPNINST(s.instrumentUnit, s.instrumentFileName, "POWDER");
  readInstrumentHeader(s.instrumentUnit, s.histogramType, s.bankCount);
  s.bankWord = histogramKind(s.histogramType) == HistogramKind::ConstantWavelength ? "scan" : "bank";
}

void chooseBank(MorviteSession& s) {
  const HistogramKind kind = histogramKind(s.histogramType);
  Bank candidate;
  std::string caption = s.captions[0];
  while (true) {
    say(" The raw data file is : " + s.rawFileName);
    ASKINT("Enter " + s.bankWord + " number desired (<0 for list)", s.mode, s.bankNumber);
    // A negative number lists constant-wavelength scans from the raw file, and other types from
    // the instrument file's banks.
    if (s.bankNumber < 0) {
      if (kind == HistogramKind::ConstantWavelength)
        LISTBNK(s.raw);
      else
        INSBNKS(s.instrumentUnit, s.bankCount, s.histogramType);
      s.mode = 0;
      continue;
    }
    // 0 leaves the loop with set 0, and the test after the loop then drops the bank entirely.
    if (s.bankNumber == 0) {
      s.instrumentSet = 0;
      break;
    }
    say(" Reading histogram - please wait");
    int32_t readError = 0;
    RDBANK(s.raw, s.bankNumber, s.histogramType, caption, candidate.pointCount, candidate.positions, candidate.counts,
           true, candidate.variances, readError);
    if (readError != 0) {
      say(" " + s.bankWord + " not found - try again");
      s.mode = 0;
      continue;
    }
    // Non-constant-wavelength types use the bank number as the set. A constant-wavelength file
    // with one set uses set 1; with several, the user picks one.
    if (kind != HistogramKind::ConstantWavelength)
      s.instrumentSet = s.bankNumber;
    else if (s.bankCount == 1)
      s.instrumentSet = 1;
    else
      askInstrumentSet(s);
    // Checked here because the bank-number and single-set paths never looked for the set's ICONS
    // record.
    if (hasInstrumentSet(s.instrumentUnit, s.instrumentSet)) break;
    say(notFoundLine(s));
    s.mode = 0;
  }
  // Mode goes back to 1 for the next prompt, whichever path left the loop.
  s.mode = 1;
  if (s.instrumentSet < 1) {
    dropBank(s);
    return;
  }
  acceptBank(s, candidate, caption);
}

std::array<FileRead, 2> filesRead(const MorviteSession& s) {
  // The identities captured when each file was opened, paired with the words used to describe
  // them.
  return {FileRead{s.raw.identity, "raw data file"}, FileRead{s.instrumentFile, "instrument parameter file"}};
}

}  // namespace varn::morvite
