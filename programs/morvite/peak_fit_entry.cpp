// The peak fit's entry until the fit itself is built: command R returns to the prompt at once.
#include "peak_fit_entry.h"

namespace varn::morvite {

void PEAKFIT(int32_t, std::string_view, int32_t, float, float, float, float, float, float, float, int32_t,
             std::span<const float>, std::span<const float>, std::span<const float>, std::span<const float>,
             const std::array<std::string, 3>&) {}

}  // namespace varn::morvite
