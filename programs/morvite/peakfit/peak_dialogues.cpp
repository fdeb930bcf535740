// XEPKPR, XCPKPR, NCPKPR and NTPKPR: listing, changing and flagging the slots of one peak.
#include "peakfit/peak_dialogues.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/dialogue.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

// The question of one slot: the "C" text and the "V" text. Each names the slots still to come in its group.
struct SlotQuestion {
  // Prompt for option "C", handed to ASKREA.
  std::string_view change;
  // Prompt for option "V"; " (Y/<N>)" is appended before it goes to ASKSTR.
  std::string_view flag;
};

using Group = std::span<const SlotQuestion>;

// The dialogue of one kind and type: its listing layout and its question groups, in slot order.
struct PeakForm {
  // A Fortran-style format for fmt::write: per slot, one E12 value and one A flag, with "/"
  // starting a new line.
  std::string_view listing;
  // Unused groups stay empty spans; in every form below the group sizes add up to the slots in its
  // listing, e.g. time-of-flight pulse 2 + 3 + 2 = 7.
  std::array<Group, 3> groups;
};

constexpr std::array<SlotQuestion, 3> kEnergyGaussianGroup{{
    {"Enter new values for pos, int and sig", "Enter refinement flags for pos, int and sig"},
    {"Enter new value for int and sig", "Enter refinement flag for int and sig"},
    {"Enter new value for sig", "Enter refinement flag for sig"},
}};
// Shared by the energy pseudo-Voigt form, the constant-wavelength Gaussian and pseudo-Voigt forms,
// and the time-of-flight pulse form.
constexpr std::array<SlotQuestion, 2> kPosIntGroup{{
    {"Enter new values for pos and int", "Enter refinement flags for pos and int"},
    {"Enter new value for int", "Enter refinement flag for int"},
}};
// Shared by the energy pseudo-Voigt and time-of-flight pulse forms.
constexpr std::array<SlotQuestion, 2> kSigGamGroup{{
    {"Enter new values for sig and gam", "Enter refinement flags for sig and gam"},
    {"Enter new value for gam", "Enter refinement flag for gam"},
}};
constexpr std::array<SlotQuestion, 2> kAsySigGroup{{
    {"Enter new values for asy and sig", "Enter refinement flags for asy and sig"},
    {"Enter new value for sig", "Enter refinement flag for sig"},
}};
constexpr std::array<SlotQuestion, 3> kAsySigGamGroup{{
    {"Enter new values for asy, sig and gam", "Enter refinement flags for asy, sig and gam"},
    {"Enter new values for sig and gam", "Enter refinement flags for sig and gam"},
    {"Enter new value for gam", "Enter refinement flag for gam"},
}};
constexpr std::array<SlotQuestion, 3> kPosIntSlGroup{{
    {"Enter new values for pos, int and S/L", "Enter refinement flags for pos, int and S/L"},
    {"Enter new values for int and S/L", "Enter refinement flags for int and S/L"},
    {"Enter new value for S/L", "Enter refinement flag for S/L"},
}};
constexpr std::array<SlotQuestion, 3> kHlSigGamGroup{{
    {"Enter new values for H/L, sig and gam", "Enter refinement flags for H/L, sig and gam"},
    {"Enter new values for sig and gam", "Enter refinement flags for sig and gam"},
    {"Enter new value for gam", "Enter refinement flag for gam"},
}};
constexpr std::array<SlotQuestion, 3> kPosIntAlpGroup{{
    {"Enter new values for pos, int and alp", "Enter refinement flags for pos, int and alp"},
    {"Enter new values for int and alp", "Enter refinement flags for int and alp"},
    {"Enter new value for alp", "Enter refinement flag for alp"},
}};
constexpr std::array<SlotQuestion, 2> kBetSigGroup{{
    {"Enter new values for bet and sig", "Enter refinement flags for bet and sig"},
    {"Enter new value for sig", "Enter refinement flag for sig"},
}};
constexpr std::array<SlotQuestion, 3> kAlpBetRatGroup{{
    {"Enter new values for alp, bet and rat", "Enter refinement flags for alp, bet and rat"},
    {"Enter new values for bet and rat", "Enter refinement flags for bet and rat"},
    {"Enter new value for rat", "Enter refinement flag for rat"},
}};
constexpr std::array<SlotQuestion, 3> kBetSigGamGroup{{
    {"Enter new values for bet, sig and gam", "Enter refinement flags for bet, sig and gam"},
    {"Enter new values for sig and gam", "Enter refinement flags for sig and gam"},
    {"Enter new value for gam", "Enter refinement flag for gam"},
}};

