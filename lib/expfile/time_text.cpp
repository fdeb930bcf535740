// Date and time text in English, independent of the locale.
#include "expfile/time_text.h"

#include "util/field_format.h"

namespace varn {

std::string timeText(std::time_t when) {
  // Index 0 of tm_wday is Sunday and index 0 of tm_mon is January, which matches these tables.
  static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm t{};
  // A time that localtime_r cannot convert gives 24 blanks, the same width as a real result.
  if (!localtime_r(&when, &t)) return std::string(24, ' ');
  // I2 pads the day with a blank (" 3"), while I2.2 keeps each time field at two digits ("09").
  // tm_year counts from 1900.
  return fmt::write(
      "(A,1X,A,1X,I2,1X,I2.2,':',I2.2,':',I2.2,1X,I4)",
      {kWeekdays[t.tm_wday], kMonths[t.tm_mon], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900});
}

}  // namespace varn
