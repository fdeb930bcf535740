// Reading profile sets from the instrument parameter file and the profile type command.
#include "peakfit/loop/profile_sets.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "expfile/expget.h"
#include "input/dialogue.h"
#include "instrument_file.h"
#include "peakfit/loop/fit_refusals.h"
#include "peakfit/loop/kind_routines.h"
#include "peakfit/loop/peak_list_commands.h"
#include "util/console_line.h"
#include "util/field_format.h"

namespace varn::morvite {
namespace {

// Set and record numbers are one digit of the key.
constexpr int32_t kLastProfileSet = 9;
constexpr std::size_t kCoefficientsPerRecord = 4;
// Types that command T accepts; other answers ask for type 1.
constexpr int32_t kLastChoosableType = 4;

std::string profileKey(const FitBank& bank, int32_t set, char record) {
  return INSKEY(bank.bankNumber) + "PRCF" + static_cast<char>('0' + set) + record;
}

struct ProfileHeader {
  int32_t type = 0;
  int32_t count = 0;
  float cutoff = 0.0f;
};

// The header of a set; nothing when its record is missing.
std::optional<ProfileHeader> readHeader(const FitBank& bank, int32_t set) {
  std::string value;
  ProfileHeader h;
  const bool found = recordValue(bank.instrumentUnit, profileKey(bank, set, ' '), value);
  const std::array<fmt::Target, 3> targets{&h.type, &h.count, &h.cutoff};
  readInstrumentFields(bank.instrumentUnit, "(2I5,F10.2)", value, targets);
  if (!found) return std::nullopt;
  return h;
}

// A profile set as read: its header (zeros when missing) and at most 36 coefficients.
struct ProfileSet {
  ProfileHeader header;
  ProfileCoefficients coefficients{};
};

ProfileSet readProfileSet(const FitBank& bank, int32_t set) {
  ProfileSet read{readHeader(bank, set).value_or(ProfileHeader{})};
  const std::size_t count = static_cast<std::size_t>(std::clamp<int32_t>(read.header.count, 0, kProfileCoefficients));
  for (std::size_t first = 0; first < count; first += kCoefficientsPerRecord) {
    const char record = static_cast<char>('1' + first / kCoefficientsPerRecord);
    std::string value;
    recordValue(bank.instrumentUnit, profileKey(bank, set, record), value);
    std::vector<fmt::Target> targets;
    for (std::size_t n = first; n < std::min(count, first + kCoefficientsPerRecord); ++n)
      targets.emplace_back(&read.coefficients[n]);
    readInstrumentFields(bank.instrumentUnit, "(4E15.6)", value, targets);
  }
  return read;
}

// The set becomes the profile in force.
void useProfileSet(PeakFitState& fit, const ProfileSet& set) {
  fit.profileType = set.header.type;
  fit.coefficientCount = set.header.count;
  fit.cutoff = set.header.cutoff;
  fit.coefficients = set.coefficients;
}

// The first set whose type is wanted; nothing when a set is missing before one is found.
std::optional<int32_t> findSetOfType(const FitBank& bank, int32_t wanted) {
  for (int32_t set = 1; set <= kLastProfileSet; ++set) {
    const auto h = readHeader(bank, set);
    if (!h) return std::nullopt;
    if (h->type == wanted) return set;
  }
  return std::nullopt;
}

}  // namespace

void readFirstProfileSet(const FitBank& bank, PeakFitState& fit) {
  fit.coefficientFlags.fill(' ');
  useProfileSet(fit, readProfileSet(bank, 1));
  say(" Instrument profile coefficients:");
  listProfileCoefficients(bank, fit);
}

void changeProfileType(const FitBank& bank, PeakFitState& fit) {
  say(" Old instrument profile coefficients:");
  listProfileCoefficients(bank, fit);
  int32_t wanted = fit.profileType;
  ASKINT("Enter new profile function type", 0, wanted);
  if (wanted < 1 || wanted > kLastChoosableType) wanted = 1;
  const auto set = findSetOfType(bank, wanted);
  if (!set) {
    say(" Selected profile function not in instrument parameter file");
    return;
  }
  if (wanted == fit.profileType) return;
  const ProfileSet chosen = readProfileSet(bank, *set);
  for (int32_t p = 0; p < fit.peakCount; ++p) {
    const auto place = static_cast<std::size_t>(p);
    if (!profileSetFitsPeak(bank, chosen.header.type, chosen.coefficients, fit.peaks[place][0],
                            fit.peakDSpacings[place]))
      return;
  }
  useProfileSet(fit, chosen);
  say(" New instrument profile coefficients:");
  listProfileCoefficients(bank, fit);
  for (int32_t p = 0; p < fit.peakCount; ++p) {
    startingSlots(bank, fit, p);
    resetPeakFlags(fit.peakFlags[static_cast<std::size_t>(p)]);
  }
}

}  // namespace varn::morvite
