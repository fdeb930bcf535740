// The coefficient listings: per kind and profile type, title lines and the coefficients with their flags.
//
// Each label in a layout carries its coefficient's place ("#7"), and the values are handed to the layout in
// label order, so a layout that shows the places out of order still puts each value beside its label. The
// count of a type comes from the coefficient table.
#include "peakfit/coefficient_listings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/field_format.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

using Coefficients = std::span<const float, kProfileCoefficients>;
using Flags = std::span<const char, kProfileCoefficients>;
using Lines = std::span<const std::string_view>;

// One listing: the title lines and the layouts of the coefficient block, written one after the other.
struct Listing {
  // Titles are written first, one per line, then each block layout in order.
  Lines titles;
  Lines blocks;
};

// ---- title lines ----
constexpr std::string_view kThompsonCoxHastings =
    " P. Thompson, D.E. Cox & J.B. Hastings (1987) J. Appl. Cryst. 20, 79-83";
// Shared reference lines, reused by several listings.
constexpr std::string_view kHoward = " C.J. Howard (1982) J. Appl. Cryst. 15, 615-620";
constexpr std::string_view kStephens = " Microstrain broadening after P.W. Stephens (1999) J. Appl. Cryst. 32, 281-289";

constexpr std::array<std::string_view, 1> kEnergy1Titles{" Profile coefficients for Gaussian function"};
constexpr std::array<std::string_view, 3> kEnergy2Titles{
    " Profile coefficients for pseudo-Voigt function",
    " G.K. Wertheim, M.A. Butler, K.W. West & D.N.E. Buchanan (1974) Rev. Sci. Instrum. 45, 1369-1371",
    kThompsonCoxHastings};
// Constant-wavelength type 1, the Gaussian profile.
constexpr std::array<std::string_view, 4> kWavelength1Titles{
    " Profile coefficients for Simpson's rule integration of Gaussian function",
    " H.M. Rietveld (1969) J. Appl. Cryst. 2, 65-71",
    " G. Caglioti, A. Paoletti & F.P. Ricci (1958) Nucl. Instrum. 3, 223-228", kHoward};
constexpr std::array<std::string_view, 3> kWavelength2Titles{
    " Profile coefficients for Simpson's rule integration of pseudovoigt function", kHoward, kThompsonCoxHastings};
// This line ends unfinished, and the next title line (Thompson, Cox and Hastings) completes it.
// Types 3, 4 and 5 all open with this pair followed by the asymmetry correction.
constexpr std::string_view kAxialTitle = " Pseudovoigt profile coefficients as parameterized in";
constexpr std::string_view kAxialCorrection =
    " Asymmetry correction of L.W. Finger, D.E. Cox & A.P. Jephcoat (1994) J. Appl. Cryst. 27, 892-900";
constexpr std::array<std::string_view, 3> kWavelength3Titles{kAxialTitle, kThompsonCoxHastings, kAxialCorrection};
// Type 4 adds the microstrain reference; type 5 adds the strain-components line.
constexpr std::array<std::string_view, 4> kWavelength4Titles{kAxialTitle, kThompsonCoxHastings, kAxialCorrection,
                                                             kStephens};
constexpr std::array<std::string_view, 4> kWavelength5Titles{kAxialTitle, kThompsonCoxHastings, kAxialCorrection,
                                                             " Includes generalized strain components"};
constexpr std::array<std::string_view, 3> kFlight1Titles{
    " Profile coefficients for Von Dreele-Jorgensen-Windsor convolution function",
    " R.B. Von Dreele, J.D. Jorgensen & C.G. Windsor (1982) J. Appl. Cryst. 15, 581-589",
    " Modified by the first author (unpublished)"};
constexpr std::array<std::string_view, 4> kFlight2Titles{
    " Profile coefficients for the Ikeda-Carpenter-David function: a convolution",
    " of the Ikeda-Carpenter moderator pulse function and a pseudo-Voigt function",
    " S. Ikeda & J.M. Carpenter (1985) Nucl. Instrum. Methods A239, 536-544", " W.I.F. David (unpublished)"};
