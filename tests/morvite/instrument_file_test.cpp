// The instrument parameter file's records: keys, header, bank constants per type, spectrum and bank list.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "expfile/key_index.h"
#include "instrument_file.h"
#include "morvite_test.h"
#include "support/console_capture.h"
#include "support/exp_fixture.h"
#include "util/degree_trig.h"
#include "util/units.h"

namespace varn::morvite {
namespace {

// Tests how the instrument parameter file is read: bank keys, the header records, per-bank
// constants for each histogram type, the incident spectrum records, and the bank listing. The
// fixture's `open` writes the given records into INST.PRM and reopens unit 12 on that file for
// direct access. It first closes the unit, so a test can open several record sets in turn. The
// readers are then called on that unit, and their console output, captions and
// `InstrumentConstants` fields are compared.
class InstrumentFile : public test::MorviteTest {
 protected:
  // Writes the records (key in columns 1-12, value after it) and opens them as the program does.
  void open(const std::vector<std::string>& records) {
    // Releases the unit from any earlier `open` before the file is rewritten.
    ISAMCL(kUnit, "KEEP");
    units().close(kUnit);
    dir_.write("INST.PRM", test::expFileBytes(records));
    // Direct access with 82-byte records.
    ASSERT_EQ(units().open(kUnit, {"INST.PRM", FileStatus::Old, FileAction::Read, FileAccess::Direct, 82}), 0);
  }
  static constexpr int32_t kUnit = 12;
};

std::string blank66() { return std::string(66, ' '); }
// Captions are 66 characters wide; `text` must not be longer than that.
std::string padded(const std::string& text) { return text + std::string(66 - text.size(), ' '); }

TEST_F(InstrumentFile, KeysCarryTheBankInTwoColumns) {
  // The bank number is right-justified in two columns.
  EXPECT_EQ(INSKEY(1), "INS  1");
  EXPECT_EQ(INSKEY(12), "INS 12");
}

TEST_F(InstrumentFile, HeaderRecordsAndTheirAbsence) {
  open({"INS   HTYPE   PNT", "INS   BANK      3"});
  std::string histogramType = "XXXX";
  int32_t bankCount = -1;
  readInstrumentHeader(kUnit, histogramType, bankCount);
  EXPECT_EQ(histogramType, "PNT ");
  EXPECT_EQ(bankCount, 3);
  open({"INS  1 ICONS  1.0"});
  readInstrumentHeader(kUnit, histogramType, bankCount);
  // Without HTYPE and BANK records, the type comes back as four blanks and the bank count as 0.
  EXPECT_EQ(histogramType, "    ");
  EXPECT_EQ(bankCount, 0);
}

TEST_F(InstrumentFile, TimeOfFlightBankWithSpectrumAndImpliedDecimals) {
  open({
      "INS 12 ICONS    5000.0      -1.5       3.0",
      "INS 12BNKPAR    1500.0     150.0",
      "INS 12BNKNAM North bank   ignored",
      "INS 12I ITYP    1       500     20000",
      "INS 12ICOFF1        1500000     2.5E+00        -3.0            0.0",
      "INS 12ICOFF2            1.0         2.0         3.0         4.0",
      "INS 12ICOFF3            5.0         6.0         7.0         8.0",
  });
  test::ConsoleCapture console;
  InstrumentConstants c;
  c.diffractometer.wave = 9.0f;  // not a time-of-flight constant: kept
  std::array<std::string, 3> captions{padded("Raw title"), blank66(), blank66()};
  // The fourth argument is printed as the scan number for constant-wavelength types; the
  // time-of-flight line names the bank instead.
  readBankInstrument(kUnit, "PNT ", 12, 7, c, captions);
  EXPECT_EQ(console.out(), " Bank 12 DIFC =    5000.00 2-theta =    150.000\n");
  // The bank name takes 12 characters after 52 columns of title, and the text after it ("ignored")
  // is dropped.
  EXPECT_EQ(captions[0], padded("Raw title" + std::string(43, ' ') + "North bank  "));
  EXPECT_EQ(captions[1], padded(" Bank no. = 12 Two-theta =   150.00"));
  // ICONS values are in microseconds and are divided by 1000: 5000 becomes 5.0, -1.5 becomes
  // -0.0015 and 3.0 becomes 0.003.
  EXPECT_FLOAT_EQ(c.diffractometer.difc, 5.0f);
  EXPECT_FLOAT_EQ(c.diffractometer.difa, -0.0015f);
  EXPECT_FLOAT_EQ(c.diffractometer.zero, 0.003f);
  // sinTheta is the sine of half the BNKPAR angle: 150 degrees gives sin 75 degrees.
  EXPECT_FLOAT_EQ(c.sinTheta, std::abs(SIND(75.0f)));
  EXPECT_FLOAT_EQ(c.diffractometer.wave, 9.0f);
  EXPECT_EQ(c.spectrumType, 1);
  // The spectrum range is also divided by 1000: 500 and 20000 become 0.5 and 20.0.
  EXPECT_FLOAT_EQ(c.spectrumStart, 0.5f);
  EXPECT_FLOAT_EQ(c.spectrumEnd, 20.0f);
  // "1500000" has no decimal point and is read with implied decimals as 1.5; "2.5E+00" is read
  // with its exponent.
  const std::array<float, 12> expected{1.5f, 2.5f, -3.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
  EXPECT_EQ(c.spectrumCoefficients, expected);
}

TEST_F(InstrumentFile, ConstantsPrintedAndCaptionedPerType) {
  struct Case {
    const char* what;
    std::string histogramType;
    std::string icons;
    std::string printed;
    std::string caption;
  };
  const std::vector<Case> cases{
      {"neutron constant wavelength", "PNC ", "    1.5401" + std::string(10, ' ') + "      12.5",
       " Scan  2 Lambda =    1.54010\n", " Scan no. =  2 Lambda =   1.5401"},
      {"X-ray constant wavelength", "PXC ", "    1.5405    1.5443      -5.0    999.99       0.8    1       0.5",
       " Scan  2 Lambda-1 =    1.54050 Lambda-2 =    1.54430\n Polariz. =    0.80000 IPOLA =  1 Ka2/Ka1 =     0.5000\n",
       " Scan no. =  2 Lambda1,lambda2 =   1.5405  1.5443"},
      {"X-ray energy dispersive", "PXE ", "      10.0" + std::string(30, ' ') + "       0.9    0",
       " Scan  2 2-Theta =   10.00000 Polariz. =    0.90000 IPOLA =  0\n", " Scan no. =  2 2-Theta =  10.0000"},
      {"unknown type: nothing, caption kept", "PNX ", "       1.0", "", "old caption"},
  };
  for (const Case& c : cases) {
    open({"INS  1 ICONS" + c.icons});
    test::ConsoleCapture console;
    InstrumentConstants constants;
    std::array<std::string, 3> captions{blank66(), padded("old caption"), blank66()};
    readBankInstrument(kUnit, c.histogramType, 1, 2, constants, captions);
    EXPECT_EQ(console.out(), c.printed) << c.what;
    EXPECT_EQ(captions[1], padded(c.caption)) << c.what;
    // Without a BNKNAM record, the name caption is left blank for every type.
    EXPECT_EQ(captions[0], blank66()) << c.what << ": no name record gives a blank name";
  }
}

TEST_F(InstrumentFile, WavelengthZeroInDegreesAndSpectrumWithoutCoefficients) {
  open({"INS  1 ICONS    1.5405    1.5443     -25.0", "INS  1I ITYP    0         0         0",
        "INS  1ICOFF1            1.0         2.0         3.0         4.0"});
  test::ConsoleCapture console;
  InstrumentConstants c;
  std::array<std::string, 3> captions{blank66(), blank66(), blank66()};
  readBankInstrument(kUnit, "PXC ", 1, 1, c, captions);
  // The X-ray zero is stored in centidegrees, so -25.0 becomes -0.25 degrees.
  EXPECT_FLOAT_EQ(c.diffractometer.zero, -0.25f);
  // Spectrum type 0 reads no coefficients, even though an ICOFF1 record is present.
  EXPECT_EQ(c.spectrumCoefficients, (std::array<float, 12>{}));
}

TEST_F(InstrumentFile, BankListCountsOnlyBanksWithData) {
  open({
      "INS   HTYPE   PNT",
      "INS  1 ICONS    5000.0",
      "INS  1BNKPAR              150.0",
      "INS  5 ICONS    2500.0",
      "INS  5BNKPAR               90.0",
      "INS  6 ICONS       0.0",
      "INS  6BNKPAR               60.0",
      "INS  7 ICONS    1200.0",
      "INS  7BNKPAR               30.0",
  });
  test::ConsoleCapture console;
  INSBNKS(kUnit, 3, "PNT ");
  // The listing runs up to the highest bank present. Bank 6 has a DIFC of 0, so it is reported as
  // having no data, like the banks with no records at all.
  EXPECT_EQ(console.out(),
            " Available banks of data:\n"
            " Bank  1 DIFC =    5000.00 2-theta =    150.000\n"
            " No instrument data available for bank  2\n"
            " No instrument data available for bank  3\n"
            " No instrument data available for bank  4\n"
            " Bank  5 DIFC =    2500.00 2-theta =     90.000\n"
            " No instrument data available for bank  6\n"
            " Bank  7 DIFC =    1200.00 2-theta =     30.000\n");
}

TEST_F(InstrumentFile, BankListStopsAtBank99) {
  // The bank 99 record comes before bank 1, yet the listing still ends with bank 99, the last bank
  // it checks.
  open({"INS 99 ICONS    1.5401", "INS  1 ICONS    1.2000"});
  test::ConsoleCapture console;
  INSBNKS(kUnit, 3, "PNC ");
  const std::string out = console.out();
  EXPECT_NE(out.find(" Bank  1 Lambda =    1.20000\n"), std::string::npos);
  EXPECT_TRUE(out.ends_with(" Bank 99 Lambda =    1.54010\n")) << out;
  // Bank 2 has no records, so it is reported as absent.
  EXPECT_EQ(hasInstrumentSet(kUnit, 99), true);
  EXPECT_EQ(hasInstrumentSet(kUnit, 2), false);
}

}  // namespace
}  // namespace varn::morvite
