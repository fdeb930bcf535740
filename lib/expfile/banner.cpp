// The framed banner every program writes when it starts.
#include "expfile/banner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "expfile/listing_state.h"
#include "expfile/run_info.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

// Lower bound on the frame's inner width. Between the two bars every line is width + 2 characters:
// the program line balances because the version text is six characters, and the date line's
// padding assumes this minimum.
constexpr int kMinWidth = 39;
constexpr int kMaxWidth = 75;
// A piece is cut to 76 characters. At the capped width of 75 such a piece fills the frame exactly:
// l = 75, p1 = 1, p2 = 0.
constexpr int kMaxPiece = 76;
constexpr int kDefaultPageLength = 60;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// Splits at every "|". An empty description gives one empty piece, and a trailing "|" gives an
// empty last piece, so each of these still prints a blank framed line.
std::vector<std::string_view> pieces(std::string_view description) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t bar = description.find('|');
    out.push_back(description.substr(0, bar));
    if (bar == std::string_view::npos) return out;
    description.remove_prefix(bar + 1);
  }
}

// The first two characters of the LENPAGE environment value as a number; 60 when it is unset, blank
// or not a page length.
int32_t pageLength() {
  std::string value(3, ' ');
  if (ENVVAL("LENPAGE", value) == 0) return kDefaultPageLength;
  int32_t lines = 0;
  if (fmt::read("(I2)", value, {&lines}) != 0 || lines < 1) return kDefaultPageLength;
  return lines;
}

// The five lines inside the credit box, 63 characters each.
std::vector<std::string> creditLines() {
  const std::string purpose = "Viewing, listing and conversion programs of the VARN suite";
  // The purpose text is 58 characters, so left = (63 - 58) / 2 = 2 blanks.
  const int left = (63 - static_cast<int>(purpose.size())) / 2;
  return {blanks(63), fixedText(blanks(left) + purpose, 63), blanks(63), blanks(63), blanks(63)};
}

}  // namespace

void BANNER(int32_t listingUnit, std::string_view prog, std::string_view description) {
  ListingState& state = listingState();
  // Must be set before the program line below, which prints state.versionText.
  state.versionText = VERTXT(6);
  state.pageLength = pageLength();
  state.programName = fixedText(prog, 8);
  std::string date;
  PRGDAT(date);

  const std::vector<std::string_view> parts = pieces(description);
  int width = kMinWidth;
  for (std::string_view part : parts) width = std::max(width, static_cast<int>(part.size()));
  width = std::min(width, kMaxWidth);
  // Centres the frame: width 39 gives a margin of 19, and width 75 gives a margin of 1, so the
  // line is 80 characters.
  const std::string margin = blanks((77 - width) / 2);
  const std::string border = margin + "|" + std::string(static_cast<std::size_t>(width) + 2, '-') + "|";
  int32_t newPage = 0;

  writeLineOrAbort(listingUnit, "");
  writeLineOrAbort(listingUnit, border);
  {
    const int lp = static_cast<int>(prog.size());
    // p1 + p2 = width - 21 - lp, and the fixed words take 17, so with the six-character version
    // the line spans width + 2 whatever the program name's length.
    const int k = width - 24;
    const int p1 = (k - lp) / 2 + 2;
    const int p2 = k - p1 - lp + 3;
    writeLineOrAbort(listingUnit, margin + "|" + blanks(p1) + "Program " + std::string(prog) + " Version " +
                                      state.versionText + blanks(p2) + "|");
  }
  for (std::string_view part : parts) {
    const int l = std::min(static_cast<int>(part.size()), kMaxPiece) - 1;
    // With l + 1 characters of text, p1 + (l + 1) + p2 = width + 2. A piece shorter than width is
    // centred, with any odd blank going to the right.
    const int p1 = (width - l) / 2 + 1;
    const int p2 = width - p1 - l + 1;
    writeLineOrAbort(listingUnit, margin + "|" + blanks(p1) +
                                      std::string(part.substr(0, static_cast<std::size_t>(l + 1))) + blanks(p2) + "|");
    LINCNT(listingUnit, 1, newPage);
  }
  {
    const int p1 = (width - 39) / 2 + 1;
    const int p2 = width - p1 - 37;
    writeLineOrAbort(listingUnit, margin + "|" + blanks(p1) + "Distributed on " + date + blanks(p2) + "|");
  }
  writeLineOrAbort(listingUnit, border);
  LINCNT(listingUnit, 6, newPage);

  const std::string creditBorder = blanks(8) + "|" + std::string(63, '-') + "|";
  writeLineOrAbort(listingUnit, "");
  writeLineOrAbort(listingUnit, creditBorder);
  for (const std::string& line : creditLines()) writeLineOrAbort(listingUnit, blanks(8) + "|" + line + "|");
  writeLineOrAbort(listingUnit, creditBorder);
  writeLineOrAbort(listingUnit, "");
  LINCNT(listingUnit, 8, newPage);
}

}  // namespace varn
