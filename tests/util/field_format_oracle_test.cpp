// Fields and layouts compared with a Fortran run time: recorded output bytes always, gfortran itself where installed.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/external_tools.h"
#include "support/temp_dir.h"
#include "util/field_format.h"

namespace varn::fmt {
namespace {

// The Fortran side declares REAL*8 for Double, REAL*4 for Float and INTEGER*4 for Int.
enum class Kind { Double, Float, Int };

// value is held as a double for every kind. ourField narrows it for Float and truncates it to
// int32 for Int. layout and expected are C strings that must outlive the case.
struct FieldCase {
  Kind kind;
  double value;
  const char* layout;
  const char* expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bytes as gfortran writes them.
const std::vector<FieldCase> kFieldCases = {
    // F: "0." only where there is room, asterisks, ties to even on the exact binary value
    {Kind::Double, 0.5, "(F5.3)", "0.500"},
    {Kind::Double, 0.5, "(F4.3)", ".500"},
    {Kind::Double, -0.5, "(F5.3)", "-.500"},
    {Kind::Double, -0.5, "(F6.3)", "-0.500"},
    {Kind::Double, 0.3, "(F2.0)", "0."},
    {Kind::Double, 0.3, "(F1.0)", "*"},
    {Kind::Double, 123.456, "(F10.2)", "    123.46"},
    {Kind::Double, -123.456, "(F7.2)", "-123.46"},
    {Kind::Double, -123.456, "(F6.2)", "******"},
    {Kind::Double, 0.0, "(F5.2)", " 0.00"},
    {Kind::Double, -0.0, "(F5.2)", "-0.00"},
    {Kind::Double, -0.001, "(F5.2)", "-0.00"},
    {Kind::Double, 0.125, "(F5.2)", " 0.12"},
    {Kind::Double, 0.375, "(F5.2)", " 0.38"},
    {Kind::Double, 2.5, "(F3.0)", " 2."},
    {Kind::Double, 3.5, "(F3.0)", " 4."},
    {Kind::Double, 0.5, "(F3.0)", " 0."},
    {Kind::Double, 1.005, "(F5.2)", " 1.00"},
    {Kind::Float, 1.005, "(F5.2)", " 1.00"},
    {Kind::Float, 0.1, "(F20.15)", "   0.100000001490116"},
    {Kind::Float, 123.456, "(F12.8)", "123.45600128"},
    {Kind::Double, 123.4, "(F4.1)", "****"},
    // G: fixed form in w-4 columns and four blanks, or E; the band limits of the run time
    {Kind::Double, 0.25, "(G14.6)", "  0.250000    "},
    {Kind::Double, 0.0, "(G14.6)", "   0.00000    "},
    {Kind::Double, -0.0, "(G14.6)", "  -0.00000    "},
    {Kind::Double, 0.05, "(G15.6)", "   0.500000E-01"},
    {Kind::Double, 123456.7, "(G15.6)", "    123457.    "},
    {Kind::Double, 0.099999, "(G14.6)", "  0.999990E-01"},
    {Kind::Double, 0.1, "(G14.6)", "  0.100000    "},
    {Kind::Double, 999999.5, "(G14.6)", "  0.100000E+07"},
    {Kind::Double, 999999.4, "(G14.6)", "   999999.    "},
    {Kind::Double, 9.9999995, "(G14.6)", "   10.0000    "},
    {Kind::Float, 9.9999995, "(G14.6)", "   10.0000    "},
    {Kind::Double, 9.99999949999, "(G14.7)", "  9.999999    "},
    {Kind::Double, 0.95, "(G13.1)", "       1.    "},
    {Kind::Double, 0.9995, "(G13.3)", "     1.00    "},
    {Kind::Float, 0.9995, "(G13.3)", "     1.00    "},
    {Kind::Double, 1234567.0, "(G14.6)", "  0.123457E+07"},
    {Kind::Double, 1e-5, "(G12.4)", "  0.1000E-04"},
    {Kind::Double, -2.5, "(G10.2)", "  -2.5    "},
    {Kind::Double, 0.5, "(G5.1)", "*****"},
    {Kind::Double, 1e100, "(G10.3)", " 0.100+101"},
    // E: optional "0.", three-digit exponents without the letter
    {Kind::Double, 12.5, "(E12.5)", " 0.12500E+02"},
    {Kind::Double, 12.5, "(E9.3)", "0.125E+02"},
    {Kind::Double, -12.5, "(E9.3)", "-.125E+02"},
    {Kind::Double, -12.5, "(E8.3)", "********"},
    {Kind::Double, 123.4, "(E8.3)", ".123E+03"},
    {Kind::Double, 0.0, "(E10.3)", " 0.000E+00"},
    {Kind::Double, -0.0, "(E10.3)", "-0.000E+00"},
    {Kind::Double, 9.9999995, "(E14.6)", "  0.100000E+02"},
    {Kind::Float, 9.9999995, "(E14.6)", "  0.100000E+02"},
    {Kind::Double, 1e100, "(E12.4)", "  0.1000+101"},
    {Kind::Double, 1e-100, "(E12.4)", "  0.1000E-99"},
    {Kind::Float, 1.1, "(E15.8)", " 0.11000000E+01"},
    // kP: shifts the digits of E, multiplies F, leaves G's fixed form alone
    {Kind::Double, 150.0, "(1P,E8.1)", " 1.5E+02"},
    {Kind::Double, 12.5, "(1P,E12.4)", "  1.2500E+01"},
    {Kind::Double, 12.5, "(3P,E12.4)", "  125.00E-01"},
    {Kind::Double, 12.5, "(-1P,E10.3)", " 0.012E+03"},
    {Kind::Double, 0.0, "(1P,E10.3)", " 0.000E+00"},
    {Kind::Double, 1.5e-300, "(1P,E12.4)", "  1.5000-300"},
    {Kind::Double, 1.5, "(1P,F8.3)", "  15.000"},
    {Kind::Double, 25.0, "(-1P,F5.0)", "   2."},
    {Kind::Double, 35.0, "(-1P,F5.0)", "   4."},
    {Kind::Double, 12345.6, "(-4P,F10.1)", "       1.2"},
    {Kind::Double, 12.5, "(1P,G12.4)", "   12.50    "},
    {Kind::Double, 12345.5, "(1P,G12.4)", "  1.2346E+04"},
    {Kind::Double, 0.01, "(1P,G12.4)", "  1.0000E-02"},
    // infinities and NaN
    {Kind::Double, kInf, "(F10.2)", "  Infinity"},
    {Kind::Double, -kInf, "(F8.2)", "    -Inf"},
    {Kind::Double, -kInf, "(F4.2)", "-Inf"},
    {Kind::Double, kNaN, "(F2.2)", "**"},
    {Kind::Double, kNaN, "(E12.4)", "         NaN"},
    {Kind::Float, kInf, "(G12.4)", "    Infinity"},
    // I and Z
    {Kind::Int, 5010, "(I4)", "5010"},
    {Kind::Int, 1234, "(I3)", "***"},
    {Kind::Int, -17, "(I3)", "-17"},
    {Kind::Int, -17, "(I2)", "**"},
    {Kind::Int, -7, "(I5.3)", " -007"},
    {Kind::Int, 0, "(I5.0)", "     "},
    {Kind::Int, 0, "(I5)", "    0"},
    {Kind::Int, 42, "(I5.5)", "00042"},
    {Kind::Int, -2147483648.0, "(I11)", "-2147483648"},
    {Kind::Int, -1, "(Z8)", "FFFFFFFF"},
    {Kind::Int, 255, "(Z4)", "  FF"},
    {Kind::Int, 4096, "(Z2)", "**"},
};

// values are Value alternatives (int32_t, float, double, string_view). When they outrun the layout
// it starts a new record, and expected joins records with "\n" and has no newline after the last.
struct LayoutCase {
  const char* layout;
  std::vector<Value> values;
  const char* expected;
};

// clang-format off
const std::vector<LayoutCase> kLayoutCases = {
    {"(A,I4,A,I3)", {" FORTRAN error number", 5010, " on unit", 5}, " FORTRAN error number5010 on unit  5"},
    {"(A,3F10.2)", {"x", 1.0, 2.5, -3.125}, "x      1.00      2.50     -3.12"},
    {"(3F10.2)", {1.0, 2.0}, "      1.00      2.00"},
    {"(2X,12(A,1X))", {"a", "b", "c"}, "  a b c"},
    {"(1X,A,200(4X,A,4X,A,4X,:))", {"a", "b", "c"}, " a    b    c"},
    {"(1X,A,200(4X,A,4X,A,4X,:))", {"a", "b"}, " a    b"},
    {"(1X,A,200(4X,A,4X,A,4X))", {"a", "b", "c"}, " a    b    c"},
    {"(A,4(F5.1,\"(\",F5.1,\"X) \"))", {"Cell", 1.0, 0.1, 2.0, 0.2}, "Cell  1.0(  0.1X)   2.0(  0.2X) "},
    {"(2X,\"(\",I5,\")\",2X)", {5}, "  (    5)"},
    {"(A,'=',I3,:,2X)", {"x", 1}, "x=  1"},
    {"(A,'=',I3,:,2X)", {"x", 1, "y", 2}, "x=  1\ny=  2"},
    {"(A,'=',I3,2X)", {"x", 1, "y"}, "x=  1\ny="},
    {"(401(G14.6))", {0.25, 0.0, 123456.7}, "  0.250000       0.00000       123457.    "},
    {"(2(G14.6))", {1.0, 2.0, 3.0, 4.0, 5.0},
     "   1.00000       2.00000    \n   3.00000       4.00000    \n   5.00000    "},
    {"(I3,2(I3,1X))", {1, 2, 3, 4, 5, 6}, "  1  2   3\n  4   5\n  6"},
    {"(2(2(I2),'|'))", {1, 2, 3, 4, 5}, " 1 2| 3 4|\n 5"},
    {"(A,2I3/(1X,2I3))", {"h", 1, 2, 3, 4, 5, 6}, "h  1  2\n   3  4\n   5  6"},
    {"(1P,E12.4,2(E12.4))", {1.0, 2.0, 3.0, 4.0, 5.0}, "  1.0000E+00  2.0000E+00  3.0000E+00\n  4.0000E+00  5.0000E+00"},
    {"(A,1P5G12.4)", {"v", 1.5, 12345.5}, "v   1.500      1.2346E+04"},
    {"(1PE11.4,0P,E11.4)", {150.0, 150.0}, " 1.5000E+02 0.1500E+03"},
    {"(A,/,1X,A)", {"p", "q"}, "p\n q"},
    {"(///A)", {"t"}, "\n\n\nt"},
    {"(A,I5,A,I3/)", {"a", 1, "b", 2}, "a    1b  2\n"},
    {"(A,5X)", {"ab"}, "ab"},
    {"(A,5X,'|')", {"ab"}, "ab     |"},
    {"(' it''s',I2)", {7}, " it's 7"},
    {"(\" say \"\"hi\"\"\")", {}, " say \"hi\""},
    {"(I5,' after')", {}, ""},
    {"(A3,A7)", {"abcde", "abcde"}, "abc  abcde"},
    {"(Z8,1X,Z4)", {-1, 255}, "FFFFFFFF   FF"},
    {"(F8.3,G12.3)", {0.9995f, 0.9995f}, "   0.999    1.00    "},
};
// clang-format on

std::string ourField(const FieldCase& c) {
  // The switch picks the overload of the Kind the Fortran side declares, so the float cases round
  // through single precision, as REAL*4 does.
  switch (c.kind) {
    case Kind::Double: return write(c.layout, {c.value});
    case Kind::Float: return write(c.layout, {static_cast<float>(c.value)});
    default: return write(c.layout, {static_cast<int32_t>(c.value)});
  }
}

std::string describe(const FieldCase& c) {
  std::ostringstream s;
  // Seventeen significant digits tell any two doubles apart, so a message shows the exact value
  // that failed.
  s.precision(17);
  s << c.layout << " of " << (c.kind == Kind::Float ? "float " : c.kind == Kind::Int ? "int " : "double ") << c.value;
  return s.str();
}

TEST(FieldFormatOracle, FieldsMatchRecordedRunTimeBytes) {
  for (const FieldCase& c : kFieldCases) EXPECT_EQ(ourField(c), c.expected) << describe(c);
}

TEST(FieldFormatOracle, LayoutsMatchRecordedRunTimeBytes) {
  for (const LayoutCase& c : kLayoutCases) {
    EXPECT_EQ(write(c.layout, std::span<const Value>(c.values)), c.expected) << c.layout;
  }
}

// --- gfortran as the oracle --------------------------------------------------------------------

// Reads lines "D <16 hex digits> layout", "R <8 hex digits> layout" or "I <integer> layout" and
// writes the value through the layout; "L <n>" writes layout case n; "N <d> <12-column field>"
// reads the field as F12.d into REAL*8 and REAL*4 and as I12, and writes each status and result.
constexpr const char* kOracleHead = R"(program oracle
  implicit none
  character(len=300) :: line
  character(len=20) :: form
  integer(kind=8) :: bits8
  integer(kind=4) :: bits4, n
  integer :: ios
  real(kind=8) :: x8
  real(kind=4) :: x4
  open(10, file='input.txt', status='old', action='read')
  do
    read(10, '(A)', iostat=ios) line
    if (ios /= 0) exit
    select case (line(1:1))
    case ('D')
      read(line(3:18), '(Z16)') bits8
      write(*, trim(line(20:))) transfer(bits8, 1d0)
    case ('R')
      read(line(3:10), '(Z8)') bits4
      write(*, trim(line(20:))) transfer(bits4, 1.0)
    case ('I')
      read(line(3:18), '(I16)') n
      write(*, trim(line(20:))) n
    case ('L')
      read(line(3:18), '(I16)') n
      call layoutCase(n)
    case ('N')
      read(line(3:3), '(I1)') n
      write(form, '(A,I1,A)') '(F12.', n, ')'
      x8 = -7
      read(line(5:16), form, iostat=ios) x8
      write(*, '(I5,1X,Z16.16)', advance='no') ios, x8
      x4 = -7
      read(line(5:16), form, iostat=ios) x4
      write(*, '(I5,1X,Z8.8)', advance='no') ios, x4
      n = -7
      read(line(5:16), '(I12)', iostat=ios) n
      write(*, '(I5,1X,I12)') ios, n
    end select
  end do
contains
  subroutine layoutCase(n)
    integer(kind=4), intent(in) :: n
    select case (n)
)";

// Closes the select case that kOracleHead opens and oracleSource fills, then the subroutine and
// the program.
constexpr const char* kOracleTail = R"(    end select
  end subroutine
end program
)";

// Wraps the text in single quotes and doubles each quote inside, so it's becomes 'it''s'.
std::string fortranText(std::string_view text) {
  std::string s = "'";
  for (char c : text) {
    s += c;
    if (c == '\'') s += '\'';
  }
  return s + "'";
}

// A Fortran expression with exactly the value's bits.
std::string fortranValue(const Value& value) {
  // Integers become parenthesised literals of kind 4, so (5010_4) for 5010.
  if (const int32_t* i = std::get_if<int32_t>(&value)) return "(" + std::to_string(int64_t{*i}) + "_4)";
  if (const float* f = std::get_if<float>(&value)) {
    // Floats pass by their bits through transfer, so Fortran never rounds a decimal literal, and
    // NaN, infinities and -0 keep their exact patterns.
    int32_t bits = std::bit_cast<int32_t>(*f);
    // The bit pattern of -0.0f is the lowest int32, whose magnitude no positive literal of kind 4
    // holds, so it is spelled as a difference.
    if (bits == std::numeric_limits<int32_t>::min()) return "transfer(-2147483647_4-1_4, 1.0)";
    return "transfer(" + std::to_string(bits) + "_4, 1.0)";
  }
  if (const double* d = std::get_if<double>(&value)) {
    int64_t bits = std::bit_cast<int64_t>(*d);
    // The same for -0.0 in double, whose bits are the lowest int64.
    if (bits == std::numeric_limits<int64_t>::min()) return "transfer(-9223372036854775807_8-1_8, 1d0)";
    return "transfer(" + std::to_string(bits) + "_8, 1d0)";
  }
  // The only alternative left is string_view.
  return fortranText(std::get<std::string_view>(value));
}

std::string oracleSource() {
  std::string source = kOracleHead;
  for (std::size_t n = 0; n < kLayoutCases.size(); ++n) {
    // Case n matches input line "L n". Layout case 0 becomes write(*, '(A,I4,A,I3)') ' FORTRAN
    // error number', (5010_4), ' on unit', (5_4).
    source += "    case (" + std::to_string(n) + ")\n      write(*, " + fortranText(kLayoutCases[n].layout) + ")";
    const char* separator = " ";
    for (const Value& v : kLayoutCases[n].values) {
      // The first value follows the closing parenthesis after a blank, and every later one after a
      // comma.
      source += separator + fortranValue(v);
      separator = ", ";
    }
    source += "\n";
  }
  return source + kOracleTail;
}

// Builds one line for the oracle's column reads: the kind letter, the value in columns 3 to 18,
// and the layout from column 20.
std::string dataLine(Kind kind, double value, std::string_view layout) {
  char head[32];
  switch (kind) {
    case Kind::Double:
      // "D ", sixteen hex digits and a blank make 19 characters, so the layout starts in column
      // 20.
      std::snprintf(head, sizeof head, "D %016llX ", static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
      break;
    case Kind::Float:
      // Eight hex digits are padded with nine blanks so the layout still starts in column 20,
      // where line(20:) reads it.
      std::snprintf(head, sizeof head, "R %08X         ", std::bit_cast<uint32_t>(static_cast<float>(value)));
      break;
    // Right-justified in 16 columns, as the oracle's I16 read of columns 3 to 18 expects.
    default: std::snprintf(head, sizeof head, "I %16d ", static_cast<int32_t>(value));
  }
  return head + std::string(layout);
}

// The oracle program, compiled once for the whole suite where gfortran is installed.
class FieldFormatGfortran : public ::testing::Test {
 protected:
  // Runs once before the suite's tests. Without gfortran, dir_ stays null and compile_ stays
  // default. -ffree-line-length-none lets the generated write lines exceed the default free-form
  // line length.
  static void SetUpTestSuite() {
    if (!test::toolOnPath("gfortran")) return;
    dir_ = new test::TempDir();
    dir_->write("oracle.f90", oracleSource());
    compile_ = test::runTool({"gfortran", "-ffree-line-length-none", "-o", "oracle", "oracle.f90"}, dir_->path());
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  // The tool check comes before compile_ is read, since compile_ only holds a real compile when
  // gfortran was found.
  void SetUp() override {
    VARN_REQUIRE_TOOL("gfortran");
    ASSERT_EQ(compile_.status, 0) << compile_.output;
  }

  // The oracle's output for the given input lines.
  static std::string run(const std::string& input) {
    // Every call overwrites the one input file, because the oracle opens input.txt in its working
    // directory. Its standard output comes back as the result.
    dir_->write("input.txt", input);
    const test::ToolRun oracle = test::runTool({dir_->file("oracle")}, dir_->path());
    EXPECT_EQ(oracle.status, 0) << oracle.output;
    return oracle.output;
  }

  // Runs the fields through the oracle and compares its lines with expected(case).
  static void compareFields(const std::vector<FieldCase>& cases,
                            const std::function<std::string(const FieldCase&)>& expected) {
    std::string input;
    // One input line per case, so the oracle's output lines pair with the cases in the same order.
    for (const FieldCase& c : cases) input += dataLine(c.kind, c.value, c.layout) + "\n";
    std::istringstream theirs(run(input));
    int mismatches = 0;
    for (const FieldCase& c : cases) {
      std::string line;
      std::getline(theirs, line);
      // Every mismatch is counted, but only the first 20 get their own failure message, which
      // keeps a broken sweep readable.
      if (expected(c) != line && ++mismatches <= 20) {
        ADD_FAILURE() << describe(c) << ": expected \"" << expected(c) << "\", gfortran \"" << line << "\"";
      }
    }
    EXPECT_EQ(mismatches, 0);
  }

  // Shared by all tests of the suite. It is created in SetUpTestSuite and freed in
  // TearDownTestSuite.
  static test::TempDir* dir_;
  static test::ToolRun compile_;
};

test::TempDir* FieldFormatGfortran::dir_ = nullptr;
test::ToolRun FieldFormatGfortran::compile_;

// The recorded tables, which the always-run tests hold our output to, are what gfortran writes.
TEST_F(FieldFormatGfortran, RecordedFieldsAgree) {
  compareFields(kFieldCases, [](const FieldCase& c) { return std::string(c.expected); });
}

TEST_F(FieldFormatGfortran, RecordedLayoutsAgree) {
  for (std::size_t n = 0; n < kLayoutCases.size(); ++n) {
    // Each layout case runs the oracle on its own. Its output ends with the newline Fortran writes
    // after the last record.
    EXPECT_EQ(run("L " + std::to_string(n) + "\n"), std::string(kLayoutCases[n].expected) + "\n")
        << kLayoutCases[n].layout;
  }
}

// Many values in many descriptors: magnitudes across the range, decimal ties, the limits where
// G changes form (with their neighbours in double and in float), and random values.
TEST_F(FieldFormatGfortran, SweepAgrees) {
  std::vector<std::string> layouts;
  // F widths 1 to 12, with d from 0 up to the smaller of w and 6.
  for (int w = 1; w <= 12; ++w) {
    for (int d = 0; d <= std::min(w, 6); ++d)
      layouts.push_back("(F" + std::to_string(w) + "." + std::to_string(d) + ")");
  }
  // E and G widths 5 to 16, each with d from 1 to 7.
  for (int w = 5; w <= 16; ++w) {
    for (int d = 1; d <= 7; ++d) {
      layouts.push_back("(E" + std::to_string(w) + "." + std::to_string(d) + ")");
      layouts.push_back("(G" + std::to_string(w) + "." + std::to_string(d) + ")");
    }
  }
  for (const char* scaled : {"(1P,E12.4)", "(2P,E12.4)", "(-1P,E12.4)", "(1P,G12.4)", "(-2P,G14.6)", "(1P,F10.3)",
                             "(-2P,F10.1)", "(1P,G12.6)", "(F25.15)", "(E25.17)", "(G30.20)"}) {
    layouts.push_back(scaled);
  }

  // Zero of both signs, a few plain values, the smallest subnormal, the smallest normal and the
  // largest finite double.
  std::vector<double> values = {0.0, -0.0, 1.0, 0.1, 0.5, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308};
  for (int e = -12; e <= 12; ++e) {
    for (double m :
         {1.0, 1.5, 2.5, 5.0, 9.5, 9.95, 9.995, 9.9995, 9.99995, 9.999995, 9.9999995, 1.25, 3.14159265358979}) {
      values.push_back(m * std::pow(10.0, e));
    }
  }
  for (int n = 1; n <= 10; ++n) {
    // Odd m over 2^n, times 100, gives exact binary values whose decimals end in 5. For example, n
    // = 3 and m = 1 give 12.5, a tie at the first decimal.
    for (int m = 1; m < 40; m += 2) values.push_back(std::ldexp(m, -n) * 100);  // ties at the 2nd decimal and below
  }
  for (int d = 1; d <= 7; ++d) {
    for (int i = -1; i <= 8; ++i) {
      // For d digits and scale 10^i, the limit is 10^i·(1 − 0.5·10^-d). With d = 1 and i = 0 this
      // is 0.95, the value of the (G13.1) case.
      double limit = std::pow(10.0, i) * (1 - 0.5 * std::pow(10.0, -d));
      float limitF = static_cast<float>(limit);
      values.push_back(limit);
      values.push_back(limitF);
      // Steps one ulp at a time below and above the limit. The first pass always runs because
      // below starts equal to the limit, and the loop stops once below falls under a relative band
      // of 1e-15.
      for (double below = limit, above = limit; below == limit || below > limit * (1 - 1e-15);) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, kInf);
        values.push_back(below);
        values.push_back(above);
      }
      // The same walk in float with a band of 2e-7. Each float is pushed as the double of the same
      // value.
      for (float below = limitF, above = limitF; below == limitF || below > limitF * (1 - 2e-7f);) {
        below = std::nextafter(below, 0.0f);
        above = std::nextafter(above, 1e30f);
        values.push_back(below);
        values.push_back(above);
      }
    }
  }
  // The fixed seed keeps the sweep the same on every run.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 400; ++i) {
    // The top 53 random bits times 2^-53 fall in [0, 1), so the mantissa lies in [0, 10). The
    // exponent runs from -15 to 15 and the sign is random.
    double mantissa = static_cast<double>(random() >> 11) * 0x1p-53 * 10;
    int exponent = static_cast<int>(random() % 31) - 15;
    values.push_back((random() % 2 ? -1 : 1) * mantissa * std::pow(10.0, exponent));
  }

