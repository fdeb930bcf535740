// Parsing of field layouts, and the cache that parses each layout text once.
#include "util/field_format_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace varn::fmt::detail {
namespace {

// Recursive-descent parser for one layout text. parse reads the whole text once, appending Items
// to layout_ in text order, then derives the restart point and the width totals. fail throws on
// the first error, so each Parser serves a single parse.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Layout parse() {
    skipBlanks();
    if (next() != '(') fail("does not start with '('");
    parseList(0);
    skipBlanks();
    if (pos_ != text_.size()) fail("has text after its closing ')'");
    // restart is the GroupOpen index of the last group opened at depth 0, or 0 when the top level
    // has no group. For "(A,2(I3,F5.1))" the items are A, GroupOpen, I3, F5.1, GroupClose, so
    // restart is 1 and restartHasData is true.
    layout_.restart = lastTopGroup_;
    for (std::size_t i = layout_.restart; i < layout_.items.size(); ++i) {
      if (isData(layout_.items[i].op)) layout_.restartHasData = true;
    }
    for (const Item& item : layout_.items) {
      if (isData(item.op))
        layout_.widestField = std::max(layout_.widestField, item.width > 0 ? std::size_t(item.width) : 16);
      // Group repeat counts are not multiplied in, so a literal inside 3(...) adds its length
      // once.
      if (item.op == Op::Literal) layout_.textWidth += item.text.size();
      if (item.op == Op::Skip) layout_.textWidth += static_cast<std::size_t>(item.width);
    }
    return std::move(layout_);
  }

 private:
  // Items up to the ')' that closes the list; depth 0 is the layout's own parentheses.
  void parseList(int depth) {
    for (;;) {
      skipBlanks();
      if (pos_ == text_.size()) fail("has no closing ')'");
      char c = text_[pos_];
      if (c == ',') {
        ++pos_;
        continue;
      }
      if (c == ')') {
        ++pos_;
        return;
      }
      parseItem(depth);
    }
  }

  void parseItem(int depth) {
    bool negative = false;
    if (peek() == '-' || peek() == '+') negative = next() == '-';
    int count = -1;
    if (std::isdigit(static_cast<unsigned char>(peek()))) count = number();
    skipBlanks();
    // At the end of the text next() yields '\0', which reaches the default branch and fails as an
    // unknown descriptor.
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(next())));
    if (negative && c != 'P') fail("has a sign that is not a scale factor's");
    switch (c) {
      case 'P':
        if (count < 0) fail("has P without a scale factor");
        add({.op = Op::Scale, .width = negative ? -count : count});
        return;
      case 'X': add({.op = Op::Skip, .width = count < 0 ? 1 : count}); return;
      case '(': {
        if (count == 0) fail("has a group repeated 0 times");
        // The GroupOpen's index is noted before the nested list is parsed. Afterwards items.size()
        // is the index the GroupClose is about to take, so the two links point at each other.
        std::size_t open = layout_.items.size();
        if (depth == 0) lastTopGroup_ = open;
        add({.op = Op::GroupOpen, .repeat = count < 0 ? 1 : count});
        parseList(depth + 1);
        layout_.items[open].link = layout_.items.size();
        add({.op = Op::GroupClose, .link = open});
        return;
      }
      case '/':
      case ':':
        if (count >= 0) fail("has a count before '/' or ':'");
        add({.op = c == '/' ? Op::NewRecord : Op::Colon});
        return;
      case '\'':
      case '"':
        if (count >= 0) fail("has a count before quoted text");
        add({.op = Op::Literal, .text = quoted(c)});
        return;
      default:
        // A count of -1 means none was written and becomes a repeat of 1.
        if (count == 0) fail("has a field repeated 0 times");
        parseData(c, count < 0 ? 1 : count);
    }
  }

  void parseData(char letter, int repeat) {
    Item item{.repeat = repeat};
    switch (letter) {
      case 'I': item.op = Op::Int; break;
      case 'F': item.op = Op::Fixed; break;
      case 'E': item.op = Op::Exponent; break;
      case 'G': item.op = Op::General; break;
      case 'Z': item.op = Op::Hex; break;
      case 'A': item.op = Op::Text; break;
      default: fail("has an unknown descriptor");
    }
    skipBlanks();
    bool hasWidth = std::isdigit(static_cast<unsigned char>(peek()));
    // Only A may omit its width; every other data descriptor must have one.
    if (!hasWidth && item.op != Op::Text) fail("has a field without a width");
    if (hasWidth) {
      item.width = number();
      if (item.width == 0) fail("has a field of width 0");
    }
    bool real = item.op == Op::Fixed || item.op == Op::Exponent || item.op == Op::General;
    skipBlanks();
    if ((real || item.op == Op::Int) && peek() == '.') {
      ++pos_;
      skipBlanks();
      if (!std::isdigit(static_cast<unsigned char>(peek()))) fail("has '.' without a digit count");
      item.digits = number();
    } else if (real) {
      fail("has a real field without its decimals");
    }
    add(std::move(item));
  }

  std::string quoted(char quote) {
    std::string s;
    for (;;) {
      if (pos_ == text_.size()) fail("has unterminated quoted text");
      char c = text_[pos_++];
      if (c == quote) {
        // A quote ends the text unless another follows at once. In 'it''s' the second quote is
        // skipped and the first is kept, giving it's.
        if (peek() != quote) return s;
        ++pos_;  // a doubled quote stands for one
      }
      s += c;
    }
  }

  int number() {
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      n = n * 10 + (next() - '0');
      // Stopping above 99999 keeps n * 10 far from int overflow.
      if (n > 99999) fail("has a number too large");
    }
    return n;
  }

  void add(Item item) { layout_.items.push_back(std::move(item)); }
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char next() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  [[noreturn]] void fail(const char* why) const {
    throw std::invalid_argument("layout \"" + std::string(text_) + "\" " + why);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t lastTopGroup_ = 0;
  Layout layout_;
};

// Lets the cache be searched with a string_view without building a std::string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

// Lookup has two levels: a 16-slot array keyed by the text's address and length, then the hash
// map. A miss in the array costs one hash and refills that slot.
const Layout& parsedLayout(std::string_view text) {
  static std::unordered_map<std::string, Layout, TextHash, std::equal_to<>> cache;
  // The layouts used last, found again by where their text lies and confirmed by the text itself:
  // a plot writes its few layouts hundreds of thousands of times, and hashing each time would cost
  // more than the fields.
  struct Recent {
    const std::string* text = nullptr;
    const Layout* layout = nullptr;
  };
  static std::array<Recent, 16> recent;
  // The slot is (address >> 4 XOR length) % 16. Two texts landing in the same slot simply replace
  // each other.
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(text.data()) >> 4 ^ text.size()) % recent.size()];
  // The bytes are compared, not just the address, so a reused buffer holding a different layout
  // misses here.
  if (slot.text && slot.text->size() == text.size() && std::memcmp(slot.text->data(), text.data(), text.size()) == 0)
    return *slot.layout;
  auto found = cache.find(text);
  // The Parser runs before emplace is called, so a text that throws leaves nothing in the cache.
  if (found == cache.end()) found = cache.emplace(std::string(text), Parser(text).parse()).first;
  // unordered_map elements keep their addresses when the map rehashes, so these pointers stay
  // valid for the whole run.
  slot = {&found->first, &found->second};
  return found->second;
}

}  // namespace varn::fmt::detail
