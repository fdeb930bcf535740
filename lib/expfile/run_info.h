// Facts about the run for banners and page headers: program date, date and time, environment, version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

// The modification time of the program's own file as 24 characters ("Wed Jun 30 21:49:08 1993"),
// 24 blanks when the file cannot be examined. date is set to 24 characters.
void PRGDAT(std::string& date);

// The modification time of a file in the same 24-character form; 24 blanks when it cannot be examined.
std::string fileDate(const std::string& path);

// The current date and time without the weekday: 20 characters ("Jun 30 21:49:08 1993").
void DATTIM(std::string& dt);

// The value of the environment variable named by name up to its first blank, cut or padded to
// value's own size. Returns its length without trailing blanks, 0 when it is unset or blank.
int32_t ENVVAL(std::string_view name, std::string& value);

// The version text, cut or blank-padded to length characters.
std::string VERTXT(std::size_t length);

}  // namespace varn
