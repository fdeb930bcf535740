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

void checkWidth(int w, int d, int scale = 0) {
  if (w < 1 || w > kMaxWidth || d > kMaxWidth || std::abs(scale) > kMaxWidth) {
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

void putStars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

// Right-aligns text in w columns, or fills them with asterisks when it does not fit.
void putRight(std::string& out, std::string_view text, int w) {
  if (static_cast<int>(text.size()) > w) return putStars(out, w);
  const std::size_t end = out.size() + static_cast<std::size_t>(w);
  out.resize(end, ' ');
  std::memcpy(out.data() + end - text.size(), text.data(), text.size());
}

// "Infinity", "Inf" or "NaN", whichever the field has room for.
void putNonFinite(std::string& out, double value, int w) {
  if (std::isnan(value)) return putRight(out, "NaN", w);
  bool negative = std::signbit(value);
  int room = w - (negative ? 1 : 0);
  if (room < 3) return putStars(out, w);
  std::string_view text = room >= 8 ? (negative ? "-Infinity" : "Infinity") : (negative ? "-Inf" : "Inf");
  putRight(out, text, w);
}

// |value| times 10^scale rounded to d decimals, as a digit string N with N / 10^d the result:
// the integer part without leading zeros (none for zero), then exactly d fraction digits.
struct FixedDigits {
  char digits[kBufferSize];
  int intLength = 0;
  int length = 0;
};

// Rounds the n integer digits in f at 10^-places (places < 0), ties to even; `fraction` tells
// whether the exact value has a fraction beyond them. Leaves the rounded value / 10^-places.
void roundIntegerDigits(FixedDigits& f, int n, int places, bool fraction) {
  int keep = n + places;
  if (keep < 0) {
    f.length = 0;
    return;
  }
  bool up = false;
  if (keep < n) {
    char first = f.digits[keep];
    bool restNonZero = fraction || std::any_of(f.digits + keep + 1, f.digits + n, [](char c) { return c != '0'; });
    bool lastOdd = keep > 0 && (f.digits[keep - 1] - '0') % 2 == 1;
    up = first > '5' || (first == '5' && (restNonZero || lastOdd));
  }
  f.length = keep;
  if (!up) return;
  int i = keep - 1;
  for (; i >= 0 && f.digits[i] == '9'; --i) f.digits[i] = '0';
  if (i >= 0) {
    ++f.digits[i];
    return;
  }
  std::copy_backward(f.digits, f.digits + keep, f.digits + keep + 1);
  f.digits[0] = '1';
  ++f.length;
}

void fixedDigits(FixedDigits& f, double magnitude, int d, int scale) {
  int places = d + scale;
  if (places >= 0) {
    char* end = convert(f.digits, magnitude, std::chars_format::fixed, places);
    if (places > 0) end = std::copy(end - places, end, end - places - 1);  // drop the point
    f.length = static_cast<int>(end - f.digits);
  } else {
    double whole = std::floor(magnitude);
    int n = static_cast<int>(convert(f.digits, whole, std::chars_format::fixed, 0) - f.digits);
    roundIntegerDigits(f, n, places, magnitude != whole);
  }
  int start = 0;
  while (start < f.length - d && f.digits[start] == '0') ++start;
  int total = f.length - start;
  std::copy(f.digits + start, f.digits + f.length, f.digits);
  if (total < d) {
    std::copy_backward(f.digits, f.digits + total, f.digits + d);
    std::fill(f.digits, f.digits + d - total, '0');
    total = d;
  }
  f.length = total;
  f.intLength = total - d;
}

// Lays out a fixed-point number: sign, integer digits or an optional "0", point, decimals.
void layFixed(std::string& out, bool negative, const FixedDigits& f, int w, int d) {
  char text[kBufferSize];
  int n = 0;
  if (negative) text[n++] = '-';
  int needed = n + f.intLength + 1 + d;
  bool zero = f.intLength == 0;
  // "0" before the point only where there is room; with no decimals it is the only digit
  if (zero && (d == 0 || needed < w)) {
    text[n++] = '0';
    ++needed;
  }
  if (needed > w) return putStars(out, w);
  std::copy(f.digits, f.digits + f.intLength, text + n);
  n += f.intLength;
  text[n++] = '.';
  std::copy(f.digits + f.intLength, f.digits + f.length, text + n);
  n += d;
  putRight(out, std::string_view(text, static_cast<std::size_t>(n)), w);
}

// Ew.d with scale factor k, the form both E and the exponent side of G use.
void layExponent(std::string& out, double value, int w, int d, int k) {
  if (!(k > -d && k < d + 2)) throw std::invalid_argument("scale factor out of range for an exponent field");
  bool negative = std::signbit(value);
  int significant = k > 0 ? d + 1 : d + k;
  char buffer[kBufferSize];
  char* end = convert(buffer, std::fabs(value), std::chars_format::scientific, significant - 1);
  // buffer: D[.DDD]e±XX
  char digits[kBufferSize];
  int n = 0;
  char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits[n++] = *p;
  }
  int decimalExponent = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), end, decimalExponent);
  int exponent = value == 0 ? 0 : decimalExponent + 1 - k;

  char text[kBufferSize];
  int len = 0;
  if (negative) text[len++] = '-';
  if (k > 0) {
    std::copy(digits, digits + k, text + len);
    len += k;
    text[len++] = '.';
    std::copy(digits + k, digits + n, text + len);
    len += n - k;
  } else {
    bool room = len + 1 + d + 4 < w;
    if (room) text[len++] = '0';
    text[len++] = '.';
    std::fill(text + len, text + len - k, '0');
    len -= k;
    std::copy(digits, digits + n, text + len);
    len += n;
  }
  int magnitude = std::abs(exponent);
  if (magnitude > 999) return putStars(out, w);
  if (magnitude <= 99) text[len++] = 'E';
  text[len++] = exponent < 0 ? '-' : '+';
  if (magnitude > 99) text[len++] = static_cast<char>('0' + magnitude / 100);
  text[len++] = static_cast<char>('0' + magnitude / 10 % 10);
  text[len++] = static_cast<char>('0' + magnitude % 10);
  putRight(out, std::string_view(text, static_cast<std::size_t>(len)), w);
}

