// The five-column coordinate field of the move and draw commands, on both sides of its table.
#include <gtest/gtest.h>

#include <string>

#include "plot/device_number.h"

namespace varn {
namespace {

TEST(DeviceNumber, FiveColumnsRightAdjusted) {
  struct Case {
    int32_t value;
    const char* field;
  };
  for (const Case& c : {Case{0, "    0"}, Case{7, "    7"}, Case{40, "   40"}, Case{305, "  305"}, Case{9999, " 9999"},
                        Case{10000, "10000"}, Case{10364, "10364"}, Case{99999, "99999"}, Case{-1, "   -1"},
                        Case{-999, " -999"}, Case{-9999, "-9999"}}) {
    SCOPED_TRACE(c.value);
    char field[5];
    EXPECT_EQ(putDeviceNumber(field, c.value), field + 5);
    EXPECT_EQ(std::string(field, 5), c.field);
  }
}

}  // namespace
}  // namespace varn
