// Fixed-field formatting of records, output and input, in the programs' field notation:
// Iw, Iw.m, Fw.d, Ew.d, Gw.d, kP, Zw, A, Aw, nX, "/", ":", quoted text, repeat counts and groups.
//
// Numbers come out exactly as a Fortran run time writes them: rounding of the exact binary value
// with ties to even, asterisks filling a field that is too narrow, "0." only where the field has room,
// Gw.d choosing its form after rounding to d significant digits, a negative zero keeping its sign.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace varn::fmt {

// One value of an output list. float values are widened exactly to double.
using Value = std::variant<int32_t, double, std::string_view>;

// Formats the values through a layout such as "(A,3F10.2)". Records that "/" starts are
// separated by '\n'; the result has no final line end. Layouts are parsed once and cached.
std::string write(std::string_view layout, std::initializer_list<Value> values);
std::string write(std::string_view layout, std::span<const Value> values);

// Single fields, appended to out.
void putI(std::string& out, int64_t value, int w, int m = -1);
void putF(std::string& out, double value, int w, int d, int scale = 0);
void putE(std::string& out, double value, int w, int d, int scale = 0);
void putG(std::string& out, double value, int w, int d, int scale = 0);
void putZ(std::string& out, uint32_t value, int w);
void putA(std::string& out, std::string_view text, int w = -1);

// One target of an input list.
using Target = std::variant<int32_t*, float*, double*, std::string*>;

// Reads a record through a layout. A std::string target receives a text of its own current size
// for "A" (or w characters for "Aw"). Returns 0, or a positive status when a field does not read.
// A record shorter than the layout reads as padded with blanks.
int read(std::string_view layout, std::string_view record, std::initializer_list<Target> targets);

// Single input fields: blanks are ignored, a blank field is 0; a real without "." has d implied
// decimals; the exponent letter (E, D, Q) may be left out ("1.5+02"). False when the field does not read.
bool readInt(std::string_view field, int32_t& value);
bool readReal(std::string_view field, int d, float& value);
bool readReal(std::string_view field, int d, double& value);

}  // namespace varn::fmt