// 10^n by repeated multiplication in T, as the run time computes its band limits.
template <typename T>
T powerOfTen(int n) {
  T r = 1;
  for (int i = 0; i < std::abs(n); ++i) r *= 10;
  return n >= 0 ? r : static_cast<T>(1.0 / r);
}

// The decimals of Gw.d's fixed form for the magnitude m, or -1 for the exponent form. The value
// is placed among the band limits 10^(i-1) * (1 - 0.5 * 10^-d) computed and compared in its own
// precision, as the run time does; a value equal to a limit goes to the band above it. Rounding
// the exact value to d digits instead would differ on such limits (0.95 in G13.1, or a float
// 0.9995 in G13.3), and the digits written must match the run time's byte for byte.
template <typename T>
int generalDecimals(T m, int d) {
  if (d == 0) return -1;
  const T half = 0.5;
  const T top = powerOfTen<T>(d);
  const T factor = 1 - half / top;
  const T lowest = static_cast<T>(0.1 * factor);  // the run time multiplies in double here
  if (m > 0 && (m < lowest || half >= top - m)) return -1;
  if (m == 0) return d - 1;
  // Bisection over the bands i = 0 .. d + 1, in the run time's order of comparisons.
  int low = 0, high = d + 1, lbound = 0, ubound = d + 1, mid = 0;
  while (low <= high) {
    mid = (low + high) / 2;
    const T limit = powerOfTen<T>(mid - 1) * factor;
    if (m < limit) {
      ubound = mid;
      if (ubound == lbound + 1) break;
      high = mid - 1;
    } else if (m > limit) {
      lbound = mid;
      if (ubound == lbound + 1) {
        ++mid;
        break;
      }
      low = mid + 1;
    } else {
      ++mid;
      break;
    }
  }
  return d + 1 - mid;
}

