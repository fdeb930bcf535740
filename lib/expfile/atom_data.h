// Scattering data of atom types, copied from the suite's atom data file into the experiment file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varn {

// Writes the " AFAC " records of the atom type atomType (up to 8 characters) on the experiment file
// on unit. error: 0 when they were written, 1 when the type is not valid or its X-ray or neutron data
// are missing. sizeValues: the first 53 characters of the size item's value.
void ATMDAT(int32_t unit, std::string_view atomType, int32_t& error, std::string& sizeValues);

// The value (characters 13-80) of the first of the first lineCount lines whose first 12 characters are key.
// Returns 0 when found, 1 when not (value blank).
int32_t RECFND(std::span<const std::string> table, int32_t lineCount, std::string_view key, std::string& value);

// The atom data file under the directory named by VARN; "" when VARN is unset or blank.
std::string atomDataFile();

// The place of a two-character symbol (one-letter symbols right-justified) in the element table:
// 1 to 3 for H, D and T, then helium to californium; 0 when it is no element.
int32_t elementPlace(std::string_view symbol);

// The atomic number of the element at a place of the table.
int32_t atomicNumber(int32_t place);

}  // namespace varn