constexpr PeakForm kEnergyGaussian{
    "(' #1(pos) = ',1P,E12.4,1X,A,' #2(int) = ',1P,E12.4,1X,A,' #3(sig) = ',1P,E12.4,1X,A)", {kEnergyGaussianGroup}};
constexpr PeakForm kEnergyPseudoVoigt{
    "(' #1(pos) = ',1P,E12.4,1X,A,' #2(int) = ',1P,E12.4,1X,A,' #3(sig) = ',1P,E12.4,1X,A,"
    "' #4(gam) = ',1P,E12.4,1X,A)",
    {kPosIntGroup, kSigGamGroup}};
constexpr PeakForm kWavelengthGaussian{
    "(' #1(pos) = ',1P,E12.4,1X,A,' #2(int) = ',1P,E12.4,1X,A,/,' #3(asy) = ',1P,E12.4,1X,A,"
    "' #4(sig) = ',1P,E12.4,1X,A)",
    {kPosIntGroup, kAsySigGroup}};
constexpr PeakForm kWavelengthPseudoVoigt{
    "(' #1(pos) = ',1P,E12.4,1X,A,' #2(int) = ',1P,E12.4,1X,A,/,' #3(asy) = ',1P,E12.4,1X,A,"
    "' #4(sig) = ',1P,E12.4,1X,A,' #5(gam) = ',1P,E12.4,1X,A)",
    {kPosIntGroup, kAsySigGamGroup}};
constexpr PeakForm kWavelengthAxial{
    "(' #1(pos) = ',1P,E12.4,1X,A,' #2(int) = ',1P,E12.4,1X,A,' #3(S/L) = ',1P,E12.4,1X,A,/,"
    "' #4(H/L) = ',1P,E12.4,1X,A,' #5(sig) = ',1P,E12.4,1X,A,' #6(gam) = ',1P,E12.4,1X,A)",
    {kPosIntSlGroup, kHlSigGamGroup}};
// Time-of-flight positions are listed with E12.5, one digit more than the other slots.
constexpr PeakForm kFlightGaussian{
    "(' #1(pos) = ',1P,E12.5,1X,A,' #2(int) = ',1P,E12.4,1X,A,' #3(alp) = ',1P,E12.4,1X,A,/,"
    "' #4(bet) = ',1P,E12.4,1X,A,' #5(sig) = ',1P,E12.4,1X,A)",
    {kPosIntAlpGroup, kBetSigGroup}};
constexpr PeakForm kFlightPulse{
    "(' #1 (pos) = ',1P,E12.5,1X,A,' #2 (int) = ',1P,E12.4,1X,A,/,' #3 (alp) = ',1P,E12.4,1X,A,"
    "' #4 (bet) = ',1P,E12.4,1X,A,' #5 (rat) = ',1P,E12.4,1X,A,/,' #6 (sig) = ',1P,E12.4,1X,A,"
    "' #7 (gam) = ',1P,E12.4,1X,A)",
    {kPosIntGroup, kAlpBetRatGroup, kSigGamGroup}};
constexpr PeakForm kFlightPseudoVoigt{
    "(' #1 (pos) = ',1P,E12.5,1X,A,' #2 (int) = ',1P,E12.4,1X,A,' #3 (alp) = ',1P,E12.4,1X,A,/,"
    "' #4 (bet) = ',1P,E12.4,1X,A,' #5 (sig) = ',1P,E12.4,1X,A,' #6 (gam) = ',1P,E12.4,1X,A)",
    {kPosIntAlpGroup, kBetSigGamGroup}};

// Type 1 is the Gaussian form; any other type falls to the kind's last form, and TimeOfFlight and
// Unknown share the flight forms. Only types that slotLayout accepts get here.
const PeakForm& peakForm(HistogramKind kind, int32_t type) {
  switch (kind) {
    case HistogramKind::EnergyDispersive: return type == 1 ? kEnergyGaussian : kEnergyPseudoVoigt;
    case HistogramKind::ConstantWavelength:
      return type == 1 ? kWavelengthGaussian : type == 2 ? kWavelengthPseudoVoigt : kWavelengthAxial;
    case HistogramKind::TimeOfFlight:
    case HistogramKind::Unknown: break;
  }
  return type == 1 ? kFlightGaussian : type == 2 ? kFlightPulse : kFlightPseudoVoigt;
}