// Gw.d: the fixed form in w - 4 columns and four blanks, or Ew.d; asterisks in all w columns
// when the fixed form does not fit.
template <typename T>
void putGeneral(std::string& out, T value, int w, int d, int scale) {
  checkWidth(w, d, scale);
  if (!std::isfinite(value)) return putNonFinite(out, value, w);
  int decimals = generalDecimals(std::fabs(value), d);
  if (decimals < 0) return layExponent(out, value, w, d, scale);
  constexpr int kBlanks = 4;
  if (w <= kBlanks) return putStars(out, w);
  std::size_t start = out.size();
  putF(out, value, w - kBlanks, decimals, 0);
  if (out[start] == '*') {
    out.resize(start);
    return putStars(out, w);
  }
  out.append(kBlanks, ' ');
}

}  // namespace

char* putI(char* field, int64_t value, int w, int m) {
  checkWidth(w, m);
  char* const end = field + w;
  char* p = end;
  const auto stars = [&] { return std::fill_n(field, w, '*'); };
  // Digits right to left into the field itself, two at a time by 32-bit division once the value
  // fits; zero has none of its own ("0" comes from the minimum count of 1, nothing from Iw.0).
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  for (; magnitude > UINT32_MAX; magnitude /= 10) {
    if (p == field) return stars();
    *--p = static_cast<char>('0' + magnitude % 10);
  }
  auto small = static_cast<uint32_t>(magnitude);
  for (; small >= 10; small /= 100) {
    if (p - field < 2) return stars();
    const char* pair = kDigitPairs + 2 * (small % 100);
    *--p = pair[1];
    *--p = pair[0];
  }
  if (small != 0) {
    if (p == field) return stars();
    *--p = static_cast<char>('0' + small);
  }
  for (const int minimum = m < 0 ? 1 : m; end - p < minimum; *--p = '0') {
    if (p == field) return stars();
  }
  if (value < 0) {
    if (p == field) return stars();
    *--p = '-';
  }
  while (p != field) *--p = ' ';
  return end;
}

void putI(std::string& out, int64_t value, int w, int m) {
  checkWidth(w, m);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(w));
  putI(out.data() + start, value, w, m);
}

void putF(std::string& out, double value, int w, int d, int scale) {
  checkWidth(w, d, scale);
  if (!std::isfinite(value)) return putNonFinite(out, value, w);
  FixedDigits f;
  fixedDigits(f, std::fabs(value), d, scale);
  layFixed(out, std::signbit(value), f, w, d);
}

void putE(std::string& out, double value, int w, int d, int scale) {
  checkWidth(w, d, scale);
  if (!std::isfinite(value)) return putNonFinite(out, value, w);
  layExponent(out, value, w, d, scale);
}

void putG(std::string& out, double value, int w, int d, int scale) { putGeneral(out, value, w, d, scale); }
void putG(std::string& out, float value, int w, int d, int scale) { putGeneral(out, value, w, d, scale); }

void putZ(std::string& out, uint32_t value, int w) {
  checkWidth(w, 0);
  char text[16];
  char* end = std::to_chars(text, text + sizeof text, value, 16).ptr;
  std::transform(text, end, text, [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  putRight(out, std::string_view(text, static_cast<std::size_t>(end - text)), w);
}

void putA(std::string& out, std::string_view text, int w) {
  if (w < 0 || static_cast<int>(text.size()) >= w) {
    out.append(w < 0 ? text : text.substr(0, static_cast<std::size_t>(w)));
    return;
  }
  out.append(static_cast<std::size_t>(w) - text.size(), ' ');
  out.append(text);
}

}  // namespace varn::fmt
