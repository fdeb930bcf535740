// The peak slot table: which shape parameter sits in which of a peak's ten slots, per histogram kind and profile type.
//
// The dialogues, the profile dispatch and the peak fit all read this one table, so a slot means the same
// everywhere. Slot 1 (index 0) is always the position and slot 2 (index 1) the integrated intensity.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "powder/histogram_kind.h"

namespace varn::morvite {

inline constexpr std::size_t kPeakSlots = 10;

// A peak: ten 32-bit slots and ten one-character refinement flags ('Y' refines the slot).
using PeakValues = std::array<float, kPeakSlots>;
using PeakFlags = std::array<char, kPeakSlots>;

// The kind of a histogram type the peak fit has profiles for: time of flight whatever the radiation,
// constant wavelength of neutrons or X-rays, energy-dispersive X-rays; Unknown for any other type.
HistogramKind fittedKind(std::string_view histogramType);

enum class Slot {
  Pos,  // position in the data's unit
  Int,  // integrated intensity
  Sig,  // Gaussian variance, square of the profile unit
  Gam,  // Lorentzian full width, profile unit
  Asy,  // asymmetry length of constant-wavelength types 1 and 2
  SL,   // axial divergence: sample half-height over the diffractometer radius
  HL,   // axial divergence: detector half-height over the radius
  Alp,  // time-of-flight rise constant
  Bet,  // time-of-flight decay constant
  Rat,  // time-of-flight switch ratio
};

// The label the dialogues and listings give a slot: "pos", "int", "sig", "gam", "asy", "S/L", "H/L", ...
std::string_view slotName(Slot slot);

struct SlotLayout {
  std::size_t count = 0;  // slots in use; those past it are unused
  std::array<Slot, kPeakSlots> slots{};
};

namespace detail {
using enum Slot;
constexpr SlotLayout kEnergyGaussian{3, {Pos, Int, Sig}};
constexpr SlotLayout kEnergyPseudoVoigt{4, {Pos, Int, Sig, Gam}};
constexpr SlotLayout kWavelengthGaussian{4, {Pos, Int, Asy, Sig}};
constexpr SlotLayout kWavelengthPseudoVoigt{5, {Pos, Int, Asy, Sig, Gam}};
constexpr SlotLayout kWavelengthAxial{6, {Pos, Int, SL, HL, Sig, Gam}};
constexpr SlotLayout kFlightGaussian{5, {Pos, Int, Alp, Bet, Sig}};
constexpr SlotLayout kFlightPulse{7, {Pos, Int, Alp, Bet, Rat, Sig, Gam}};
constexpr SlotLayout kFlightPseudoVoigt{6, {Pos, Int, Alp, Bet, Sig, Gam}};
}  // namespace detail

// The layout of a kind and profile type; nothing for a type the kind does not know
// (energy dispersive knows 1 and 2, the others 1 to 5).
constexpr std::optional<SlotLayout> slotLayout(HistogramKind kind, int32_t type) {
  switch (kind) {
    case HistogramKind::EnergyDispersive:
      if (type == 1) return detail::kEnergyGaussian;
      if (type == 2) return detail::kEnergyPseudoVoigt;
      return std::nullopt;
    case HistogramKind::ConstantWavelength:
      if (type == 1) return detail::kWavelengthGaussian;
      if (type == 2) return detail::kWavelengthPseudoVoigt;
      if (type >= 3 && type <= 5) return detail::kWavelengthAxial;
      return std::nullopt;
    case HistogramKind::TimeOfFlight:
      if (type == 1) return detail::kFlightGaussian;
      if (type == 2) return detail::kFlightPulse;
      if (type >= 3 && type <= 5) return detail::kFlightPseudoVoigt;
      return std::nullopt;
    case HistogramKind::Unknown: break;
  }
  return std::nullopt;
}

// Index (from 0) of a slot in a kind and type, worked out while compiling: a slot the
// layout lacks does not compile.
consteval std::size_t slotIndex(HistogramKind kind, int32_t type, Slot slot) {
  const auto layout = slotLayout(kind, type);
  if (!layout) throw std::logic_error("profile type unknown for this kind");
  for (std::size_t i = 0; i < layout->count; ++i) {
    if (layout->slots[i] == slot) return i;
  }
  throw std::logic_error("slot not in this layout");
}

}  // namespace varn::morvite
