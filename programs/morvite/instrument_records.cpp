// The keyed records of the instrument parameter file: header, bank constants, name, spectrum, bank list.
#include <cmath>
#include <optional>

#include "expfile/expget.h"
#include "instrument_file.h"
#include "powder/histogram_kind.h"
#include "util/console_line.h"
#include "util/degree_trig.h"
#include "util/field_format.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::morvite {
namespace {

// How a bank's constants are laid out in the instrument file, by the radiation and scan of the type.
enum class ConstantsLayout { TimeOfFlight, NeutronWavelength, XrayWavelength, XrayEnergy, None };

// Any other combination, such as energy-dispersive neutron data, gives None, which reads no
// constants and lists no banks.
ConstantsLayout layoutOf(std::string_view histogramType) {
  const HistogramType type = readHistogramType(histogramType);
  if (type.kind == HistogramKind::TimeOfFlight) return ConstantsLayout::TimeOfFlight;
  if (type.kind == HistogramKind::ConstantWavelength && type.neutron()) return ConstantsLayout::NeutronWavelength;
  if (type.kind == HistogramKind::ConstantWavelength && type.xray()) return ConstantsLayout::XrayWavelength;
  if (type.kind == HistogramKind::EnergyDispersive && type.xray()) return ConstantsLayout::XrayEnergy;
  return ConstantsLayout::None;
}

// The value of a record, blank when the record is missing; found tells which.
std::string valueOf(int32_t unit, const std::string& key, bool* found = nullptr) {
  std::string value;
  const bool present = recordValue(unit, key, value);
  // Presence is reported only when a pointer is given; hasInstrumentSet and bankLine use it, and
  // the other callers take the value alone.
  if (found != nullptr) *found = present;
  return value;
}

void readConstants(int32_t instrumentUnit, ConstantsLayout layout, int32_t instrumentSet, int32_t bankNumber,
                   InstrumentConstants& c, std::string& caption) {
  // INSKEY yields six characters, and " ICONS" (with its leading blank), "BNKPAR", "I ITYP",
  // "ICOFFk" and "BNKNAM" each add six, giving twelve-character keys such as "INS 12 ICONS".
  const std::string prefix = INSKEY(instrumentSet);
  const std::string icons = valueOf(instrumentUnit, prefix + " ICONS");
  DiffractometerConstants& d = c.diffractometer;
  switch (layout) {
    case ConstantsLayout::TimeOfFlight:
      readInstrumentFields(instrumentUnit, "(3F10.0)", icons, {&d.difc, &d.difa, &d.zero});
      readInstrumentFields(instrumentUnit, "(10X,F10.0)", valueOf(instrumentUnit, prefix + "BNKPAR"), {&c.twoTheta});
      say(fmt::write("(' Bank ',I2,' DIFC = ',F10.2,' 2-theta = ',F10.3)", {instrumentSet, d.difc, c.twoTheta}));
      caption = fmt::write("(' Bank no. = ',I2,' Two-theta = ',F8.2)", {instrumentSet, c.twoTheta});
      // Scaled only after the line and caption are written, so those show the file's values: a
      // DIFC of 5000.0 prints as 5000.00 but is kept as 5.0.
      d.difc /= 1000.0f;
      d.difa /= 1000.0f;
      d.zero /= 1000.0f;
      // Half the bank angle, made positive: a 2-theta of 90 gives sin 45°, about 0.7071, and -90
      // gives the same.
      c.sinTheta = std::abs(SIND(c.twoTheta / 2.0f));
      break;
    case ConstantsLayout::NeutronWavelength:
      // Wavelength comes from columns 1-10 and zero from 21-30; the middle ten columns are
      // skipped.
      readInstrumentFields(instrumentUnit, "(F10.0,10X,F10.0)", icons, {&d.wave, &d.zero});
      say(fmt::write("(' Scan ',I2,' Lambda = ',F10.5)", {bankNumber, d.wave}));
      caption = fmt::write("(' Scan no. = ',I2,' Lambda = ',F8.4)", {bankNumber, d.wave});
      // Zero is divided by 100, so 5.0 in the file is kept as 0.05.
      d.zero /= 100.0f;
      break;
    case ConstantsLayout::XrayWavelength:
      // Reads the two wavelengths, zero, ten skipped columns, polarization in columns 41-50, the
      // integer polarization type, then the second-to-first ratio.
      readInstrumentFields(
          instrumentUnit, "(3F10.0,10X,F10.0,I5,F10.0)", icons,
          {&d.wave, &c.secondWavelength, &d.zero, &c.polarization, &c.polarizationType, &c.secondToFirstRatio});
      say(fmt::write(
          "(' Scan ',I2,' Lambda-1 = ',F10.5,' Lambda-2 = ',F10.5,/,' Polariz. = ',F10.5,"
          "' IPOLA = ',I2,' Ka2/Ka1 = ',F10.4)",
          {bankNumber, d.wave, c.secondWavelength, c.polarization, c.polarizationType, c.secondToFirstRatio}));
      caption = fmt::write("(' Scan no. = ',I2,' Lambda1,lambda2 = ',2F8.4)", {bankNumber, d.wave, c.secondWavelength});
      d.zero /= 100.0f;
      break;
    case ConstantsLayout::XrayEnergy:
      // The first field is stored in d.wave but printed and captioned as 2-theta, so for this
      // layout the wavelength slot holds the angle.
      readInstrumentFields(instrumentUnit, "(F10.0,30X,F10.0,I5)", icons,
                           {&d.wave, &c.polarization, &c.polarizationType});
      say(fmt::write("(' Scan ',I2,' 2-Theta = ',F10.5,' Polariz. = ',F10.5,' IPOLA = ',I2)",
                     {bankNumber, d.wave, c.polarization, c.polarizationType}));
      caption = fmt::write("(' Scan no. = ',I2,' 2-Theta = ',F8.4)", {bankNumber, d.wave});
      break;
    // None returns before the resize, leaving the caption as the caller passed it.
    case ConstantsLayout::None: return;
  }
  // resize pads with blanks or cuts, so the caption is always exactly the caption width.
  caption.resize(kCaptionLength, ' ');
}

void readSpectrum(int32_t instrumentUnit, const std::string& prefix, InstrumentConstants& c) {
  readInstrumentFields(instrumentUnit, "(I5,2F10.3)", valueOf(instrumentUnit, prefix + "I ITYP"),
                       {&c.spectrumType, &c.spectrumStart, &c.spectrumEnd});
  // Type 0 needs no coefficients, since INCSPEC returns 1 for it.
  if (c.spectrumType == 0) return;
  for (int k = 1; k <= 3; ++k) {
    // Each ICOFF record holds four E15.6 values: ICOFF1 fills elements 0-3, ICOFF2 4-7 and ICOFF3
    // 8-11, giving coefficients 1-12.
    float* four = &c.spectrumCoefficients[static_cast<std::size_t>(4 * k - 4)];
    readInstrumentFields(instrumentUnit, "(4E15.6)", valueOf(instrumentUnit, prefix + "ICOFF" + std::to_string(k)),
                         {four, four + 1, four + 2, four + 3});
  }
}

// The list line of a bank, or none when the bank has no instrument data of its type.
std::optional<std::string> bankLine(int32_t instrumentUnit, ConstantsLayout layout, int32_t bankNumber) {
  bool found = false;
  // In the time-of-flight case, found is overwritten by the BNKPAR lookup, so there a bank is
  // listed by its BNKPAR record and a positive DIFC.
  const std::string icons = valueOf(instrumentUnit, INSKEY(bankNumber) + " ICONS", &found);
  switch (layout) {
    case ConstantsLayout::TimeOfFlight: {
      float difc = 0.0f, twoTheta = 0.0f;
      readInstrumentFields(instrumentUnit, "(F10.0)", icons, {&difc});
      readInstrumentFields(instrumentUnit, "(10X,F10.0)",
                           valueOf(instrumentUnit, INSKEY(bankNumber) + "BNKPAR", &found), {&twoTheta});
      // Time of flight also needs DIFC above 0; the other layouts need only the ICONS record.
      if (!found || difc <= 0.0f) return std::nullopt;
      return fmt::write("(' Bank ',I2,' DIFC = ',F10.2,' 2-theta = ',F10.3)", {bankNumber, difc, twoTheta});
    }
    case ConstantsLayout::NeutronWavelength: {
      if (!found) return std::nullopt;
      float wave = 0.0f;
      readInstrumentFields(instrumentUnit, "(F10.0)", icons, {&wave});
      return fmt::write("(' Bank ',I2,' Lambda = ',F10.5)", {bankNumber, wave});
    }
    case ConstantsLayout::XrayWavelength: {
      if (!found) return std::nullopt;
      float firstWavelength = 0.0f, secondWavelength = 0.0f, polarization = 0.0f;
      // Columns 41-50 are the same polarization field readConstants reaches after zero and ten
      // skipped columns.
      readInstrumentFields(instrumentUnit, "(2F10.0,20X,F10.0)", icons,
                           {&firstWavelength, &secondWavelength, &polarization});
      return fmt::write("(' Bank ',I2,' Lambda-1 = ',F10.5,' Lambda-2 = ',F10.5,' Polariz. = ',F10.5)",
                        {bankNumber, firstWavelength, secondWavelength, polarization});
    }
    case ConstantsLayout::XrayEnergy: {
      if (!found) return std::nullopt;
      float twoTheta = 0.0f, polarization = 0.0f;
      // Ten columns plus 30 skipped put polarization at columns 41-50, as in readConstants.
      readInstrumentFields(instrumentUnit, "(F10.0,30X,F10.0)", icons, {&twoTheta, &polarization});
      return fmt::write("(' Bank ',I2,' 2-Theta = ',F10.5,' Polariz. = ',F10.5)", {bankNumber, twoTheta, polarization});
    }
    // None gives no line, so INSBNKS never reaches here with it, having returned early.
    case ConstantsLayout::None: break;
  }
  return std::nullopt;
}

}  // namespace

