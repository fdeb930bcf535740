// BANKHDR: free-format fields of a BANK or TIME_MAP header, numbers read with FLDNUM.
#include "bank_header.h"

#include <algorithm>

#include "input/dialogue.h"
#include "input/field_number.h"
#include "scheme_math.h"
#include "util/fixed_text.h"

namespace varn::morvite {

namespace {

constexpr std::size_t kTokenLength = 20;

class HeaderFields {
 public:
  HeaderFields(std::string_view line, int32_t start) : line_(line), pos_(start), token_(kTokenLength, ' ') {}

  // Moves to the next field; false when the record holds no more.
  bool next() {
    NXTTOK(line_, pos_, token_, length_);
    return length_ > 0;
  }
  // The current field without its delimiter (at most the token's 20 characters).
  std::string_view text() const {
    return std::string_view(token_).substr(0, std::min<std::size_t>(static_cast<std::size_t>(length_), kTokenLength));
  }
  float number(int32_t& error) const {
    const std::string_view t = text();
    return FLDNUM(t, static_cast<int32_t>(t.size()), error);
  }

 private:
  std::string_view line_;
  int32_t pos_;
  std::string token_;
  int32_t length_ = 0;
};

// One of the three leading integers: a number that reads and fits.
bool leadingInteger(HeaderFields& fields, int32_t& value) {
  fields.next();
  int32_t error = 0;
  const float number = fields.number(error);
  const auto truncated = truncatedInt(number);
  if (error != 0 || !truncated) return false;
  value = *truncated;
  return true;
}

DataLayout layoutOf(std::string_view word) {
  if (word.substr(0, 3) == "ALT") return DataLayout::Alt;
  if (word.substr(0, 3) == "ESD") return DataLayout::Esd;
  if (word.substr(0, 3) == "FXY") return word.size() > 3 && word[3] == 'E' ? DataLayout::Fxye : DataLayout::Fxy;
  return DataLayout::Std;
}

}  // namespace

void BANKHDR(std::string_view line, BankHeader& header, int32_t& error) {
  error = 1;
  header = BankHeader{};
  int32_t start = 0;
  if (line.substr(0, 4) == "BANK") {
    start = 5;
  } else if (line.substr(0, 8) == "TIME_MAP") {
    header.kind = HeaderKind::TimeMap;
    start = 9;
  } else {
    return;
  }
  HeaderFields fields(line, start);
  int32_t number = 0, points = 0, records = 0;
  if (!leadingInteger(fields, number) || !leadingInteger(fields, points) || !leadingInteger(fields, records)) return;
  // A time map's size is judged when the map is read.
  const bool bankPointsOutOfRange = header.kind == HeaderKind::Bank && (points < 1 || points > kMaxBankPoints);
  if (records < 0 || points < 0 || bankPointsOutOfRange) return;
  header.number = number;
  header.points = points;
  header.records = records;

  fields.next();
  header.scheme = fixedText(fields.text().substr(0, 8), 8);
  int32_t status = 0;
  if (header.scheme == "TIME_MAP") {
    fields.next();
    header.coefficients[0] = fields.number(status);
    fields.next();
  } else {
    fields.next();
    for (std::size_t k = 0; k < header.coefficients.size() && status == 0 && !fields.text().empty(); ++k) {
      header.coefficients[k] = fields.number(status);
      fields.next();
    }
  }
  header.layout = layoutOf(fields.text());
  error = status;
}

}  // namespace varn::morvite