  std::vector<FieldCase> cases;
  // Appending to a deque keeps its existing elements in place, so the c_str pointers stored in
  // cases stay valid, which a vector's reallocation would not ensure.
  std::deque<std::string> keep;  // owns the layout texts the cases point to
  for (double v : values) {
    for (Kind kind : {Kind::Double, Kind::Float}) {
      // Values beyond 3e38 are skipped for Float, since they lie past the largest float and the
      // cast would overflow.
      if (kind == Kind::Float && std::fabs(v) > 3e38) continue;
      // Thirty randomly chosen layouts for each value and kind.
      for (int n = 0; n < 30; ++n) {
        keep.push_back(layouts[random() % layouts.size()]);
        cases.push_back({kind, v, keep.back().c_str(), ""});
      }
    }
  }
  for (int32_t v : {0, 1, -1, 7, -7, 123, -123, 99999, 2147483647, -2147483647 - 1, 100, -100}) {
    for (int w = 1; w <= 11; ++w) {
      for (std::string layout :
           {"(I" + std::to_string(w) + ")", "(I" + std::to_string(w) + ".0)",
            "(I" + std::to_string(w) + "." + std::to_string((w + 1) / 2) + ")", "(Z" + std::to_string(w) + ")"}) {
        keep.push_back(layout);
        cases.push_back({Kind::Int, static_cast<double>(v), keep.back().c_str(), ""});
      }
    }
  }
  // Here the expected line is our own output for the case, so gfortran's output is what it is held
  // to.
  compareFields(cases, ourField);
}