void readInstrumentFields(int32_t unit, std::string_view layout, std::string_view value,
                          std::span<const fmt::Target> targets) {
  const int ioStatus = fmt::read(layout, value, targets);
  // Any non-zero status from fmt::read goes to runtimeError, tagged as a READ on this unit.
  if (ioStatus != 0) runtimeError("READ", ioStatus, unit);
}

void readInstrumentFields(int32_t unit, std::string_view layout, std::string_view value,
                          std::initializer_list<fmt::Target> targets) {
  // Lets callers pass a braced list of targets, viewed as a span over the list's storage.
  readInstrumentFields(unit, layout, value, std::span<const fmt::Target>(targets.begin(), targets.size()));
}

// Bank 7 gives "INS  7" and bank 12 gives "INS 12".
std::string INSKEY(int32_t bankNumber) { return fmt::write("('INS ',I2)", {bankNumber}); }

void readInstrumentHeader(int32_t instrumentUnit, std::string& histogramType, int32_t& bankCount) {
  // Keeps the four characters starting at the value's third character.
  histogramType = valueOf(instrumentUnit, "INS   HTYPE ").substr(2, 4);
  // Set to 0 before the read, so the count has a defined value whatever the BANK record holds.
  bankCount = 0;
  readInstrumentFields(instrumentUnit, "(I5)", valueOf(instrumentUnit, "INS   BANK  "), {&bankCount});
}

