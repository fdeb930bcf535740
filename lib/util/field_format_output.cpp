// Output of single fields: I, F, E, G, Z and A, written as a Fortran run time writes them.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "util/field_format.h"

namespace varn::fmt {
namespace {

// Widths, decimal counts and scale factors beyond this are layout mistakes; the limit keeps
// every conversion inside a stack buffer (a double has at most 309 integer digits).
constexpr int kMaxWidth = 255;
constexpr int kBufferSize = 1024;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void checkWidth(int width, int digits, int scale = 0) {
  if (width < 1 || width > kMaxWidth || digits > kMaxWidth || std::abs(scale) > kMaxWidth) {
    throw std::invalid_argument("field width, decimals or scale factor out of range");
  }
}

// The exact binary value rounded to `precision` places (ties to even), as printf does, in the
// fixed or the scientific form; returns the end of the text.
char* convert(char* first, double magnitude, std::chars_format form, int precision) {
  auto [end, error] = std::to_chars(first, first + kBufferSize, magnitude, form, precision);
  if (error != std::errc()) throw std::logic_error("number conversion does not fit its buffer");
  return end;
}

void putStars(std::string& out, int width) { out.append(static_cast<std::size_t>(width), '*'); }

// Right-aligns text in width columns, or fills them with asterisks when it does not fit.
void putRight(std::string& out, std::string_view text, int width) {
  if (static_cast<int>(text.size()) > width) return putStars(out, width);
  const std::size_t end = out.size() + static_cast<std::size_t>(width);
  out.resize(end, ' ');
  std::memcpy(out.data() + end - text.size(), text.data(), text.size());
}

// "Infinity", "Inf" or "NaN", whichever the field has room for.
void putNonFinite(std::string& out, double value, int width) {
  if (std::isnan(value)) return putRight(out, "NaN", width);
  bool negative = std::signbit(value);
  int room = width - (negative ? 1 : 0);
  if (room < 3) return putStars(out, width);
  std::string_view text = room >= 8 ? (negative ? "-Infinity" : "Infinity") : (negative ? "-Inf" : "Inf");
  putRight(out, text, width);
}

// |value| times 10^scale rounded to some decimals, as the digit string that is the result times
// 10^decimals: the integer part without leading zeros (none for zero), then exactly the decimals.
struct FixedDigits {
  char digits[kBufferSize];
  int intLength = 0;
  int length = 0;
};

// Rounds the integer digits in fixed at 10^-places (places < 0), ties to even; `fraction` tells
// whether the exact value has a fraction beyond them. Leaves the rounded value / 10^-places.
void roundIntegerDigits(FixedDigits& fixed, int integerDigits, int places, bool fraction) {
  int keep = integerDigits + places;
  if (keep < 0) {
    fixed.length = 0;
    return;
  }
  bool up = false;
  if (keep < integerDigits) {
    char first = fixed.digits[keep];
    bool restNonZero =
        fraction || std::any_of(fixed.digits + keep + 1, fixed.digits + integerDigits, [](char c) { return c != '0'; });
    bool lastOdd = keep > 0 && (fixed.digits[keep - 1] - '0') % 2 == 1;
    up = first > '5' || (first == '5' && (restNonZero || lastOdd));
  }
  fixed.length = keep;
  if (!up) return;
  int i = keep - 1;
  for (; i >= 0 && fixed.digits[i] == '9'; --i) fixed.digits[i] = '0';
  if (i >= 0) {
    ++fixed.digits[i];
    return;
  }
  std::copy_backward(fixed.digits, fixed.digits + keep, fixed.digits + keep + 1);
  fixed.digits[0] = '1';
  ++fixed.length;
}

void fixedDigits(FixedDigits& fixed, double magnitude, int decimals, int scale) {
  int places = decimals + scale;
  if (places >= 0) {
    char* end = convert(fixed.digits, magnitude, std::chars_format::fixed, places);
    if (places > 0) end = std::copy(end - places, end, end - places - 1);  // drop the point
    fixed.length = static_cast<int>(end - fixed.digits);
  } else {
    double whole = std::floor(magnitude);
    int integerDigits = static_cast<int>(convert(fixed.digits, whole, std::chars_format::fixed, 0) - fixed.digits);
    roundIntegerDigits(fixed, integerDigits, places, magnitude != whole);
  }
  int start = 0;
  while (start < fixed.length - decimals && fixed.digits[start] == '0') ++start;
  int total = fixed.length - start;
  std::copy(fixed.digits + start, fixed.digits + fixed.length, fixed.digits);
  if (total < decimals) {
    std::copy_backward(fixed.digits, fixed.digits + total, fixed.digits + decimals);
    std::fill(fixed.digits, fixed.digits + decimals - total, '0');
    total = decimals;
  }
  fixed.length = total;
  fixed.intLength = total - decimals;
}

// Lays out a fixed-point number: sign, integer digits or an optional "0", point, decimals.
void layFixed(std::string& out, bool negative, const FixedDigits& fixed, int width, int decimals) {
  char text[kBufferSize];
  int length = 0;
  if (negative) text[length++] = '-';
  int needed = length + fixed.intLength + 1 + decimals;
  bool zero = fixed.intLength == 0;
  // "0" before the point only where there is room; with no decimals it is the only digit
  if (zero && (decimals == 0 || needed < width)) {
    text[length++] = '0';
    ++needed;
  }
  if (needed > width) return putStars(out, width);
  std::copy(fixed.digits, fixed.digits + fixed.intLength, text + length);
  length += fixed.intLength;
  text[length++] = '.';
  std::copy(fixed.digits + fixed.intLength, fixed.digits + fixed.length, text + length);
  length += decimals;
  putRight(out, std::string_view(text, static_cast<std::size_t>(length)), width);
}

// Ew.d with a scale factor, the form both E and the exponent side of G use.
void layExponent(std::string& out, double value, int width, int decimals, int scale) {
  if (!(scale > -decimals && scale < decimals + 2))
    throw std::invalid_argument("scale factor out of range for an exponent field");
  bool negative = std::signbit(value);
  int significant = scale > 0 ? decimals + 1 : decimals + scale;
  char buffer[kBufferSize];
  char* end = convert(buffer, std::fabs(value), std::chars_format::scientific, significant - 1);
  // buffer: D[.DDD]e±XX
  char digits[kBufferSize];
  int digitCount = 0;
  char* cursor = buffer;
  for (; *cursor != 'e'; ++cursor) {
    if (*cursor != '.') digits[digitCount++] = *cursor;
  }
  int decimalExponent = 0;
  std::from_chars(cursor + (cursor[1] == '+' ? 2 : 1), end, decimalExponent);
  int exponent = value == 0 ? 0 : decimalExponent + 1 - scale;

  char text[kBufferSize];
  int length = 0;
  if (negative) text[length++] = '-';
  if (scale > 0) {
    std::copy(digits, digits + scale, text + length);
    length += scale;
    text[length++] = '.';
    std::copy(digits + scale, digits + digitCount, text + length);
    length += digitCount - scale;
  } else {
    bool room = length + 1 + decimals + 4 < width;
    if (room) text[length++] = '0';
    text[length++] = '.';
    std::fill(text + length, text + length - scale, '0');
    length -= scale;
    std::copy(digits, digits + digitCount, text + length);
    length += digitCount;
  }
  int magnitude = std::abs(exponent);
  if (magnitude > 999) return putStars(out, width);
  if (magnitude <= 99) text[length++] = 'E';
  text[length++] = exponent < 0 ? '-' : '+';
  if (magnitude > 99) text[length++] = static_cast<char>('0' + magnitude / 100);
  text[length++] = static_cast<char>('0' + magnitude / 10 % 10);
  text[length++] = static_cast<char>('0' + magnitude % 10);
  putRight(out, std::string_view(text, static_cast<std::size_t>(length)), width);
}

// 10^exponent by repeated multiplication in T, as the run time computes its band limits.
template <typename T>
T powerOfTen(int exponent) {
  T power = 1;
  for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
  return exponent >= 0 ? power : static_cast<T>(1.0 / power);
}

// The decimals of Gw.d's fixed form for a magnitude, or -1 for the exponent form. The value
// is placed among the band limits 10^(i-1) * (1 - 0.5 * 10^-digits) computed and compared in its own
// precision, as the run time does; a value equal to a limit goes to the band above it. Rounding
// the exact value to that many digits instead would differ on such limits (0.95 in G13.1, or a float
// 0.9995 in G13.3), and the digits written must match the run time's byte for byte.
template <typename T>
int generalDecimals(T magnitude, int digits) {
  if (digits == 0) return -1;
  const T half = 0.5;
  const T top = powerOfTen<T>(digits);
  const T factor = 1 - half / top;
  const T lowest = static_cast<T>(0.1 * factor);  // the run time multiplies in double here
  if (magnitude > 0 && (magnitude < lowest || half >= top - magnitude)) return -1;
  if (magnitude == 0) return digits - 1;
  // Bisection over the bands i = 0 .. digits + 1, in the run time's order of comparisons.
  int low = 0, high = digits + 1, lowerBand = 0, upperBand = digits + 1, mid = 0;
  while (low <= high) {
    mid = (low + high) / 2;
    const T limit = powerOfTen<T>(mid - 1) * factor;
    if (magnitude < limit) {
      upperBand = mid;
      if (upperBand == lowerBand + 1) break;
      high = mid - 1;
    } else if (magnitude > limit) {
      lowerBand = mid;
      if (upperBand == lowerBand + 1) {
        ++mid;
        break;
      }
      low = mid + 1;
    } else {
      ++mid;
      break;
    }
  }
  return digits + 1 - mid;
}

// Gw.d: the fixed form in width - 4 columns and four blanks, or Ew.d; asterisks in all the columns
// when the fixed form does not fit.
template <typename T>
void putGeneral(std::string& out, T value, int width, int digits, int scale) {
  checkWidth(width, digits, scale);
  if (!std::isfinite(value)) return putNonFinite(out, value, width);
  int decimals = generalDecimals(std::fabs(value), digits);
  if (decimals < 0) return layExponent(out, value, width, digits, scale);
  constexpr int kBlanks = 4;
  if (width <= kBlanks) return putStars(out, width);
  std::size_t start = out.size();
  putF(out, value, width - kBlanks, decimals, 0);
  if (out[start] == '*') {
    out.resize(start);
    return putStars(out, width);
  }
  out.append(kBlanks, ' ');
}

}  // namespace

char* putI(char* field, int64_t value, int width, int minDigits) {
  checkWidth(width, minDigits);
  char* const end = field + width;
  char* cursor = end;
  const auto stars = [&] { return std::fill_n(field, width, '*'); };
  // Digits right to left into the field itself, two at a time by 32-bit division once the value
  // fits; zero has none of its own ("0" comes from the minimum count of 1, nothing from Iw.0).
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  for (; magnitude > UINT32_MAX; magnitude /= 10) {
    if (cursor == field) return stars();
    *--cursor = static_cast<char>('0' + magnitude % 10);
  }
  auto small = static_cast<uint32_t>(magnitude);
  for (; small >= 10; small /= 100) {
    if (cursor - field < 2) return stars();
    const char* pair = kDigitPairs + 2 * (small % 100);
    *--cursor = pair[1];
    *--cursor = pair[0];
  }
  if (small != 0) {
    if (cursor == field) return stars();
    *--cursor = static_cast<char>('0' + small);
  }
  for (const int minimum = minDigits < 0 ? 1 : minDigits; end - cursor < minimum; *--cursor = '0') {
    if (cursor == field) return stars();
  }
  if (value < 0) {
    if (cursor == field) return stars();
    *--cursor = '-';
  }
  while (cursor != field) *--cursor = ' ';
  return end;
}

void putI(std::string& out, int64_t value, int width, int minDigits) {
  checkWidth(width, minDigits);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(width));
  putI(out.data() + start, value, width, minDigits);
}