constexpr std::string_view kExponentialTitle = " Profile coefficients for exponential pseudovoigt";
constexpr std::string_view kExponentialSource = " convolution (unpublished)";
// Time-of-flight types 3 and 4 share these two lines; type 4 adds the microstrain reference.
constexpr std::array<std::string_view, 2> kFlight3Titles{kExponentialTitle, kExponentialSource};
constexpr std::array<std::string_view, 3> kFlight4Titles{kExponentialTitle, kExponentialSource, kStephens};

// ---- coefficient blocks ----
constexpr std::string_view kEnergy1Block =
    "(' #1(A)    = ',F8.5,1X,A,' #2(B)    = ',F8.5,1X,A,' #3(C)    = ',F8.5,1X,A,/,"
    "' #4(ds)   = ',F8.4,1X,A,' #5(cds)  = ',F8.4,1X,A)";
// Every coefficient field is followed by 1X,A for its one-character flag, and each "/" starts a
// new output line.
constexpr std::string_view kEnergy2Block =
    "(' #1(A)    = ',F8.5,1X,A,' #2(B)    = ',F8.5,1X,A,' #3(C)    = ',F8.5,1X,A,/,"
    "' #4(ds)   = ',F8.4,1X,A,' #5(cds)  = ',F8.4,1X,A,' #6(LX)   = ',F8.3,1X,A,/,"
    "' #7(LY)   = ',F8.3,1X,A,' #8(ptec) = ',F8.3,1X,A,' #9(stec) = ',F8.3,1X,A)";
constexpr std::string_view kWavelength1Block =
    "(' #1(U)    = ',F8.3,1X,A,' #2(V)    = ',F8.3,1X,A,' #3(W)    = ',F8.3,1X,A,/,"
    "' #4(asym) = ',F8.4,1X,A,' #5(F1)   = ',F8.3,1X,A,' #6(F2)   = ',F8.3,1X,A)";
// Type 2 shows places 1 to 18 in a single block.
constexpr std::string_view kWavelength2Block =
    "(' #1(GU)   = ',F8.3,1X,A,' #2(GV)   = ',F8.3,1X,A,' #3(GW)   = ',F8.3,1X,A,/,"
    "' #4(LX)   = ',F8.3,1X,A,' #5(LY)   = ',F8.3,1X,A,' #6(trns) = ',F8.3,1X,A,/,"
    "' #7(asym) = ',F8.4,1X,A,' #8(shft) = ',F8.4,1X,A,' #9(GP)   = ',F8.3,1X,A,/,"
    "' #10(stec)= ',F8.2,1X,A,' #11(ptec)= ',F8.2,1X,A,' #12(sfec)= ',F8.2,1X,A,/,"
    "' #13(L11) = ',F8.3,1X,A,' #14(L22) = ',F8.3,1X,A,' #15(L33) = ',F8.3,1X,A,/,"
    "' #16(L12) = ',F8.3,1X,A,' #17(L13) = ',F8.3,1X,A,' #18(L23) = ',F8.3,1X,A)";
// Places 1 to 13 of types 3 and 5.
constexpr std::string_view kAxialBlock =
    "(' #1(GU)   = ',F8.3,1X,A,' #2(GV)   = ',F8.3,1X,A,' #3(GW)   = ',F8.3,1X,A,/,"
    "' #4(GP)   = ',F8.3,1X,A,' #5(LX)   = ',F8.3,1X,A,' #6(LY)   = ',F8.3,1X,A,/,"
    "' #7(S/L)  = ',F8.4,1X,A,' #8(H/L)  = ',F8.4,1X,A,/,"
    "' #9(trns) = ',F8.2,1X,A,' #10(shft)= ',F8.4,1X,A,/,"
    "' #11(stec)= ',F8.2,1X,A,' #12(ptec)= ',F8.2,1X,A,' #13(sfec)= ',F8.2,1X,A)";
// Places 14 to 19 of type 3, written after kAxialBlock's places 1 to 13.
constexpr std::string_view kWavelength3Lattice =
    "(' #14(L11) = ',F8.3,1X,A,' #15(L22) = ',F8.3,1X,A,' #16(L33) = ',F8.3,1X,A,/,"
    "' #17(L12) = ',F8.3,1X,A,' #18(L13) = ',F8.3,1X,A,' #19(L23) = ',F8.3,1X,A)";
