// PRSNUM: the number syntax of the dialogue, scanned one character at a time.
#include "input/number_syntax.h"

#include <algorithm>
#include <cmath>

#include "input/letter_case.h"
#include "util/degree_trig.h"

namespace varn {

namespace {

// Far beyond any finite float; keeps the exponent from overflowing on absurd input.
constexpr int64_t kExponentCap = 99999;

enum class Prefix { None, Sine, Cosine, Tangent };

// Scan state carried across characters: mantissa gathers every digit before "/" or the exponent as
// a whole number, and digitsAfterPoint records how far the point moves it back.
struct Scan {
  float mantissa = 0.0f;
  int32_t mantissaDigits = 0;
  int32_t digitsAfterPoint = 0;
  int64_t exponent = 0;
  float denominator = 0.0f;
  char numberSign = 0;    // 0, '+' or '-'
  char exponentSign = 0;  // 0, '+' or '-'
  bool pointSeen = false;
  bool exponentStarted = false;
  bool fractionStarted = false;
  Prefix prefix = Prefix::None;
};

enum class Step { Continue, End, Error };

// ordinal is the 1-based count of characters taken in this call, so S, C and T are accepted only
// as the first or second character, as in "S30" or "-S30".
Step scanCharacter(Scan& s, char c, int32_t ordinal) {
  if (c >= '0' && c <= '9') {
    const int digit = c - '0';
    if (s.exponentStarted) {
      s.exponent = std::min(s.exponent * 10 + digit, kExponentCap);
    } else if (s.fractionStarted) {
      s.denominator = s.denominator * 10.0f + static_cast<float>(digit);
    } else {
      s.mantissa = s.mantissa * 10.0f + static_cast<float>(digit);
      ++s.mantissaDigits;
      if (s.pointSeen) ++s.digitsAfterPoint;
    }
    return Step::Continue;
  }
  switch (c) {
    // Blanks before the first digit are skipped; a blank after one ends the number, as a comma
    // always does.
    case ' ': return s.mantissaDigits > 0 ? Step::End : Step::Continue;
    case ',': return Step::End;
    case '.':
      if (s.exponentStarted || s.pointSeen || s.fractionStarted) return Step::Error;
      s.pointSeen = true;
      return Step::Continue;
    case 'E':
      if (s.fractionStarted || s.exponentStarted || s.mantissaDigits == 0) return Step::Error;
      s.exponentStarted = true;
      return Step::Continue;
    case '+':
    case '-':
      // After mantissa digits a sign belongs to the exponent, even without "E".
      if (s.mantissaDigits > 0) {
        if (s.exponentSign != 0) return Step::Error;
        s.exponentStarted = true;
        s.exponentSign = c;
      } else {
        if (s.numberSign != 0) return Step::Error;
        s.numberSign = c;
      }
      return Step::Continue;
    case '/':
      if (s.exponentStarted || s.pointSeen || s.fractionStarted) return Step::Error;
      s.fractionStarted = true;
      return Step::Continue;
    case 'S':
    case 'C':
    case 'T':
      if (ordinal > 2 || s.prefix != Prefix::None) return Step::Error;
      s.prefix = c == 'S' ? Prefix::Sine : c == 'C' ? Prefix::Cosine : Prefix::Tangent;
      return Step::Continue;
    default: return Step::Error;
  }
}

// 10^p by binary powering of the single-precision 10 (or 0.1) in extended precision.
long double powerOfTen(int64_t p) {
  // The base is the float 0.1 widened, not 0.1L, so negative powers carry the float's rounding.
  long double base = p < 0 ? static_cast<long double>(0.1f) : static_cast<long double>(10.0f);
  long double result = 1.0L;
  for (uint64_t n = static_cast<uint64_t>(p < 0 ? -p : p); n != 0; n >>= 1) {
    if (n & 1U) result *= base;
    base *= base;
  }
  return result;
}

float applyPrefix(Prefix prefix, float angle) {
  switch (prefix) {
    case Prefix::Sine: return SIND(angle);
    case Prefix::Cosine: return COSD(angle);
    case Prefix::Tangent: return TAND(angle);
    case Prefix::None: break;
  }
  return angle;
}

float syntaxError(int32_t& error) {
  error = 1;
  return 0.0f;
}

}  // namespace

float PRSNUM(std::string_view text, int32_t& position, int32_t charCount, int32_t impliedDecimals, float defaultValue,
             int32_t& error) {
  error = 0;
  Scan s;
  for (int32_t ordinal = 1; ordinal <= charCount && position >= 1 && static_cast<std::size_t>(position) <= text.size();
       ++ordinal) {
    const char c = upperLetter(text[static_cast<std::size_t>(position - 1)]);
    // position moves past the character that ended the scan too, so the next call starts after the
    // comma or blank.
    ++position;
    const Step step = scanCharacter(s, c, ordinal);
    if (step == Step::Error) return syntaxError(error);
    if (step == Step::End) break;
  }
  // An empty or sign-only field gives defaultValue; a prefix with no digits, as "S", is an error.
  if (s.mantissaDigits == 0) return s.prefix != Prefix::None ? syntaxError(error) : defaultValue;
  if (s.fractionStarted && s.denominator == 0.0f) return syntaxError(error);
  // Example: "1234" with impliedDecimals 2 gives digitsAfterPoint 2, p = -2 and the value 12.34.
  if (!s.pointSeen && !s.exponentStarted && !s.fractionStarted) s.digitsAfterPoint = impliedDecimals;

  // Example: "1.5E3" has mantissa 15, digitsAfterPoint 1 and exponent 3, so p = 2 and the value
  // 1500; "3/4" gives 3 * 10^0 / 4 = 0.75.
  const int64_t p = (s.exponentSign == '-' ? -s.exponent : s.exponent) - s.digitsAfterPoint;
  long double exact = static_cast<long double>(s.mantissa) * powerOfTen(p);
  if (s.fractionStarted) exact /= static_cast<long double>(s.denominator);
  // The prefix works on the unsigned angle in degrees and the sign goes on the result, so "-S30"
  // and "S-30" both give -0.5.
  float value = applyPrefix(s.prefix, static_cast<float>(exact));
  // A value too large for float, as "1E99", is reported as a syntax error rather than returned.
  if (!std::isfinite(value)) return syntaxError(error);
  return s.numberSign == '-' ? -value : value;
}

}  // namespace varn
