// The range and scaling dialogue asked after every profile plot.
#include "plot/plot_range.h"

#include <string>

#include "input/dialogue.h"
#include "input/number_syntax.h"
#include "util/console_line.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

// Width of the X answer field; the current X-min, written in the (1P,E12.5) form, is padded with
// blanks to this length and offered as the default answer.
constexpr std::size_t kRangeAnswerLength = 12;

// The X part; false when the user wants no further plot.
bool askXRange(float defaultLow, float defaultHigh, float& xLow, float& xHigh) {
  for (;;) {
    // The default shown is rebuilt from xLow on every pass, so after an X-max that is too small
    // the question offers the X-min just accepted.
    std::string answer = fmt::write("(1P,E12.5)", {xLow});
    answer.resize(kRangeAnswerLength, ' ');
    ASKSTR("Give X-min and X-max for next plot| (default plot=\"0 0\" & <CR> for no plot)", 0, answer);
    // An empty answer means no further plot; xHigh = xLow is how the caller learns this.
    if (trimmedLength(answer) == 0) {
      xHigh = xLow;
      return false;
    }
    // An answer that starts with "/" keeps xLow and xHigh as they stand.
    if (answer[0] == '/') return true;

    // Only the text up to the first blank is parsed as X-min, so in "0 0" the second word is not
    // read here; X-max is asked for separately below.
    const std::size_t blank = answer.find(' ');
    int32_t scanPosition = 1;
    int32_t parseError = 0;
    const float low =
        PRSNUM(answer, scanPosition, static_cast<int32_t>(blank == std::string::npos ? answer.size() : blank), 0, xLow,
               parseError);
    if (parseError != 0) {
      say(" *** Uninterpretable string " + answer + " - ERROR - ***");
      continue;
    }
    xLow = low;
    ASKREA("Give X-max for new plot", 1, xHigh);
    // The pair 0, 0 selects the default range, for example 5 and 120. It is checked before the
    // order test, which 0, 0 would fail.
    if (xLow == 0.0f && xHigh == 0.0f) {
      xLow = defaultLow;
      xHigh = defaultHigh;
      return true;
    }
    // An equal or reversed pair asks the whole question again.
    if (xLow < xHigh) return true;
    say(" TMIN must be smaller than TMAX. Try again");
  }
}

void askNewLimits(float yLow, float yHigh, float& newYLow, float& newYHigh) {
  newYLow = yLow;
  newYHigh = yHigh;
  int32_t mode = 1;
  for (;;) {
    ASKREA("Enter new YMIN and YMAX", mode, newYLow);
    ASKREA("Enter new YMAX", 1, newYHigh);
    if (newYHigh > newYLow) return;
    say(" YMIN must be less than YMAX, try again");
    answerRefused();
    // After the first refused pair, the questions are asked with mode 0 instead of 1.
    mode = 0;
  }
}

}  // namespace

void PLTRNG(float defaultLow, float defaultHigh, char& scaling, float& xLow, float& xHigh, float yLow, float yHigh,
            float& newYLow, float& newYHigh) {
  scaling = ' ';
  if (!askXRange(defaultLow, defaultHigh, xLow, xHigh)) return;
  std::string answer = "?";
  int32_t mode = 1;
  for (;;) {
    ASKSTR("Type of scaling desired (<?>,A,R,S)", mode, answer);
    UPCASE(answer);
    // Only A, S or R, after upper-casing, ends the loop. Anything else prints the help line and
    // asks again with "?" as the default.
    if (answer == "A" || answer == "S" || answer == "R") break;
    say(" A = automatic, R = revise, S = same Y-axis scaling");
    answer.assign(1, '?');  // not = "?": GCC 12 gives a false -Wrestrict there
    answerRefused();
    mode = 0;
  }
  scaling = answer[0];
  if (scaling == 'R') askNewLimits(yLow, yHigh, newYLow, newYHigh);
}

}  // namespace varn
