// Reading of one record through a layout into a target list.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "util/field_format.h"
#include "util/field_format_input.h"
#include "util/field_format_layout.h"

namespace varn::fmt {
namespace {

using detail::Item;
using detail::Layout;
using detail::Op;

class Reader {
 public:
  Reader(std::string_view text, std::string_view record, std::span<const Target> targets)
      : text_(text), layout_(detail::parsedLayout(text)), record_(record), targets_(targets) {}

  int run() {
    const std::vector<Item>& items = layout_.items;
    std::size_t itemIndex = 0;
    for (;; ++itemIndex) {
      if (itemIndex == items.size()) {
        if (done()) return 0;
        fail("needs more than the one record");
      }
      const Item& item = items[itemIndex];
      if (detail::isData(item.op)) {
        for (int r = 0; r < item.repeat; ++r) {
          if (done()) return 0;
          if (!readField(item, targets_[next_++])) return kBadFieldStatus;
        }
        continue;
      }
      switch (item.op) {
        case Op::Skip: pos_ += static_cast<std::size_t>(item.width); break;
        case Op::Literal: fail("has quoted text, which cannot be read");
        case Op::NewRecord:
          if (done()) return 0;
          fail("needs more than the one record");
        case Op::Colon:
          if (done()) return 0;
          break;
        case Op::Scale: scale_ = item.width; break;
        case Op::GroupOpen: groups_.open(itemIndex, item.repeat); break;
        case Op::GroupClose: itemIndex = groups_.close(itemIndex); break;
        default: break;
      }
    }
  }

 private:
  bool done() const { return next_ == targets_.size(); }

  bool readField(const Item& item, const Target& target) {
    switch (item.op) {
      case Op::Int: return readInt(take(item.width), *need<int32_t*>(target));
      case Op::Hex: return detail::readHex(take(item.width), *need<int32_t*>(target));
      case Op::Text: return readText(item.width, *need<std::string*>(target));
      default:
        if (float* const* f = std::get_if<float*>(&target))
          return detail::readReal(take(item.width), item.digits, scale_, **f);
        return detail::readReal(take(item.width), item.digits, scale_, *need<double*>(target));
    }
  }

  // A std::string target keeps a length of its own: "A" fills it, "Aw" gives it the rightmost
  // characters of the w or the w followed by blanks. An empty target takes w characters, or for
  // "A" the rest of the record. fieldWidth is w, -1 for "A".
  bool readText(int fieldWidth, std::string& target) {
    std::size_t length = target.size();
    if (fieldWidth < 0) {
      if (length == 0) {
        target.assign(take(static_cast<int>(record_.size() - std::min(pos_, record_.size()))));
      } else {
        target.assign(take(static_cast<int>(length)));
        target.resize(length, ' ');
      }
      return true;
    }
    std::string_view field = take(fieldWidth);
    std::size_t columns = static_cast<std::size_t>(fieldWidth);
    if (length == 0 || columns <= length) {
      target.assign(field);
      target.resize(std::max(columns, length), ' ');
    } else {  // the rightmost length of the w columns, blank-padded
      std::size_t skip = columns - length;
      target.assign(field.size() > skip ? field.substr(skip) : std::string_view());
      target.resize(length, ' ');
    }
    return true;
  }

  // The next columns of the record; those past its end are left out (they read as blanks).
  std::string_view take(int columns) {
    std::size_t start = std::min(pos_, record_.size());
    pos_ += static_cast<std::size_t>(columns);
    return record_.substr(start, static_cast<std::size_t>(columns));
  }

  template <typename T>
  T need(const Target& target) const {
    if (const T* t = std::get_if<T>(&target)) return *t;
    fail("does not fit target " + std::to_string(next_) + " of the list");
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw std::invalid_argument("layout \"" + std::string(text_) + "\" " + why);
  }

  std::string_view text_;
  const Layout& layout_;
  std::string_view record_;
  std::span<const Target> targets_;
  std::size_t next_ = 0;
  std::size_t pos_ = 0;
  int scale_ = 0;
  detail::GroupRepeats groups_;
};

}  // namespace

int read(std::string_view layout, std::string_view record, std::span<const Target> targets) {
  return Reader(layout, record, targets).run();
}

int read(std::string_view layout, std::string_view record, std::initializer_list<Target> targets) {
  return read(layout, record, std::span<const Target>(targets.begin(), targets.size()));
}

}  // namespace varn::fmt