bool hasInstrumentSet(int32_t instrumentUnit, int32_t instrumentSet) {
  bool found = false;
  // Only the record's presence matters; its value is discarded.
  valueOf(instrumentUnit, INSKEY(instrumentSet) + " ICONS", &found);
  return found;
}

void readBankInstrument(int32_t instrumentUnit, std::string_view histogramType, int32_t instrumentSet,
                        int32_t bankNumber, InstrumentConstants& c, std::array<std::string, 3>& captions) {
  readConstants(instrumentUnit, layoutOf(histogramType), instrumentSet, bankNumber, c, captions[1]);
  const std::string prefix = INSKEY(instrumentSet);
  captions[0].replace(52, 12, valueOf(instrumentUnit, prefix + "BNKNAM").substr(1, 12));
  readSpectrum(instrumentUnit, prefix, c);
}

void INSBNKS(int32_t instrumentUnit, int32_t bankCount, std::string_view histogramType) {
  say(" Available banks of data:");
  const ConstantsLayout layout = layoutOf(histogramType);
  // With no layout, only the heading is printed.
  if (layout == ConstantsLayout::None) return;
  int32_t listed = 0;
  // Stops after bankCount listed banks or at bank 99. Banks without data print a line but do not
  // count: with bankCount 2 and data in banks 1 and 3, it prints 1, the no-data line for 2, then
  // 3.
  for (int32_t bankNumber = 1; listed < bankCount && bankNumber < 100; ++bankNumber) {
    if (const auto line = bankLine(instrumentUnit, layout, bankNumber)) {
      say(*line);
      ++listed;
    } else {
      say(fmt::write("(A,I2)", {" No instrument data available for bank ", bankNumber}));
    }
  }
}

}  // namespace varn::morvite
