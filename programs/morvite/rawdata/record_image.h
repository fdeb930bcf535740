// A raw data file's records held in memory: 80 characters each, numbered from 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varn::morvite {

inline constexpr std::size_t kRawRecordLength = 80;

class RecordImage {
 public:
  int64_t count() const { return static_cast<int64_t>(text_.size() / kRawRecordLength); }
  bool has(int64_t n) const { return n >= 1 && n <= count(); }
  // Record n (has(n) must hold).
  std::string_view record(int64_t n) const {
    return std::string_view(text_).substr(static_cast<std::size_t>(n - 1) * kRawRecordLength, kRawRecordLength);
  }
  // Adds a record: the text cut or blank-padded to 80 characters.
  void append(std::string_view text);
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace varn::morvite