// Two fields per slot, the value and its one-character flag, for the first nslot slots.
void listPeak(const PeakForm& form, std::size_t nslot, const PeakValues& pk, const PeakFlags& flg) {
  std::vector<fmt::Value> fields;
  for (std::size_t i = 0; i < nslot; ++i) {
    fields.emplace_back(pk[i]);
    fields.emplace_back(std::string_view(&flg[i], 1));
  }
  writeLineOrAbort(kConsoleOut, fmt::write(form.listing, fields));
}

// "C": the first question of a group in mode -1, so a "/" held from the group before does not reach it.
void changeValues(const PeakForm& form, PeakValues& pk) {
  // slot runs on across groups, so each group's questions fill the next consecutive slots.
  std::size_t slot = 0;
  for (const Group& group : form.groups) {
    for (std::size_t i = 0; i < group.size(); ++i, ++slot) ASKREA(group[i].change, i == 0 ? -1 : 1, pk[slot]);
  }
}

// "V": a lone "/" ends its group, keeping the flags of the questions not asked.
void setFlags(const PeakForm& form, PeakFlags& flg) {
  // Flags are edited on a copy and written back together once all groups are done.
  PeakFlags answers = flg;
  std::size_t slot = 0;
  for (const Group& group : form.groups) {
    const std::size_t groupEnd = slot + group.size();
    for (const SlotQuestion& question : group) {
      // The current flag is offered as the default answer.
      std::string answer(1, answers[slot]);
      ASKSTR(std::string(question.flag) + " (Y/<N>)", 1, answer);
      // Leaves slot in the middle of the group; the reset below skips the rest of it.
      if (answer == "/") break;
      answers[slot++] = answer[0];
    }
    // Example: a group of three starting at slot 0, with "/" at its second question, leaves slot
    // at 1; this sets it to 3.
    slot = groupEnd;
  }
  flg = answers;
}

void peakDialogue(HistogramKind kind, std::string_view notInstalled, char opt, int32_t& nslot, int32_t& ntyp,
                  PeakValues& pk, PeakFlags& flg) {
  // The option is checked before the type, so an illegal option never resets ntyp or nslot.
  const bool knownOption = opt == 'L' || opt == 'C' || opt == 'V';
  const auto layout = slotLayout(kind, ntyp);
  if (!knownOption) {
    writeLineOrAbort(kConsoleOut, " ****** Illegal option - Programming ERROR ******");
    return;
  }
  // For an unknown type only "C" changes an argument (ntyp to 0); nslot is left as it was.
  if (!layout) {
    writeLineOrAbort(kConsoleOut, notInstalled);
    if (opt == 'C') ntyp = 0;
    return;
  }
  // Set for "L", "C" and "V" alike, before any question is asked.
  nslot = static_cast<int32_t>(layout->count);
  const PeakForm& form = peakForm(kind, ntyp);
  if (opt == 'L') listPeak(form, layout->count, pk, flg);
  if (opt == 'C') changeValues(form, pk);
  if (opt == 'V') setFlags(form, flg);
}

// Used by the energy-dispersive and constant-wavelength dialogues; the time-of-flight one prints a
// different text.
constexpr std::string_view kFunctionNotInstalled = " Profile function not installed";

}  // namespace

void XEPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg) {
  peakDialogue(HistogramKind::EnergyDispersive, kFunctionNotInstalled, opt, nslot, ntyp, pk, flg);
}

void XCPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg) {
  peakDialogue(HistogramKind::ConstantWavelength, kFunctionNotInstalled, opt, nslot, ntyp, pk, flg);
}

// Neutron constant wavelength uses the X-ray constant-wavelength forms unchanged.
void NCPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg) {
  XCPKPR(opt, nslot, ntyp, pk, flg);
}

// Only this routine passes TimeOfFlight, which also selects the flight forms in peakForm.
void NTPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg) {
  peakDialogue(HistogramKind::TimeOfFlight, " Profile option not installed", opt, nslot, ntyp, pk, flg);
}

}  // namespace varn::morvite
