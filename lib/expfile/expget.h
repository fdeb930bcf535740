// Keyed access to an experiment file for every program: read, walk, delete and write records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

// Reads the first record in key order whose key begins with key (1 to 12 characters); value
// receives the record from column key.size() + 1, cut or padded to its own size. A key of 12
// blanks gives the record after the one found last, its key returned in key. A value of exactly
// "DELETE" deletes the record found instead and is left as it is. Returns 0 when found, 1 when not.
int32_t EXPGET(int32_t unit, std::string& key, std::string& value);

// The value of the record of key, read as EXPGET reads it (a whole 12-character key gives the whole
// 68 characters); blanks and false when there is none.
bool recordValue(int32_t unit, std::string_view key, std::string& value);

// Writes value (trailing blanks and NULs dropped) under the 12-character key. A value longer than
// 68 characters is a programming error that stops the program.
void WRITEXP(int32_t unit, std::string_view key, std::string_view value);

}  // namespace varn
