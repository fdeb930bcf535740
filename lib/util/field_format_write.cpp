// Formatting of a value list through a layout: repeat counts, groups, records and reuse of the layout.
#include <stdexcept>
#include <vector>

#include "util/field_format.h"
#include "util/field_format_layout.h"

namespace varn::fmt {
namespace {

using detail::Item;
using detail::Layout;
using detail::Op;

class Writer {
 public:
  Writer(std::string& out, std::string_view text, std::span<const Value> values)
      : text_(text), layout_(detail::parsedLayout(text)), values_(values), out_(out) {}

  void run() {
    // Room for the records at once; a short one stays in the string's own storage, a reused line keeps its room.
    out_.reserve(out_.size() + layout_.textWidth + values_.size() * layout_.widestField);
    const std::vector<Item>& items = layout_.items;
    std::size_t itemIndex = 0;
    for (;;) {
      if (itemIndex == items.size()) {
        if (next_ == values_.size()) break;
        // Values remain: a new record, and the layout again from its last top-level group.
        if (!layout_.restartHasData) fail("has no field for the values left");
        newRecord();
        itemIndex = layout_.restart;
        continue;
      }
      const Item& item = items[itemIndex];
      if (detail::isData(item.op)) {
        for (int r = 0; r < item.repeat; ++r) {
          if (next_ == values_.size()) return;
          putField(item, values_[next_++]);
        }
        ++itemIndex;
        continue;
      }
      switch (item.op) {
        case Op::Skip: pendingBlanks_ += static_cast<std::size_t>(item.width); break;
        case Op::Literal:
          flushBlanks();
          out_ += item.text;
          break;
        case Op::NewRecord: newRecord(); break;
        case Op::Colon:
          if (next_ == values_.size()) return;
          break;
        case Op::Scale: scale_ = item.width; break;
        case Op::GroupOpen: groups_.open(itemIndex, item.repeat); break;
        case Op::GroupClose: itemIndex = groups_.close(itemIndex); break;
        default: break;
      }
      ++itemIndex;
    }
  }

 private:
  void putField(const Item& item, const Value& value) {
    flushBlanks();
    switch (item.op) {
      case Op::Int: return putI(out_, need<int32_t>(value), item.width, item.digits);
      case Op::Fixed: return putF(out_, real(value), item.width, item.digits, scale_);
      case Op::Exponent: return putE(out_, real(value), item.width, item.digits, scale_);
      case Op::General:
        if (const float* f = std::get_if<float>(&value)) return putG(out_, *f, item.width, item.digits, scale_);
        return putG(out_, need<double>(value), item.width, item.digits, scale_);
      case Op::Hex: return putZ(out_, static_cast<uint32_t>(need<int32_t>(value)), item.width);
      default: return putA(out_, need<std::string_view>(value), item.width);
    }
  }

  // A float is widened exactly: F and E write the digits of the exact value.
  double real(const Value& value) const {
    if (const float* f = std::get_if<float>(&value)) return *f;
    return need<double>(value);
  }

  template <typename T>
  T need(const Value& value) const {
    if (const T* v = std::get_if<T>(&value)) return *v;
    fail("does not fit value " + std::to_string(next_) + " of the list");
  }

  // Blanks of nX are written only when something follows them in the record.
  void flushBlanks() {
    out_.append(pendingBlanks_, ' ');
    pendingBlanks_ = 0;
  }

  void newRecord() {
    pendingBlanks_ = 0;
    out_ += '\n';
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw std::invalid_argument("layout \"" + std::string(text_) + "\" " + why);
  }

  std::string_view text_;
  const Layout& layout_;
  std::span<const Value> values_;
  std::size_t next_ = 0;
  std::string& out_;
  std::size_t pendingBlanks_ = 0;
  int scale_ = 0;
  detail::GroupRepeats groups_;
};

}  // namespace

void writeInto(std::string& line, std::string_view layout, std::span<const Value> values) {
  Writer(line, layout, values).run();
}

void writeInto(std::string& line, std::string_view layout, std::initializer_list<Value> values) {
  writeInto(line, layout, std::span<const Value>(values.begin(), values.size()));
}

std::string write(std::string_view layout, std::span<const Value> values) {
  std::string out;
  writeInto(out, layout, values);
  return out;
}

std::string write(std::string_view layout, std::initializer_list<Value> values) {
  return write(layout, std::span<const Value>(values.begin(), values.size()));
}

}  // namespace varn::fmt
