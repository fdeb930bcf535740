// The kind of histogram the peak fit has profiles for and the labels of the peak slots.
#include "peakfit/peak_slots.h"

namespace varn::morvite {

HistogramKind fittedKind(std::string_view histogramType) {
  const HistogramType type = readHistogramType(histogramType);
  switch (type.kind) {
    case HistogramKind::TimeOfFlight: return type.kind;
    // A constant-wavelength type of any radiation other than neutrons or X-rays has no profiles,
    // so it reports Unknown.
    case HistogramKind::ConstantWavelength: return type.neutron() || type.xray() ? type.kind : HistogramKind::Unknown;
    // Energy-dispersive types are fitted for X-rays alone.
    case HistogramKind::EnergyDispersive: return type.xray() ? type.kind : HistogramKind::Unknown;
    // Unknown breaks out to the final return, which also catches any value outside the
    // enumeration.
    case HistogramKind::Unknown: break;
  }
  return HistogramKind::Unknown;
}

std::string_view slotName(Slot slot) {
  switch (slot) {
    case Slot::Pos: return "pos";
    case Slot::Int: return "int";
    case Slot::Sig: return "sig";
    case Slot::Gam: return "gam";
    case Slot::Asy: return "asy";
    case Slot::SL: return "S/L";
    case Slot::HL: return "H/L";
    case Slot::Alp: return "alp";
    case Slot::Bet: return "bet";
    case Slot::Rat: return "rat";
  }
  // The empty label is reached only by a value outside the ten enumerators.
  return "";
}

}  // namespace varn::morvite
