// The least-squares control summary: items of the control records, their lines and the limits they set.
#include "control_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "expfile/expget.h"
#include "expfile/listing_state.h"
#include "input/field_number.h"
#include "util/field_format.h"
#include "util/program_stop.h"
#include "util/run_state.h"
#include "util/units.h"

namespace varn::brendix {
namespace {

// The key carries the record number as one I1 digit, so CDAT1 to CDAT9 are the most that can be
// read.
constexpr int32_t kMaxControlRecords = 9;
// Each record value holds eight items of eight characters from offset 2: 2 + 8 × 8 = 66 of its 68
// characters.
constexpr std::size_t kItemsPerRecord = 8;
constexpr std::size_t kItemLength = 8;

// The limits are reset at the start of each LSCPRT, while sigmaAddend is reset only by
// resetControlSummary.
struct SummaryState {
  LeastSquaresLimits limits;
  float sigmaAddend = 0.0f;  // kept from run to run of the summary, as the weight item leaves it
};

SummaryState& state() {
  static SummaryState s;
  return s;
}

// The number in an item's value characters; one that does not read counts as 0.
float number(std::string_view text) {
  int32_t error = 0;
  const float value = FLDNUM(text, static_cast<int32_t>(text.size()), error);
  return error == 0 ? value : 0.0f;
}

// The integer part, toward zero; values beyond 32 bits stay at the largest integer of their sign.
int32_t integerPart(float value) {
  if (std::isnan(value)) return 0;
  const float limit = 2147483520.0f;  // the largest float below 2^31
  // NaN is caught first because clamp would pass it through, and converting NaN to int32_t is
  // undefined; example 3.0e9 becomes 2147483520.
  return static_cast<int32_t>(std::clamp(value, -limit, limit));
}

// LINCNT is told how many lines follow; its new-page flag is not used.
void counted(int32_t unit, int32_t lines) {
  int32_t newpg = 0;
  LINCNT(unit, lines, newpg);
}

void line(int32_t unit, std::string_view text) { writeLineOrAbort(unit, text); }

// WGHT takes its type from all four value characters; "WGT " takes it from the first character and
// the addend from the next three over 1000, so "2050" gives type 2 and 0.050. A type-2 WGHT line
// shows the addend left by the last WGT item, or 0 after a reset.
void weightLines(int32_t unit, std::string_view name, std::string_view value) {
  int32_t type = 0;
  if (name == "WGHT") {
    type = integerPart(number(value));
  } else {
    type = integerPart(number(value.substr(0, 1)));
    state().sigmaAddend = number(value.substr(1, 3)) / 1000.0f;
  }
  // Four lines: the heading, the formula line and the two Wght lines.
  counted(unit, 4);
  line(unit, " The Single crystal Least Squares weight function is");
  if (type == 2) {
    line(unit, fmt::write("(A,F5.3,A)", {"    SigmaFoSq = SigmaFoSq + (  ", state().sigmaAddend, "*FoSq)^2"}));
  } else {
    // Types other than 0 and 1 have no text of their own.
    const std::string_view text = type == 0 ? " W = Wght" : type == 1 ? " W = 1.0" : "";
    std::string padded(text);
    padded.resize(28, ' ');
    line(unit, std::string(12, ' ') + padded);
  }
  line(unit, "  Wght = 1.0/(SigmaFoSq)**2 for FoSq refinements");
  line(unit, "  Wght = (2*Fo/SigmaFoSq)**2 for Fo refinements");
}

// Bit b selects text b; for example 5 (binary 101) prints the metric-tensor and matrices lines,
// and bits above 10 print nothing.
void printLines(int32_t unit, int32_t bits) {
  static constexpr std::array<std::string_view, 11> kTexts{
      " List changes, etc. in the Reciprocal Metric Tensor",
      " Print the correlation matrix",
      " Print the Least-Squares matrices and vectors",
      " List the complete constraint matrix",
      " List the linear constraint matrix",
      " List the applied shifts and shift factors for all variables",
      " List the Reciprocal metric tensor Variance-Covariance terms",
      " Print all parameters for each cycle",
      " Print summary shift/esd data after last cycle",
      " Print zero/unit pole figure constraint terms",
      " Write parameter name, value, esd file"};
  for (std::size_t b = 0; b < kTexts.size(); ++b) {
    if ((bits >> b & 1) == 0) continue;
    counted(unit, 1);
    line(unit, kTexts[b]);
  }
}

// One item: the first name that matches handles it; an item that matches none is passed over.
void itemLines(int32_t unit, const std::string& item, float& cutOff) {
  LeastSquaresLimits& limits = state().limits;
  const std::string name = item.substr(0, 4);
  const std::string value = item.substr(4, 4);
  if (name == "WGHT" || name == "WGT ") {
    weightLines(unit, name, value);
  } else if (name == "DSMN") {
    // Value over 1000, floored at 0.01 so the division stays finite; 0.01 gives 0.25 / 0.0001 =
    // 2500, the default. Example "1500" gives 1.5 and 0.1111.
    const float d = std::max(number(value) / 1000.0f, 0.01f);
    counted(unit, 1);
    line(unit, fmt::write("(A,F6.3)", {" Minimum D-spacing is ", d}));
    limits.inverseSquareDMin = 0.25f / (d * d);
  } else if (name == "DSMX") {
    // Value over 100; zero, negative or NaN becomes 100, giving 0.000025. Example "0250" gives 2.5
    // and 0.04.
    float d = number(value) / 100.0f;
    if (!(d > 0.0f)) d = 100.0f;
    counted(unit, 1);
    line(unit, fmt::write("(A,F5.2)", {" Maximum D-spacing is ", d}));
    limits.inverseSquareDMax = 0.25f / (d * d);
  } else if (name == "RFN-") {
    // Only "Fsq " sets the flag; any other value still prints its "Refine on" line.
    if (value == "Fsq ") limits.refineOnFSquared = 1;
    counted(unit, 1);
    line(unit, " Refine on " + value);
  } else if (item.substr(0, 6) == "MODWGT") {
    counted(unit, 3);
    line(unit, fmt::write("(30X,A/8X,A/30X,A)",
                          {"*****  Note  *****", " All single crystal weights are scaled by Min(Fo/Fc,Fc/Fo)**4",
                           "*****  Note  *****"}));
  } else if (name == "VIBR") {
    counted(unit, 1);
    line(unit, fmt::write("(A,F5.3)", {" RMS atom displacement applied before each cycle = ", number(value) / 100.0f}));
  } else if (name == "SGLM") {
    // Nothing is printed here; LSCPRT prints the cut-off after all items, and only when not
    // refining on F squared. Example "0030" gives 3.0.
    cutOff = number(value) / 10.0f;
  } else if (name == "FREE") {
    counted(unit, 1);
    line(unit, fmt::write("(A,F5.3)",
                          {" Fraction of single crystal reflections used for Rfree = ", number(value) / 10000.0f}));
  } else if (name == "MARQ") {
    counted(unit, 1);
    line(unit, fmt::write("(A,F5.2)", {" Marquardt factor for matrix inversion = ", number(value)}));
  } else if (name == "CONJ") {
    counted(unit, 1);
    // Only the last of the four value characters is tested.
    line(unit,
         value[3] == 'Y' ? " Conjugate gradient method will be used" : " Gauss elimination with pivots will be used");
  } else if (name == "XRYX") {
    counted(unit, 1);
    line(unit, fmt::write("(A,F7.4)", {" Use data with Lambda < ", number(value) / 100.0f}));
  } else if (name == "CVRG") {
    // The integer part over 100 is a power of ten: "-200" gives -2.00 and a limit of 0.01.
    const float exponent = static_cast<float>(integerPart(number(value))) / 100.0f;
    line(unit, fmt::write("(A,F6.2)", {" Convergence for Sum(shift/esd)**2 less than ", std::pow(10.0f, exponent)}));
    counted(unit, 1);
  } else if (name == "MBW ") {
    counted(unit, 1);
    line(unit, fmt::write("(A,I5)", {" LS Matrix bandwidth is ", integerPart(number(value))}));
  } else if (name == "MAXX") {
    counted(unit, 1);
    line(unit, fmt::write("(A,F5.2)", {" Maximum atom shift is ", number(value)}));
  } else if (name == "MXCY") {
    counted(unit, 1);
    line(unit, fmt::write("(A,I4)", {" Maximum number of cycles is ", integerPart(number(value))}));
  } else if (name == "TUKE") {
    int32_t limit = 0;
    // A TUKE value that does not read as I4 counts as 0, which prints the no-weighting line.
    if (fmt::read("(I4)", value, {&limit}) != 0) limit = 0;
    counted(unit, 1);
    if (limit <= 0)
      line(unit, " Do not apply Tukey Robust/Resistant weighting");
    else
      line(unit, fmt::write("(A,I4)",
                            {" Apply Tukey Robust/Resistantweighting. Disregard data when (obs-calc)/sig >", limit}));
  } else if (name == "PRNT") {
    printLines(unit, integerPart(number(value)));
  } else if (name == "NEGI") {
    counted(unit, 1);
    // Only " Z  " and " O  " produce a line of text.
    if (value == " Z  ")
      line(unit, " If I<0.0, set I=0.0");
    else if (value == " O  ")
      line(unit, " Omit negative reflections with I<0.0");
  }
}

void errorBlock(int32_t unit) {
  for (std::string_view text :
       {"***** ERROR *****", " No SUNDAL control data was found.", "  You need to run the 'L' option in the",
        "  the main menu of VOLMAR", " ***** ERROR *****"}) {
    writeLineOrAbort(unit, text);
  }
}

}  // namespace

// All callers share one set of limits, replaced each time LSCPRT runs.
LeastSquaresLimits& leastSquaresLimits() { return state().limits; }

void resetControlSummary() { state() = SummaryState{}; }

namespace {
// Registration happens during static initialisation, so resetControlSummary is known before any
// run starts.
[[maybe_unused]] const bool registered = registerRunState("control summary", resetControlSummary);
}  // namespace

void NOLSDAT(std::string_view key) {
  // Trailing blanks and NULs are dropped from the shown key; a key of nothing else shows as "".
  const std::size_t end = key.find_last_not_of(std::string_view(" \0", 2));
  const std::string_view shown = end == std::string_view::npos ? std::string_view() : key.substr(0, end + 1);
  writeLineOrAbort(kConsoleOut, std::string(" ISAM record with KEY = \"") + std::string(shown) + "\" has problems.");
  stop("", kExitFailure);
}

void LSCPRT(int32_t experimentUnit, int32_t unit) {
  state().limits = LeastSquaresLimits{};
  std::vector<std::string> items;
  for (int32_t n = 1; n <= kMaxControlRecords; ++n) {
    std::string key = fmt::write("(A,I1)", {"  RAXO CDAT", n});
    std::string value(68, ' ');
    // A missing first record stops the run through NOLSDAT; a missing later record ends the list.
    if (EXPGET(experimentUnit, key, value) != 0) {
      if (n > 1) break;
      errorBlock(unit);
      errorBlock(kConsoleOut);
      NOLSDAT(key);
    }
    for (std::size_t k = 0; k < kItemsPerRecord; ++k) items.push_back(value.substr(2 + kItemLength * k, kItemLength));
  }
  float cutOff = 0.0f;
  for (const std::string& item : items) {
    // The first all-blank item ends the list, so items after it, even in later records, are never
    // handled.
    if (item == std::string(kItemLength, ' ')) break;
    itemLines(unit, item, cutOff);
  }
  // Without an SGLM item, or with a zero one, the line shows a cut-off of 1.00.
  if (state().limits.refineOnFSquared == 0) {
    if (cutOff == 0.0f) cutOff = 1.0f;
    counted(unit, 1);
    line(unit, fmt::write("(A,F5.2)", {" I/SigI cut-off is ", cutOff}));
  }
}

}  // namespace varn::brendix