void putF(std::string& out, double value, int width, int decimals, int scale) {
  checkWidth(width, decimals, scale);
  if (!std::isfinite(value)) return putNonFinite(out, value, width);
  FixedDigits fixed;
  fixedDigits(fixed, std::fabs(value), decimals, scale);
  layFixed(out, std::signbit(value), fixed, width, decimals);
}

void putE(std::string& out, double value, int width, int decimals, int scale) {
  checkWidth(width, decimals, scale);
  if (!std::isfinite(value)) return putNonFinite(out, value, width);
  layExponent(out, value, width, decimals, scale);
}

void putG(std::string& out, double value, int width, int digits, int scale) {
  putGeneral(out, value, width, digits, scale);
}
void putG(std::string& out, float value, int width, int digits, int scale) {
  putGeneral(out, value, width, digits, scale);
}

void putZ(std::string& out, uint32_t value, int width) {
  checkWidth(width, 0);
  char text[16];
  char* end = std::to_chars(text, text + sizeof text, value, 16).ptr;
  std::transform(text, end, text,
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  putRight(out, std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

void putA(std::string& out, std::string_view text, int width) {
  if (width < 0 || static_cast<int>(text.size()) >= width) {
    out.append(width < 0 ? text : text.substr(0, static_cast<std::size_t>(width)));
    return;
  }
  out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
}

}  // namespace varn::fmt
