// Input of single fields: integers, reals and hexadecimal integers, read as a Fortran run time reads them.
#include "util/field_format_input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "util/field_format.h"

namespace varn::fmt {
namespace {

// The non-blank characters of a field, one at a time.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view field) : field_(field) { skipBlanks(); }

  bool atEnd() const { return pos_ == field_.size(); }
  char peek() const { return atEnd() ? '\0' : field_[pos_]; }
  char next() {
    char c = field_[pos_++];
    skipBlanks();
    return c;
  }
  bool nextIf(char c) {
    if (peek() != c) return false;
    next();
    return true;
  }
  bool atDigit() const { return peek() >= '0' && peek() <= '9'; }

 private:
  void skipBlanks() {
    while (pos_ < field_.size() && field_[pos_] == ' ') ++pos_;
  }

  std::string_view field_;
  std::size_t pos_ = 0;
};

// A field whose digits do not fit this buffer is not a number anyone writes.
constexpr int kRealTextSize = 256;
// The run time takes exponents of at most four digits, after the implied decimals.
constexpr int kExponentLimit = 10000;

bool sameLetters(std::string_view text, std::string_view upper) {
  return text.size() == upper.size() &&
         std::equal(text.begin(), text.end(), upper.begin(), [](char c, char u) { return (c & ~0x20) == u; });
}

// "Inf", "Infinity" or "NaN" in any letter case after an optional sign, as a refinement writes a
// value that diverged; "NaN" may carry "(letters and digits)". The word ends at a blank or the
// field's end, and what follows that blank is not looked at. False for any other field.
template <typename T>
bool readNonFinite(std::string_view field, T& value) {
  std::size_t pos = field.find_first_not_of(' ');
  if (pos == std::string_view::npos) return false;
  const bool negative = field[pos] == '-';
  if (field[pos] == '-' || field[pos] == '+') pos = field.find_first_not_of(' ', pos + 1);
  if (pos == std::string_view::npos) return false;
  field.remove_prefix(pos);
  std::string_view word = field.substr(0, field.find(' '));
  if (sameLetters(word, "INF") || sameLetters(word, "INFINITY")) {
    value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return true;
  }
  if (word.size() > 4 && word[3] == '(' && word.back() == ')') {
    const std::string_view inside = word.substr(4, word.size() - 5);
    if (!std::all_of(inside.begin(), inside.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      return false;
    word = word.substr(0, 3);
  }
  if (!sameLetters(word, "NAN")) return false;
  value = std::numeric_limits<T>::quiet_NaN();
  return true;
}

double convert(const char* text, double) { return std::strtod(text, nullptr); }
float convert(const char* text, float) { return std::strtof(text, nullptr); }

// Builds the normalised text "[-]digits[.digits]e<exponent>" and converts it once to T.
template <typename T>
bool readRealAs(std::string_view field, int impliedDecimals, int scale, T& value) {
  if (readNonFinite(field, value)) return true;
  FieldCursor in(field);
  char text[kRealTextSize + 16];
  int length = 0;
  if (in.peek() == '-' || in.peek() == '+') {
    if (in.next() == '-') text[length++] = '-';
    if (in.atEnd()) {  // a sign alone reads as plain zero
      value = 0;
      return true;
    }
  }
  bool digits = false;
  bool point = false;
  for (;;) {
    if (in.atDigit()) {
      digits = true;
    } else if (in.peek() == '.' && !point) {
      point = true;
    } else {
      break;
    }
    if (length == kRealTextSize) return false;
    text[length++] = in.next();
  }
  bool hasExponent = false;
  int exponent = 0;
  if (!in.atEnd()) {
    char c = in.peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q')
      in.next();
    else if (c != '+' && c != '-')
      return false;
    bool negative = in.peek() == '-';
    if (in.peek() == '+' || in.peek() == '-') in.next();
    if (!in.atDigit()) return false;
    while (in.atDigit()) {
      exponent = std::min(exponent * 10 + (in.next() - '0'), 10 * kExponentLimit);
    }
    if (!in.atEnd()) return false;
    if (negative) exponent = -exponent;
    hasExponent = true;
  }
  if (!point) exponent -= impliedDecimals;
  if (!hasExponent) exponent -= scale;
  if (std::abs(exponent) >= kExponentLimit) return false;
  if (!digits) {  // "", "-", "." and the like read as zero
    value = length > 0 && text[0] == '-' ? -T(0) : T(0);
    return true;
  }
  text[length++] = 'e';
  length = static_cast<int>(std::to_chars(text + length, text + sizeof text - 1, exponent).ptr - text);
  text[length] = '\0';
  value = convert(text, T());
  return true;
}

}  // namespace

bool readInt(std::string_view field, int32_t& value) {
  FieldCursor in(field);
  bool negative = false;
  if (in.peek() == '-' || in.peek() == '+') {
    negative = in.next() == '-';
    if (in.atEnd()) return false;
  }
  int64_t magnitude = 0;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  while (!in.atEnd()) {
    if (!in.atDigit()) return false;
    magnitude = magnitude * 10 + (in.next() - '0');
    if (magnitude > kLimit) return false;
  }
  if (!negative && magnitude == kLimit) return false;
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

bool readReal(std::string_view field, int impliedDecimals, float& value) {
  return readRealAs(field, impliedDecimals, 0, value);
}
bool readReal(std::string_view field, int impliedDecimals, double& value) {
  return readRealAs(field, impliedDecimals, 0, value);
}

namespace detail {

bool readReal(std::string_view field, int impliedDecimals, int scale, float& value) {
  return readRealAs(field, impliedDecimals, scale, value);
}
bool readReal(std::string_view field, int impliedDecimals, int scale, double& value) {
  return readRealAs(field, impliedDecimals, scale, value);
}

bool readHex(std::string_view field, int32_t& value) {
  FieldCursor in(field);
  uint64_t bits = 0;
  while (!in.atEnd()) {
    char c = in.next();
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return false;
    bits = bits * 16 + static_cast<uint64_t>(digit);
    if (bits > std::numeric_limits<uint32_t>::max()) return false;
  }
  value = static_cast<int32_t>(static_cast<uint32_t>(bits));
  return true;
}

}  // namespace detail
}  // namespace varn::fmt