// Places 1 to 12 of type 4. The microstrain terms, places 13 to 27, come from the shared strain
// blocks.
constexpr std::string_view kWavelength4Block =
    "(' #1(GU)   = ',F8.3,1X,A,' #2(GV)   = ',F8.3,1X,A,' #3(GW)   = ',F8.3,1X,A,/,"
    "' #4(GP)   = ',F8.3,1X,A,' #5(LX)   = ',F8.3,1X,A,' #6(ptec) = ',F8.2,1X,A,/,"
    "' #7(trns) = ',F8.2,1X,A,' #8(shft) = ',F8.4,1X,A,' #9(sfec) = ',F8.2,1X,A,/,"
    "' #10(S/L) = ',F8.4,1X,A,' #11(H/L) = ',F8.4,1X,A,' #12(eta) = ',F8.4,1X,A)";
// Places 14 to 19 of type 5, the strain counterpart of kWavelength3Lattice.
constexpr std::string_view kWavelength5Strain =
    "(' #14(D11) = ',F8.3,1X,A,' #15(D22) = ',F8.3,1X,A,' #16(D33) = ',F8.3,1X,A,/,"
    "' #17(D12) = ',F8.3,1X,A,' #18(D13) = ',F8.3,1X,A,' #19(D23) = ',F8.3,1X,A)";
// The places are shown column by column, so the labels read #1, #3, #5, #2, #4, #6, #8, #9, #7,
// #10, #11, #12 and the values are handed over as places 0, 2, 4, 1, 3, 5, 7, 8, 6, 9, 10, 11. 1P
// scales the E fields and 0P resets the scale for the fields after them.
constexpr std::string_view kFlight1Block =
    "(' #1(alp-0) = ',F8.4,1X,A,' #3(bet-0) = ',1P,E12.4,1X,A,' #5(sig-0) = ',0P,F10.3,1X,A,/,"
    "' #2(alp-1) = ',F8.4,1X,A,' #4(bet-1) = ',1P,E12.4,1X,A,' #6(sig-1) = ',0P,F10.3,1X,A,/,"
    "' #8(rstr ) = ',F8.3,1X,A,' #9(rsta ) = ',F12.3,1X,A,' #7(sig-2) = ',F10.3,1X,A,/,"
    "' #10(rsca) = ',F8.3,1X,A,' #11(s1ec) = ',F12.2,1X,A,' #12(s2ec) = ',F10.2,1X,A)";
// This layout is also out of order (#1, #5, #8, #2, ...); labelledPlaces follows the labels, not
// the numbering.
constexpr std::string_view kFlight2Block =
    "(' #1 (alp-0) = ',F8.4,1X,A,' #5 (sig-0) = ',F8.2,1X,A,' #8 (gam-0) = ',F8.2,1X,A,/,"
    "' #2 (alp-1) = ',F8.4,1X,A,' #6 (sig-1) = ',F8.2,1X,A,' #9 (gam-1) = ',F8.2,1X,A,/,"
    "' #3 (beta ) = ',F8.2,1X,A,' #7 (sig-2) = ',F8.2,1X,A,' #10(gam-2) = ',F8.2,1X,A,/,"
    "' #4(switch) = ',F8.2,1X,A,' #11(ptec ) = ',F8.2,1X,A,' #12(stec ) = ',F8.2,1X,A,/,"
    "' #13(difc ) = ',F8.2,1X,A,' #14(difa ) = ',F8.2,1X,A,' #15(zero ) = ',F8.2,1X,A)";
// Places 1 to 15 of types 3 and 5.
constexpr std::string_view kExponentialBlock =
    "(' #1 (alp  ) = ',F8.4,1X,A,' #2 (bet-0) = ',F8.6,1X,A,' #3 (bet-1) = ',F8.6,1X,A,/,"
    "' #4 (sig-0) = ',F8.1,1X,A,' #5 (sig-1) = ',F8.1,1X,A,' #6 (sig-2) = ',F8.1,1X,A,/,"
    "' #7 (gam-0) = ',F8.2,1X,A,' #8 (gam-1) = ',F8.2,1X,A,' #9 (gam-2) = ',F8.2,1X,A,/,"
    "' #10(gsf  ) = ',F8.2,1X,A,' #11(g1ec ) = ',F8.2,1X,A,' #12(g2ec ) = ',F8.2,1X,A,/,"
    "' #13(rstr ) = ',F8.3,1X,A,' #14(rsta ) = ',F8.3,1X,A,' #15(rsca ) = ',F8.3,1X,A)";
