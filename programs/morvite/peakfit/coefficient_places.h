// The places of the instrument profile coefficients: for each histogram kind and profile type, the
// coefficients' names in the order in which they fill the coefficient array.
//
// The coefficient listings and the starting widths of new peaks both read this one table, so a place
// means the same coefficient in both.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "peakfit/peak_slots.h"

namespace varn::morvite {

// The coefficient array holds this many places; no type uses more than 27.
inline constexpr std::size_t kProfileCoefficients = 36;

using CoefficientNames = std::span<const std::string_view>;

namespace detail {

template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N + M> joinNames(const std::array<std::string_view, N>& head,
                                                        const std::array<std::string_view, M>& tail) {
  std::array<std::string_view, N + M> joined{};
  std::copy(head.begin(), head.end(), joined.begin());
  std::copy(tail.begin(), tail.end(), joined.begin() + N);
  return joined;
}

template <std::size_t M, std::size_t N>
constexpr std::array<std::string_view, M> firstNames(const std::array<std::string_view, N>& names) {
  static_assert(M <= N);
  std::array<std::string_view, M> first{};
  std::copy(names.begin(), names.begin() + M, first.begin());
  return first;
}

// The anisotropic microstrain terms of the constant-wavelength and time-of-flight types 4.
constexpr std::array<std::string_view, 15> kStrainTerms{"S400", "S040", "S004", "S220", "S202", "S022", "S310", "S103",
                                                        "S031", "S130", "S301", "S013", "S211", "S121", "S112"};
// The generalized strain components of the types 5.
constexpr std::array<std::string_view, 6> kStrainComponents{"D11", "D22", "D33", "D12", "D13", "D23"};

constexpr std::array<std::string_view, 5> kEnergyGaussianNames{"A", "B", "C", "ds", "cds"};
constexpr std::array<std::string_view, 9> kEnergyPseudoVoigtNames{"A",  "B",  "C",    "ds",  "cds",
                                                                  "LX", "LY", "ptec", "stec"};

constexpr std::array<std::string_view, 6> kWavelength1Names{"U", "V", "W", "asym", "F1", "F2"};
constexpr std::array<std::string_view, 18> kWavelength2Names{"GU",   "GV",   "GW",  "LX",   "LY",   "trns",
                                                             "asym", "shft", "GP",  "stec", "ptec", "sfec",
                                                             "L11",  "L22",  "L33", "L12",  "L13",  "L23"};
constexpr std::array<std::string_view, 19> kWavelength3Names{"GU",  "GV",   "GW",   "GP",   "LX",   "LY",   "S/L",
                                                             "H/L", "trns", "shft", "stec", "ptec", "sfec", "L11",
                                                             "L22", "L33",  "L12",  "L13",  "L23"};
constexpr auto kWavelength4Names = joinNames(
    std::array<std::string_view, 12>{"GU", "GV", "GW", "GP", "LX", "ptec", "trns", "shft", "sfec", "S/L", "H/L", "eta"},
    kStrainTerms);
constexpr auto kWavelength5Names = joinNames(firstNames<13>(kWavelength3Names), kStrainComponents);

constexpr std::array<std::string_view, 12> kFlight1Names{"alp-0", "alp-1", "bet-0", "bet-1", "sig-0", "sig-1",
                                                         "sig-2", "rstr",  "rsta",  "rsca",  "s1ec",  "s2ec"};
constexpr std::array<std::string_view, 15> kFlight2Names{"alp-0", "alp-1", "beta",  "switch", "sig-0",
                                                         "sig-1", "sig-2", "gam-0", "gam-1",  "gam-2",
                                                         "ptec",  "stec",  "difc",  "difa",   "zero"};
constexpr std::array<std::string_view, 21> kFlight3Names{"alp",   "bet-0", "bet-1", "sig-0", "sig-1", "sig-2", "gam-0",
                                                         "gam-1", "gam-2", "gsf",   "g1ec",  "g2ec",  "rstr",  "rsta",
                                                         "rsca",  "L11",   "L22",   "L33",   "L12",   "L13",   "L23"};
constexpr auto kFlight4Names =
    joinNames(std::array<std::string_view, 12>{"alp", "bet-0", "bet-1", "sig-1", "sig-2", "gam-2", "g2ec", "gsf",
                                               "rstr", "rsta", "rsca", "eta"},
              kStrainTerms);
constexpr auto kFlight5Names = joinNames(firstNames<15>(kFlight3Names), kStrainComponents);

}  // namespace detail

// The coefficient names of a kind and profile type, one per coefficient of the type in place order;
// nothing for a type the kind does not know (energy dispersive knows 1 and 2, the others 1 to 5).
constexpr std::optional<CoefficientNames> coefficientNames(HistogramKind kind, int32_t type) {
  using namespace detail;
  switch (kind) {
    case HistogramKind::EnergyDispersive:
      if (type == 1) return kEnergyGaussianNames;
      if (type == 2) return kEnergyPseudoVoigtNames;
      return std::nullopt;
    case HistogramKind::ConstantWavelength:
      if (type == 1) return kWavelength1Names;
      if (type == 2) return kWavelength2Names;
      if (type == 3) return kWavelength3Names;
      if (type == 4) return kWavelength4Names;
      if (type == 5) return kWavelength5Names;
      return std::nullopt;
    case HistogramKind::TimeOfFlight:
      if (type == 1) return kFlight1Names;
      if (type == 2) return kFlight2Names;
      if (type == 3) return kFlight3Names;
      if (type == 4) return kFlight4Names;
      if (type == 5) return kFlight5Names;
      return std::nullopt;
    case HistogramKind::Unknown: break;
  }
  return std::nullopt;
}

// Index (from 0) of a named coefficient in a kind and type, worked out while compiling: a name the
// type lacks does not compile.
consteval std::size_t coefficientPlace(HistogramKind kind, int32_t type, std::string_view name) {
  const auto names = coefficientNames(kind, type);
  if (!names) throw std::logic_error("profile type unknown for this kind");
  for (std::size_t i = 0; i < names->size(); ++i) {
    if ((*names)[i] == name) return i;
  }
  throw std::logic_error("coefficient not in this type");
}

}  // namespace varn::morvite
