// Conversion step from version 1: the background records gain a function-type record.
#include <array>
#include <span>

#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/expupd_support.h"
#include "expfile/hst_keys.h"
#include "util/field_format.h"

namespace varn {

void updateBackground(int32_t unit, const ConversionTables& tables) {
  for (int32_t h = 1; h <= tables.histogramCount; ++h) {
    // Only powder histograms with a BAKGD1 record are converted.
    if (!tables.powder(h)) continue;
    const std::string prefix = HSTKEY(h);
    std::string value;
    if (!recordValue(unit, prefix + "BAKGD1", value)) continue;

    std::array<float, 8> c{};
    int32_t n = 0, flagNumber = 0;
    std::string flag1(1, ' '), flag2(1, ' ');
    // The old BAKGD1 record holds three coefficients, the count n and the flags.
    fmt::read("(3E15.6,I3,2X,A1,4X,I1,4X,A)", value, {&c[0], &c[1], &c[2], &n, &flag1, &flagNumber, &flag2});
    // The second record is optional. Without it, coefficients 4 to 6 stay 0.
    if (recordValue(unit, prefix + "BAKGD2", value)) fmt::read("(3E15.4)", value, {&c[3], &c[4], &c[5]});

    // The new BAKGD record puts function type 1 before n and the flags.
    WRITEXP(unit, prefix + "BAKGD ", fmt::write("(2I5,4X,A1,I5,4X,A)", {1, n, flag1, flagNumber, flag2}));
    WRITEXP(unit, prefix + "BAKGD1", fmt::write("(4E15.6)", {c[0], c[1], c[2], c[3]}));
    // BAKGD1 now holds the first four coefficients. BAKGD2 is written only when n is above 4, with
    // n-4 values: n = 6 writes c[4] and c[5].
    if (n > 4) {
      const auto count = static_cast<std::size_t>(n - 4);
      std::array<fmt::Value, 4> rest{};
      for (std::size_t i = 0; i < count; ++i) rest[i] = static_cast<double>(c[4 + i]);
      WRITEXP(unit, prefix + "BAKGD2", fmt::write("(4E15.6)", std::span<const fmt::Value>(rest.data(), count)));
    }
  }
}

}  // namespace varn
