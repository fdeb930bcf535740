// Histogram kind of a histogram type and the labels of the peak slots.
#include "peakfit/peak_slots.h"

namespace varn::morvite {

std::optional<PeakKind> peakKind(std::string_view histogramType) {
  const char radiation = histogramType.size() > 1 ? histogramType[1] : ' ';
  const char scan = histogramType.size() > 2 ? histogramType[2] : ' ';
  if (scan == 'T') return PeakKind::TimeOfFlight;
  if (scan == 'C' && (radiation == 'N' || radiation == 'X')) return PeakKind::ConstantWavelength;
  if (scan == 'E' && radiation == 'X') return PeakKind::EnergyDispersive;
  return std::nullopt;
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
  return "";
}

}  // namespace varn::morvite
