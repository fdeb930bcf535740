// BANKHDR: the header record of a bank or of a time map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace varn::morvite {

// The most points a bank may declare.
inline constexpr int32_t kMaxBankPoints = 90000;

enum class HeaderKind { Bank, TimeMap };

// How a bank's data records hold their points.
enum class DataLayout { Std, Esd, Alt, Fxy, Fxye };

struct BankHeader {
  HeaderKind kind = HeaderKind::Bank;
  int32_t number = 0;                        // bank or map number
  int32_t points = 0;                        // a bank's channels; a time map's number of values
  int32_t records = 0;                       // data records after the header
  std::string scheme = std::string(8, ' ');  // the scheme word, 8 characters
  std::array<float, 4> coefficients{};       // a time map's first is its map number (bank) or clock width (block)
  DataLayout layout = DataLayout::Std;
};

// Parses an 80-character header record. error 0 when it reads; otherwise 1, with header.records
// still the count to skip (0 when it did not read).
void BANKHDR(std::string_view line, BankHeader& header, int32_t& error);

}  // namespace varn::morvite
