// The kind of histogram the peak fit knows and the slot counts of each kind and profile type.
#include <gtest/gtest.h>

#include <string>

#include "peakfit/peak_slots.h"

namespace varn::morvite {
namespace {

TEST(PeakSlots, KindFromHistogramType) {
  using enum HistogramKind;
  // Only the cases listed here are pinned: a third character T gives time of flight even after S,
  // C gives constant wavelength after PX or PN, and E gives energy dispersive only after PX; short
  // or empty strings give Unknown.
  const std::pair<std::string, HistogramKind> cases[] = {
      {"PNT ", TimeOfFlight},
      {"PXT ", TimeOfFlight},
      {"SNT*", TimeOfFlight},
      {"PXC ", ConstantWavelength},
      {"PNC ", ConstantWavelength},
      {"PXE ", EnergyDispersive},
      {"PNE ", Unknown},
      {"PXX ", Unknown},
      {"PAC ", Unknown},
      {"PX", Unknown},
      {"", Unknown},
  };
  // The quoted type in the message keeps trailing spaces visible when a case fails.
  for (const auto& [htype, kind] : cases) EXPECT_EQ(fittedKind(htype), kind) << '"' << htype << '"';
}

TEST(PeakSlots, CountsPerKindAndType) {
  using enum HistogramKind;
  struct Case {
    HistogramKind kind;
    int32_t type;
    std::size_t count;  // 0: a type the kind does not know
  };
  for (const Case c : {Case{EnergyDispersive, 1, 3}, Case{EnergyDispersive, 2, 4}, Case{EnergyDispersive, 3, 0},
                       Case{ConstantWavelength, 1, 4}, Case{ConstantWavelength, 2, 5}, Case{ConstantWavelength, 3, 6},
                       Case{ConstantWavelength, 5, 6}, Case{ConstantWavelength, 6, 0}, Case{ConstantWavelength, 0, 0},
                       Case{TimeOfFlight, 1, 5}, Case{TimeOfFlight, 2, 7}, Case{TimeOfFlight, 4, 6},
                       Case{TimeOfFlight, -3, 0}, Case{Unknown, 1, 0}}) {
    // The kind is streamed as its integer value.
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " type " << c.type);
    const auto layout = slotLayout(c.kind, c.type);
    // A layout exists exactly when the table expects a nonzero count, so unknown types yield an
    // empty optional.
    ASSERT_EQ(layout.has_value(), c.count > 0);
    if (!layout) continue;
    EXPECT_EQ(layout->count, c.count);
    // Every known layout starts with position, then intensity.
    EXPECT_EQ(layout->slots[0], Slot::Pos);
    EXPECT_EQ(layout->slots[1], Slot::Int);
  }
  // These are checked at compile time, so slotIndex must stay constexpr; indices are zero-based.
  static_assert(slotIndex(HistogramKind::ConstantWavelength, 4, Slot::Gam) == 5);
  static_assert(slotIndex(HistogramKind::TimeOfFlight, 2, Slot::Rat) == 4);
}

}  // namespace
}  // namespace varn::morvite