// Random numeric fields: digits, points, signs, exponents with and without their letter, blanks,
// implied decimals, and text that is not a number.
TEST_F(FieldFormatGfortran, InputFieldsAgree) {
  std::mt19937_64 random(7);
  auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
  // Fixed fields head the list ahead of the random ones.
  std::vector<std::pair<int, std::string>> fields = {{0, "1.0000000596"}, {0, "-"}, {3, "1e10002"}, {3, "1e10003"}};
  for (int n = 0; n < 6000; ++n) {
    std::string field;
    if (n % 2 == 0) {  // number-like
      std::string digits;
      // The count runs from random() % 9 down to 0, so there are one to nine digits.
      for (int i = static_cast<int>(random() % 9); i >= 0; --i) digits += pick("0123456789");
      // A point goes in two times out of three. A sign or blank leads half the time, and an
      // exponent tail with or without its letter trails half the time.
      if (random() % 3) digits.insert(random() % (digits.size() + 1), ".");
      if (random() % 2) digits.insert(0, 1, pick("-+ "));
      if (random() % 2) digits += pick("eEdDq+- ") + std::to_string(random() % 45);
      field = digits;
    } else {  // anything made of the characters a number field may hold
      // Zero to twelve characters, all taken from the set a numeric field may hold.
      for (int i = static_cast<int>(random() % 13); i > 0; --i) field += pick("  0123456789.+-eEdDq");
    }
    // Exactly twelve columns, the width the oracle's F12.d and I12 reads cover. Longer text is cut
    // and shorter text is padded with blanks.
    field.resize(12, ' ');
    // d stays in 0 to 5, which fits the single column the oracle reads with I1.
    fields.push_back({static_cast<int>(random() % 6), field});
  }
  std::string input;
  // d lands in column 3 and the field in columns 5 to 16, where the oracle reads them.
  for (const auto& [d, field] : fields) input += "N " + std::to_string(d) + " " + field + "\n";
  std::istringstream theirs(run(input));
  int mismatches = 0;
  for (const auto& [d, field] : fields) {
    std::string line;
    std::getline(theirs, line);
    int status8 = 0, status4 = 0, statusI = 0;
    unsigned long long bits8 = 0;
    unsigned bits4 = 0;
    int32_t intValue = 0;
    // Each oracle line holds the status and Z16 bits for REAL*8, the status and Z8 bits for
    // REAL*4, and the status and value for I12.
    ASSERT_EQ(std::sscanf(line.c_str(), "%d %llx%d %x%d %d", &status8, &bits8, &status4, &bits4, &statusI, &intValue),
              6)
        << line;
    // The targets start at -7 as the oracle's do, so a failed read must leave the same bits on
    // both sides.
    double x8 = -7;
    float x4 = -7;
    int32_t i = -7;
    // Success must match a zero iostat for each read, and every target's bits must match even when
    // the read failed.
    bool same = readReal(field, d, x8) == (status8 == 0) && std::bit_cast<uint64_t>(x8) == bits8 &&
                readReal(field, d, x4) == (status4 == 0) && std::bit_cast<uint32_t>(x4) == bits4 &&
                readInt(field, i) == (statusI == 0) && i == intValue;
    if (!same && ++mismatches <= 20) {
      ADD_FAILURE() << "\"" << field << "\" with d = " << d << ": gfortran " << line;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace varn::fmt
