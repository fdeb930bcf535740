// The parsed form of a field layout, shared by the output and the input side of the formatter.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varn::fmt::detail {

enum class Op : unsigned char {
  Int,         // Iw, Iw.m
  Fixed,       // Fw.d
  Exponent,    // Ew.d
  General,     // Gw.d
  Hex,         // Zw
  Text,        // A, Aw
  Skip,        // nX
  Literal,     // quoted text
  NewRecord,   // /
  Colon,       // :
  Scale,       // kP
  GroupOpen,   // n(
  GroupClose,  // )
};

inline bool isData(Op op) { return op <= Op::Text; }

struct Item {
  Op op{};
  int repeat = 1;        // data descriptors and GroupOpen
  int width = -1;        // field width (-1: A without width); n of nX; k of kP
  int digits = -1;       // d of F/E/G, m of Iw.m (-1: none)
  std::size_t link = 0;  // GroupOpen: index of its GroupClose; GroupClose: index of its GroupOpen
  std::string text{};    // Literal
};

struct Layout {
  std::vector<Item> items;      // the inside of the outer parentheses
  std::size_t restart = 0;      // where the items start again when values remain at their end
  bool restartHasData = false;  // whether the items from restart on hold a data descriptor
  std::size_t widestField = 0;  // the widest data field (16 for A without a width)
  std::size_t textWidth = 0;    // columns of quoted text and nX, counted once
};

// The repeat counts of the groups a walk through a layout is inside; both sides of the formatter use it.
// The usual nesting fits in place, so that a walk allocates nothing; deeper groups go to the heap.
class GroupRepeats {
 public:
  void open(std::size_t itemIndex, int repeat) {
    if (depth_ < kInPlace)
      inPlace_[depth_] = {itemIndex, repeat};
    else
      deeper_.push_back({itemIndex, repeat});
    ++depth_;
  }
  // At a group's ")": where the walk goes on, at its "(" while repeats remain, else at itemIndex itself.
  std::size_t close(std::size_t itemIndex) {
    Group& group = depth_ > kInPlace ? deeper_.back() : inPlace_[depth_ - 1];
    if (--group.left > 0) return group.open;
    if (depth_ > kInPlace) deeper_.pop_back();
    --depth_;
    return itemIndex;
  }

 private:
  struct Group {
    std::size_t open;
    int left;
  };
  static constexpr std::size_t kInPlace = 8;
  std::array<Group, kInPlace> inPlace_{};
  std::vector<Group> deeper_;
  std::size_t depth_ = 0;
};

// The layout of a text such as "(A,3F10.2)", parsed on first use and cached for the rest of
// the run (one cache for the process; the programs are single-threaded). Blanks outside quoted
// text and letter case do not matter; a doubled quote inside quoted text stands for one.
// Throws std::invalid_argument for a text that is not a layout.
const Layout& parsedLayout(std::string_view text);

}  // namespace varn::fmt::detail
