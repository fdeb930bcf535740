// Settling the page layout of a table with the user, and the summary and column notes that describe it.
#include "layout_dialogue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "control_summary.h"
#include "expfile/listing_state.h"
#include "index_packing.h"
#include "input/dialogue.h"
#include "table_pages.h"
#include "util/field_format.h"
#include "util/units.h"

namespace varn::brendix {
namespace {

// The characters a page line may fill; the column count offered is (125 - margin) / entry width.
constexpr int32_t kLineRoom = 125;
constexpr int32_t kMaxScaleExponent = 5;

// The digits the larger of the largest Fo and Fc needs; 2 when neither is above 0.
int32_t digitsFor(float largest) {
  if (!(largest > 0.0f) || !std::isfinite(largest)) return 2;
  // The logarithm truncates toward zero: 345.6 gives 2 + 2 = 4, 0.5 gives 2, and 0.0005 gives -3 +
  // 2 = -1, which askLayout raises to 1.
  return static_cast<int32_t>(std::log10(largest)) + 2;
}

// The character of code 48 + n, as the layout questions build their defaults.
std::string digitCharacter(int32_t n) { return std::string(1, static_cast<char>(48 + n)); }

// Asks an integer question until the answer lies in [low, high]: mode 1 first, 0 after a rejected answer.
int32_t askWithin(const std::string& prompt, int32_t defaultValue, int32_t low, int32_t high) {
  // The value is reset to the default on every try, so a rejected answer is not offered again.
  int32_t mode = 1;
  for (;;) {
    int32_t value = defaultValue;
    ASKINT(prompt, mode, value);
    if (value >= low && value <= high) return value;
    mode = 0;
  }
}

void askLayout(BrendixSession& s, int32_t largestDigits) {
  TableLayout& layout = s.layout;
  layout.margin = askWithin("Number of lead spaces wanted, i.e. Left margin (1 to 20) <1>", 1, 1, 20);
  // The default aims at six digits in all, so a largest value of 4 digits defaults to N = 2.
  const int32_t scaleDefault = 6 - largestDigits;
  layout.scaleExponent =
      askWithin("Scale the structure factors by 10**N, N=(0 to 5) <" + digitCharacter(scaleDefault) + ">?",
                scaleDefault, 0, kMaxScaleExponent);
  // A field has one column at least: values far below 1 print as their rounded integers.
  layout.digits = std::max(largestDigits + layout.scaleExponent, 1);
  layout.sigmaExponent = layout.scaleExponent;
  // Only a table of four items has a sigma field: six wide, or four wide and unscaled after flag
  // letter Y. Otherwise it takes no width.
  if (tableEntry().itemCount == 4) {
    layout.sigmaWidth = 6;
    if (s.lastFlagLetter == 'Y') {
      layout.sigmaWidth = 4;
      layout.sigmaExponent = 0;
    }
  } else {
    layout.sigmaWidth = 0;
  }
  const int32_t width = entryWidth(layout.digits, layout.sigmaWidth, s.histogramColumn ? 1 : 0);
  // With margin 1 and an entry 20 wide, 124 / 20 gives 6 columns.
  const int32_t possible = (kLineRoom - layout.margin) / width;
  writeLineOrAbort(kConsoleOut, fmt::write("(A,2I3,A)", {" Pages can have ", possible, width, " character columns"}));
  layout.columns = askWithin(
      "Number of columns on a page (1 to " + digitCharacter(possible) + ") <" + digitCharacter(possible) + ">?",
      possible, 1, possible);
  // The text keeps 18 characters, which is all of it when both numbers fit their four columns.
  const std::string range =
      fmt::write("(A,2(I4,A))", {"(9 to ", kPageLines, ") <", listingState().pageLength, ">"}).substr(0, 18);
  layout.pageLength =
      askWithin("Enter your desired page length in lines " + range, listingState().pageLength, 9, kPageLines);
}

std::string tableSummary(const ReflectionStore& store, int32_t headings, const TableLayout& layout) {
  // Each heading takes three lines and each reflection one. So 1000 reflections under 50 headings
  // make 1150 items; at page length 60 with 4 columns (57 * 4 = 228 a page) that is about 5.0
  // pages.
  const int32_t items = 3 * headings + store.count();
  const float pages = static_cast<float>(items) / static_cast<float>((layout.pageLength - 3) * layout.columns);
  return fmt::write(
      "(I1,A,/,/,' There are',I5,' reflections',/,' There will be',I4,' headings needed',/,' Thus',I5,"
      "' items must be printed',/,' This will create a table',I2,' columns wide by about',F5.1,' pages long.',/)",
      {0, listingState().title, store.count(), headings, items, layout.columns, pages});
}

// The factor 10^n the column notes show.
int32_t scaleFactor(int32_t n) {
  int32_t p = 1;
  for (int32_t i = 0; i < n; ++i) p *= 10;
  return p;
}

// The column notes; onFile gives the histogram line the empty line before it.
void columnNotes(int32_t unit, const BrendixSession& s, const std::string& label, bool onFile) {
  static constexpr char kLetters[] = "HKL";
  const TableLayout& layout = s.layout;
  const auto note = [unit](const std::string& text) { writeLineOrAbort(unit, text); };
  note(fmt::write("(///A)", {" The column headings are"}));
  // The letter of the fast index, which column 1 lists under each heading.
  note(fmt::write("(/A)", {std::string("   Column 1 -      ") + kLetters[indexRoles(s.indexOrder).fast - 1]}));
  note(fmt::write("(/A,I5,A)",
                  {"   Column 2 -   ", scaleFactor(layout.scaleExponent), "*(sign[sqrt{abs(Fo**2)/SCALE},Fo**2])"}));
  note(fmt::write("(20X,A)", {"Fo**2 is the observed value corrected for absorption, etc."}));
  note(fmt::write("(/A,I5,A)", {"   Column 3 -   ", scaleFactor(layout.scaleExponent), "*Fc computed to match Fo"}));
  note(fmt::write("(20X,A)", {"The extinction correction, if used, is applied to Fc"}));
  if (tableEntry().itemCount == 4) {
    note(fmt::write("(/A,I5,A)",
                    {"   Column 4 -   ", scaleFactor(layout.sigmaExponent),
                     std::string_view("*Sigma(" + label + ") given as XXX+/-N to be interpreted as XXX*10**N")}));
    note(fmt::write("(20X,A)", {std::string_view("Sigma(" + label + ") is negative for all reflections"),
                                "  given zero weight in the Least-Squares"}));
  }
  if (s.histogramColumn) {
    // The histogram column follows the last item, so it is column 4 or 5; only the file copy has a
    // blank line before it.
    note(fmt::write(
        onFile ? "(/A,I2,A)" : "(A,I2,A)",
        {"   Column", tableEntry().itemCount + 1, " - gives the histogram in which the reflection was measured"}));
  }
}

}  // namespace

void settleLayout(BrendixSession& s, const ReflectionStore& store, int32_t headings) {
  // The sigma notes say Fo**2 or Fo according to whether the least squares refine on F squared.
  const std::string label = leastSquaresLimits().refineOnFSquared != 0 ? "Fo**2" : "Fo";
  for (;;) {
    const auto maximum = [](std::string_view text, float value) {
      writeLineOrAbort(kConsoleOut, fmt::write("(A,G12.5)", {text, value}));
    };
    maximum(" The maximum value of Fo is ", store.largestFo);
    maximum(" The maximum value of Fc is ", store.largestFc);
    if (tableEntry().itemCount == 4) maximum(" The maximum value of Sigma(" + label + ") is ", store.largestThird);
    // Fo and Fc share one field width, so the larger of their maxima sets the digits.
    const int32_t largestDigits = digitsFor(std::max(store.largestFo, store.largestFc));
    // A settled layout too narrow for this table's values is asked again rather than print asterisks.
    if (s.layoutSettled && largestDigits + s.layout.scaleExponent > s.layout.digits) s.layoutSettled = false;
    if (!s.layoutSettled) askLayout(s, largestDigits);
    writeLineOrAbort(kConsoleOut, tableSummary(store, headings, s.layout));
    // A settled layout that is still wide enough shows its summary once and is not asked about.
    if (s.layoutSettled) break;
    std::string answer(1, ' ');
    ASKSTR("Is this all reasonable? (<Y>,N)", 1, answer);
    UPCASE(answer);
    // Only N, in either case, asks for the layout again; a blank or any other answer accepts it.
    if (answer != "N") break;
  }
  columnNotes(kConsoleOut, s, label, false);
  // The first table written to a file settles the layout and puts the summary and notes on the
  // file. Later tables keep that layout unless their values outgrow it. With tables on the console
  // the layout is asked for every table.
  if (!s.layoutSettled && s.tableUnit != kConsoleOut) {
    s.layoutSettled = true;
    writeLineOrAbort(s.tableUnit, tableSummary(store, headings, s.layout));
    columnNotes(s.tableUnit, s, label, true);
  }
}

}  // namespace varn::brendix
