// The range and scaling dialogue asked after every profile plot.
#include "plot/plot_range.h"

#include <string>

#include "input/dialogue.h"
#include "input/number_syntax.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr std::size_t kRangeAnswerLength = 12;

void say(std::string_view line) { writeLineOrAbort(kConsoleOut, line); }

// The X part; false when the user wants no further plot.
bool askXRange(float XMIN, float XMAX, float& XLO, float& XHI) {
  for (;;) {
    std::string answer = fmt::write("(1P,E12.5)", {XLO});
    answer.resize(kRangeAnswerLength, ' ');
    ASKSTR("Give X-min and X-max for next plot| (default plot=\"0 0\" & <CR> for no plot)", 0, answer);
    if (trimmedLength(answer) == 0) {
      XHI = XLO;
      return false;
    }
    if (answer[0] == '/') return true;

    const std::size_t blank = answer.find(' ');
    int32_t ipos = 1;
    int32_t ierr = 0;
    const float low = PRSNUM(answer, ipos, static_cast<int32_t>(blank == std::string::npos ? answer.size() : blank), 0,
                             XLO, ierr);
    if (ierr != 0) {
      say(" *** Uninterpretable string " + answer + " - ERROR - ***");
      continue;
    }
    XLO = low;
    ASKREA("Give X-max for new plot", 1, XHI);
    if (XLO == 0.0f && XHI == 0.0f) {
      XLO = XMIN;
      XHI = XMAX;
      return true;
    }
    if (XLO < XHI) return true;
    say(" TMIN must be smaller than TMAX. Try again");
  }
}

void askNewLimits(float YLO, float YHI, float& YNLO, float& YNHI) {
  YNLO = YLO;
  YNHI = YHI;
  int32_t mode = 1;
  for (;;) {
    ASKREA("Enter new YMIN and YMAX", mode, YNLO);
    ASKREA("Enter new YMAX", 1, YNHI);
    if (YNHI > YNLO) return;
    say(" YMIN must be less than YMAX, try again");
    answerRefused();
    mode = 0;
  }
}

}  // namespace

void PLTRNG(float XMIN, float XMAX, char& SCALE, float& XLO, float& XHI, float YLO, float YHI, float& YNLO,
            float& YNHI) {
  SCALE = ' ';
  if (!askXRange(XMIN, XMAX, XLO, XHI)) return;
  std::string answer = "?";
  int32_t mode = 1;
  for (;;) {
    ASKSTR("Type of scaling desired (<?>,A,R,S)", mode, answer);
    UPCASE(answer);
    if (answer == "A" || answer == "S" || answer == "R") break;
    say(" A = automatic, R = revise, S = same Y-axis scaling");
    answer.assign(1, '?');  // not = "?": GCC 12 gives a false -Wrestrict there
    answerRefused();
    mode = 0;
  }
  SCALE = answer[0];
  if (SCALE == 'R') askNewLimits(YLO, YHI, YNLO, YNHI);
}

}  // namespace varn