// Places 16 to 21 of type 3, after kExponentialBlock's 1 to 15.
constexpr std::string_view kFlight3Lattice =
    "(' #16(L11)   = ',F8.3,1X,A,' #17(L22)   = ',F8.3,1X,A,' #18(L33)   = ',F8.3,1X,A,/,"
    "' #19(L12)   = ',F8.3,1X,A,' #20(L13)   = ',F8.3,1X,A,' #21(L23)   = ',F8.3,1X,A)";
// Places 1 to 12 of time-of-flight type 4, followed by the shared strain blocks for places 13 to
// 27.
constexpr std::string_view kFlight4Block =
    "(' #1 (alp  ) = ',F8.4,1X,A,' #2 (bet-0) = ',F8.6,1X,A,' #3 (bet-1) = ',F8.6,1X,A,/,"
    "' #4 (sig-1) = ',F8.1,1X,A,' #5 (sig-2) = ',F8.1,1X,A,/,"
    "' #6 (gam-2) = ',F8.2,1X,A,' #7 (g2ec ) = ',F8.2,1X,A,' #8 (gsf  ) = ',F8.2,1X,A,/,"
    "' #9 (rstr ) = ',F8.3,1X,A,' #10(rsta ) = ',F8.3,1X,A,' #11(rsca ) = ',F8.3,1X,A,/,"
    "' #12(eta  ) = ',F8.4,1X,A)";
// Places 16 to 21 of time-of-flight type 5.
constexpr std::string_view kFlight5Strain =
    "(' #16(D11 ) = ',F8.3,1X,A,' #17(D22 ) = ',F8.3,1X,A,' #18(D33 ) = ',F8.3,1X,A,/,"
    "' #19(D12 ) = ',F8.3,1X,A,' #20(D13 ) = ',F8.3,1X,A,' #21(D23 ) = ',F8.3,1X,A)";
// Places 13 to 27 of the microstrain types, the same for both kinds.
constexpr std::string_view kStrainTermsFirst =
    "(' #13(S400 ) = ',1P,E8.1,1X,A,' #14(S040 ) = ',1P,E8.1,1X,A,' #15(S004 ) = ',1P,E8.1,1X,A,/,"
    "' #16(S220 ) = ',1P,E8.1,1X,A,' #17(S202 ) = ',1P,E8.1,1X,A,' #18(S022 ) = ',1P,E8.1,1X,A)";
constexpr std::string_view kStrainTermsRest =
    "(' #19(S310 ) = ',1P,E8.1,1X,A,' #20(S103 ) = ',1P,E8.1,1X,A,' #21(S031 ) = ',1P,E8.1,1X,A,/,"
    "' #22(S130 ) = ',1P,E8.1,1X,A,' #23(S301 ) = ',1P,E8.1,1X,A,' #24(S013 ) = ',1P,E8.1,1X,A,/,"
    "' #25(S211 ) = ',1P,E8.1,1X,A,' #26(S121 ) = ',1P,E8.1,1X,A,' #27(S112 ) = ',1P,E8.1,1X,A)";

