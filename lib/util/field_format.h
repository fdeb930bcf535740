// Fixed-field formatting of records, output and input, in the programs' field notation:
// Iw, Iw.m, Fw.d, Ew.d, Gw.d, kP, Zw, A, Aw, nX, "/", ":", quoted text, repeat counts and groups.
//
// Numbers come out exactly as a Fortran run time writes them: rounding of the exact binary value
// with ties to even, asterisks filling a field that is too narrow, "0." only where the field has room,
// a negative zero keeping its sign, exponents beyond 99 as "+100" without the letter. Gw.d takes
// the fixed form for values from 0.1 up to below 10^d rounded to d significant digits, with the
// run time's band limits 10^i * (1 - 0.5 * 10^-d) computed in floating point, so that a value on
// a limit (0.95 in G13.1) goes to the band above: "1.".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace varn::fmt {

// One value of an output list. A float stays a float: its digits are those of its exact value,
// as for a double, but Gw.d chooses its form with band limits computed in single precision,
// as the run time does for a 32-bit real.
using Value = std::variant<int32_t, float, double, std::string_view>;

// Formats the values through a layout such as "(A,3F10.2)". Records that "/" starts are
// separated by '\n'; the result has no final line end. Layouts are parsed once and cached.
// Blanks of nX are written only when something follows them in the record. Values left at the
// end of the layout start a new record from its last top-level group (or its start). A value
// that does not fit its field's type, or a layout that is not one, throws std::invalid_argument.
std::string write(std::string_view layout, std::initializer_list<Value> values);
std::string write(std::string_view layout, std::span<const Value> values);
// The same records appended to line; a line cleared and reused for every record stops allocating once
// it has room for the longest. A throw leaves line holding the part written before it.
void writeInto(std::string& line, std::string_view layout, std::initializer_list<Value> values);
void writeInto(std::string& line, std::string_view layout, std::span<const Value> values);

// Single fields, appended to out: width is the w of Iw.m, Fw.d, Ew.d and Gw.d, minDigits the m (-1 for
// no minimum digit count), decimals or digits the d (digits: Gw.d counts significant ones). A scale
// factor that Ew.d cannot take (outside -d < k < d + 2), or a width, d or scale factor beyond 255,
// throws std::invalid_argument.
void putI(std::string& out, int64_t value, int width, int minDigits = -1);
// Iw.m into exactly width characters at field, for lines built in a buffer; returns field + width.
char* putI(char* field, int64_t value, int width, int minDigits = -1);
void putF(std::string& out, double value, int width, int decimals, int scale = 0);
void putE(std::string& out, double value, int width, int decimals, int scale = 0);
void putG(std::string& out, double value, int width, int digits, int scale = 0);
void putG(std::string& out, float value, int width, int digits, int scale = 0);
void putZ(std::string& out, uint32_t value, int width);
void putA(std::string& out, std::string_view text, int width = -1);

// One target of an input list.
using Target = std::variant<int32_t*, float*, double*, std::string*>;

// The status read returns when a field does not read (the run time's number for a bad value).
inline constexpr int kBadFieldStatus = 5010;

// Reads a record through a layout. A std::string target keeps its own current size, as a
// fixed-length text does: "A" reads that many characters; "Aw" reads w characters and keeps
// the rightmost of them when w is larger, or pads them with blanks when w is smaller. An empty
// std::string target takes the w characters of "Aw", or for "A" the rest of the record.
// Returns 0, or kBadFieldStatus when a field does not read (the targets before it are set,
// it and the ones after keep their values). A record shorter than the layout reads as padded
// with blanks. A layout that needs a further record for the targets left, or that does not fit
// a target's type, throws std::invalid_argument.
int read(std::string_view layout, std::string_view record, std::initializer_list<Target> targets);
int read(std::string_view layout, std::string_view record, std::span<const Target> targets);

// Single input fields: blanks are ignored, a blank field is 0; a real without "." has
// impliedDecimals (d of Fw.d); the exponent letter (E, D, Q) may be left out ("1.5+02"). False when
// the field does not read.
bool readInt(std::string_view field, int32_t& value);
bool readReal(std::string_view field, int impliedDecimals, float& value);
bool readReal(std::string_view field, int impliedDecimals, double& value);

}  // namespace varn::fmt
