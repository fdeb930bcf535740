// The listing of a histogram for the commands L, H and N.
#include "histogram_listing.h"

#include <string>

#include "experiment_values.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "powder/histogram_kind.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::keldran {
namespace {

// Writes a formatted text that may span several lines.
void sayRecords(const std::string& text) {
  // Says each piece of text between newlines as its own line, so a text without a newline is one
  // line.
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    say(std::string_view(text).substr(start, end - start));
  // The piece after the last newline is always said, even when it is empty.
  say(std::string_view(text).substr(start));
}

// What the listing shows besides the number and title: for four powder types the bank and its angle or wavelengths.
enum class Head { FlightTwoTheta, EnergyTwoTheta, NeutronWavelength, XrayWavelengths, TitleOnly };

// Only neutron time of flight, X-ray energy dispersive, and neutron or X-ray constant wavelength
// get a bank line; any other powder type, and any type that is not powder, shows only its title.
Head headOf(const HistogramType& type) {
  if (!type.powder()) return Head::TitleOnly;
  if (type.neutron() && type.kind == HistogramKind::TimeOfFlight) return Head::FlightTwoTheta;
  if (type.xray() && type.kind == HistogramKind::EnergyDispersive) return Head::EnergyTwoTheta;
  if (type.neutron() && type.kind == HistogramKind::ConstantWavelength) return Head::NeutronWavelength;
  if (type.xray() && type.kind == HistogramKind::ConstantWavelength) return Head::XrayWavelengths;
  return Head::TitleOnly;
}

// Reads the bank and the angle or wavelengths that the heading kind needs, then writes the
// two-line heading. Missing records are read as blanks, and their found flag is not used.
void headLines(int32_t experimentUnit, int32_t histogramNumber, Head head, const std::string& title) {
  const std::string key = HSTKEY(histogramNumber);
  int32_t bank = 0;
  float first = 0.0f, second = 0.0f;
  // Every heading except TitleOnly reads the bank number from the histogram's BANK record.
  if (head != Head::TitleOnly) readRecordValue(experimentUnit, key + " BANK ", "(I5)", {&bank});
  if (head == Head::FlightTwoTheta) {
    // For time of flight, the two-theta angle is the second 10-character field of BNKPAR.
    readRecordValue(experimentUnit, key + "BNKPAR", "(10X,F10.0)", {&first});
  } else if (head == Head::EnergyTwoTheta || head == Head::NeutronWavelength) {
    readRecordValue(experimentUnit, key + " ICONS", "(F10.0)", {&first});
  } else if (head == Head::XrayWavelengths) {
    // X-ray constant wavelength reads two wavelengths from ICONS, while the other kinds read only
    // its first field.
    readRecordValue(experimentUnit, key + " ICONS", "(2F10.0)", {&first, &second});
  }
  const std::string_view titleText = title;
  if (head == Head::FlightTwoTheta || head == Head::EnergyTwoTheta) {
    sayRecords(fmt::write("(' Histogram no. ',I3,' Bank no.',I3,' Two-theta = ',F8.2,/,' Title: ',A)",
                          {histogramNumber, bank, first, titleText}));
  } else if (head == Head::NeutronWavelength) {
    sayRecords(fmt::write("(' Histogram no. ',I3,' Bank no.',I3,' Lambda = ',F8.5,/,' Title: ',A)",
                          {histogramNumber, bank, first, titleText}));
  } else if (head == Head::XrayWavelengths) {
    sayRecords(fmt::write("(' Histogram no. ',I3,' Bank no.',I3,' Lambda1,lambda2 = ',2F8.5,/,' Title: ',A)",
                          {histogramNumber, bank, first, second, titleText}));
  } else {
    sayRecords(fmt::write("(' Histogram no. ',I3,/,' Title: ',A)", {histogramNumber, titleText}));
  }
}

// Used and not-used states end the status listing at once; the other states give different
// messages for powder and for single-crystal histograms. A type that is neither prints nothing
// here.
void statusLines(const HistogramType& type) {
  const char state = type.state;
  if (state == kUsedInLeastSquares) return say(" **** Histogram will be used in least-squares");
  if (state == kNotUsedInLeastSquares) return say(" **** Histogram will not be used in least-squares");
  // Powder histograms that are not ready always print this line, followed by a line for a known
  // state.
  if (type.powder()) {
    say(" Histogram is not ready to be used in least-squares");
    if (state == 'R') say(" Histogram needs to be processed by TRIMVOK");
    if (state == 'E') say(" Minimum d-spacing must be set before processing by TRIMVOK");
    if (state == 'X') say(" Histogram is the VICTIM of an aborted TRIMVOK run");
  } else if (type.singleCrystal()) {
    if (state == 'R') say(" Histogram needs to be processed by TORVEL");
    if (state == 'F') say(" Histogram peak positions have been determined by PELSAR");
    if (state == 'G') say(" Histogram peak positions determined by PELSAR, but will NOT be used");
    if (state == 'I') say(" Histogram intensity data has been generated with QUENTAL");
    if (state == 'N') say(" New SCD histogram which has not been processed with either PELSAR or QUENTAL");
    if (state == 'X') say(" Histogram is the VICTIM of an aborted TORVEL run");
  }
}

}  // namespace

void LSTHST(int32_t experimentUnit, int32_t histogramNumber, std::string_view histogramType) {
  const HistogramType type = readHistogramType(histogramType);
  std::string value;
  // The title is taken from the HNAM record, skipping its first two characters and keeping at most
  // 60.
  recordValue(experimentUnit, HSTKEY(histogramNumber) + "  HNAM", value);
  headLines(experimentUnit, histogramNumber, headOf(type), value.substr(2, 60));
  statusLines(type);
}

}  // namespace varn::keldran