constexpr std::array<std::string_view, 1> kEnergy1Blocks{kEnergy1Block};
constexpr std::array<std::string_view, 1> kEnergy2Blocks{kEnergy2Block};
constexpr std::array<std::string_view, 1> kWavelength1Blocks{kWavelength1Block};
constexpr std::array<std::string_view, 1> kWavelength2Blocks{kWavelength2Block};
// Each listing's blocks are written in array order, so the order here fixes the order of the
// output lines.
constexpr std::array<std::string_view, 2> kWavelength3Blocks{kAxialBlock, kWavelength3Lattice};
constexpr std::array<std::string_view, 3> kWavelength4Blocks{kWavelength4Block, kStrainTermsFirst, kStrainTermsRest};
constexpr std::array<std::string_view, 2> kWavelength5Blocks{kAxialBlock, kWavelength5Strain};
constexpr std::array<std::string_view, 1> kFlight1Blocks{kFlight1Block};
constexpr std::array<std::string_view, 1> kFlight2Blocks{kFlight2Block};
constexpr std::array<std::string_view, 2> kFlight3Blocks{kExponentialBlock, kFlight3Lattice};
constexpr std::array<std::string_view, 3> kFlight4Blocks{kFlight4Block, kStrainTermsFirst, kStrainTermsRest};
constexpr std::array<std::string_view, 2> kFlight5Blocks{kExponentialBlock, kFlight5Strain};

// Energy-dispersive types 1 and 2, and types 1 to 5 of the other two kinds, have listings. Any
// other type, or the unknown kind, gives none. Time-of-flight type 5 reuses the titles of type 3
// with its own blocks.
std::optional<Listing> listingOf(HistogramKind kind, int32_t type) {
  switch (kind) {
    case HistogramKind::EnergyDispersive:
      if (type == 1) return Listing{kEnergy1Titles, kEnergy1Blocks};
      if (type == 2) return Listing{kEnergy2Titles, kEnergy2Blocks};
      return std::nullopt;
    case HistogramKind::ConstantWavelength:
      if (type == 1) return Listing{kWavelength1Titles, kWavelength1Blocks};
      if (type == 2) return Listing{kWavelength2Titles, kWavelength2Blocks};
      if (type == 3) return Listing{kWavelength3Titles, kWavelength3Blocks};
      if (type == 4) return Listing{kWavelength4Titles, kWavelength4Blocks};
      if (type == 5) return Listing{kWavelength5Titles, kWavelength5Blocks};
      return std::nullopt;
    case HistogramKind::TimeOfFlight:
      if (type == 1) return Listing{kFlight1Titles, kFlight1Blocks};
      if (type == 2) return Listing{kFlight2Titles, kFlight2Blocks};
      if (type == 3) return Listing{kFlight3Titles, kFlight3Blocks};
      if (type == 4) return Listing{kFlight4Titles, kFlight4Blocks};
      if (type == 5) return Listing{kFlight3Titles, kFlight5Blocks};
      return std::nullopt;
    // Unknown falls out of the switch and returns no listing.
    case HistogramKind::Unknown: break;
  }
  return std::nullopt;
}

// The places (from 0) of the coefficients a layout shows, in the order of its labels: each label holds
// "#" and the place.
std::vector<std::size_t> labelledPlaces(std::string_view layout) {
  std::vector<std::size_t> places;
  // Each '#' starts a label. The digits right after it are read as a decimal place, so "#13(S400
  // )" gives place 12.
  for (std::size_t at = layout.find('#'); at != std::string_view::npos; at = layout.find('#', at + 1)) {
    std::size_t place = 0;
    for (std::size_t i = at + 1; i < layout.size() && layout[i] >= '0' && layout[i] <= '9'; ++i) {
      place = place * 10 + static_cast<std::size_t>(layout[i] - '0');
    }
    places.push_back(place - 1);
  }
  return places;
}

// The neutron form of a constant-wavelength layout: the Gaussian coefficients' F8.3 becomes F8.1.
std::string neutronLayout(std::string_view layout, int32_t type) {
  // Names of the Gaussian width coefficients across the constant-wavelength types; only their
  // fields get the shorter decimal form.
  static const std::array<std::string_view, 7> gaussian{"U", "V", "W", "GU", "GV", "GW", "GP"};
  // The names are listed by place, so the place read from a label indexes straight into them.
  const CoefficientNames names = *coefficientNames(HistogramKind::ConstantWavelength, type);
  std::string out(layout);
  for (std::size_t at = out.find('#'); at != std::string::npos; at = out.find('#', at + 1)) {
    // strtoul reads the digits after '#' and stops at the '(' or ' ' that follows them.
    const std::size_t place = std::strtoul(out.c_str() + at + 1, nullptr, 10) - 1;
    if (std::find(gaussian.begin(), gaussian.end(), names[place]) == gaussian.end()) continue;
    // The first F8.3 after the label is that label's own field. For example, "#1(GU)   = ',F8.3"
    // becomes F8.1.
    const std::size_t field = out.find("F8.3", at);
    out.replace(field, 4, "F8.1");
  }
  return out;
}

// Values and flags are handed over in pairs in label order, matching the layout's F-then-A field
// pairs. This is how an out-of-order layout still puts each value beside its label.
void writeBlock(std::string_view layout, Coefficients coef, Flags cflag) {
  std::vector<fmt::Value> fields;
  for (const std::size_t place : labelledPlaces(layout)) {
    fields.emplace_back(coef[place]);
    fields.emplace_back(std::string_view(&cflag[place], 1));
  }
  writeLineOrAbort(kConsoleOut, fmt::write(layout, fields));
}

// Selects whether constant-wavelength blocks are rewritten to the neutron form before writing.
enum class Gaussian { XRay, Neutron };

// itype is the number printed in the header, and listedType is the one looked up; they differ only
// through NTPRCF. When no listing exists, the given message is written and ncoef is left as it
// was.
void listCoefficients(HistogramKind kind, std::string_view notInstalled, Gaussian widths, int32_t& ncoef, int32_t itype,
                      int32_t listedType, Coefficients coef, Flags cflag) {
  const auto listing = listingOf(kind, listedType);
  if (!listing) {
    writeLineOrAbort(kConsoleOut, notInstalled);
    return;
  }
  // The count comes from the coefficient table for the looked-up type, not from the layouts.
  ncoef = static_cast<int32_t>(coefficientNames(kind, listedType)->size());
  writeLineOrAbort(kConsoleOut,
                   fmt::write("(' Peak profile type no.',I2,' Number of coefficients:',I3)", {itype, ncoef}));
  for (const std::string_view title : listing->titles) writeLineOrAbort(kConsoleOut, title);
  // Only the neutron constant-wavelength entry passes Gaussian::Neutron. That is the only case
  // where layouts are rewritten.
  for (const std::string_view block : listing->blocks) {
    if (widths == Gaussian::Neutron) {
      writeBlock(neutronLayout(block, listedType), coef, cflag);
    } else {
      writeBlock(block, coef, cflag);
    }
  }
}

constexpr std::string_view kFunctionNotInstalled = " Profile function not installed";

}  // namespace

// Energy-dispersive listing, with layouts used as written.
void XEPRCF(int32_t& ncoef, int32_t itype, Coefficients coef, Flags cflag) {
  listCoefficients(HistogramKind::EnergyDispersive, kFunctionNotInstalled, Gaussian::XRay, ncoef, itype, itype, coef,
                   cflag);
}

// X-ray constant-wavelength listing, with the Gaussian widths in F8.3.
void XCPRCF(int32_t& ncoef, int32_t itype, Coefficients coef, Flags cflag) {
  listCoefficients(HistogramKind::ConstantWavelength, kFunctionNotInstalled, Gaussian::XRay, ncoef, itype, itype, coef,
                   cflag);
}

// Neutron constant-wavelength listing: the same layouts, with the Gaussian width fields in F8.1.
void NCPRCF(int32_t& ncoef, int32_t itype, Coefficients coef, Flags cflag) {
  listCoefficients(HistogramKind::ConstantWavelength, kFunctionNotInstalled, Gaussian::Neutron, ncoef, itype, itype,
                   coef, cflag);
}

void NTPRCF(int32_t& ncoef, int32_t itype, Coefficients coef, Flags cflag) {
  // The most negative integer has no magnitude; no type is that large anyway.
  const int32_t magnitude = itype == std::numeric_limits<int32_t>::min() ? 0 : std::abs(itype);
  // The lookup uses the magnitude, while the header prints itype as given: -3 lists type 3 but
  // reads "type no.-3". A type with no listing gets "option" instead of "function" in its message.
  listCoefficients(HistogramKind::TimeOfFlight, " Profile option not installed", Gaussian::XRay, ncoef, itype,
                   magnitude, coef, cflag);
}

}  // namespace varn::morvite
