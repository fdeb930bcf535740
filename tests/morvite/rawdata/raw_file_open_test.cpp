// Opening raw data files: physical forms by content, the conversion into a scratch file, the
// file dialogue, the bank list and the instrument file name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "morvite/rawdata/raw_file_fixture.h"
#include "rawdata/physical_form.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/raw_reading.h"
#include "support/stop_of.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::morvite {
namespace {

using test::RawForm;

// The two closing lines printed after any conversion into the scratch file; the Bare and Text
// cases below both end with them.
const std::string kConversionEnd = " Conversion to scratch complete\n Use GRENTAK to avoid this conversion\n";

// physicalForm decides by what the bytes hold: two 80-character records each with CR LF (164
// bytes) are CrLfRecords, and so is an empty file; 160 bytes with no line ends are BareRecords; a
// size that fits a record length but holds a bare LF or a misplaced line end is TextLines.
TEST(PhysicalForm, ByContentNotBySizeAlone) {
  const std::string record80(80, 'a');
  const struct {
    std::string bytes;
    PhysicalForm form;
  } cases[] = {
      {record80 + "\r\n" + record80 + "\r\n", PhysicalForm::CrLfRecords},
      {"", PhysicalForm::CrLfRecords},
      {record80 + record80, PhysicalForm::BareRecords},
      // 82 bytes whose line end is a bare LF: a text line.
      {std::string(81, 'a') + "\n", PhysicalForm::TextLines},
      // A multiple of 82 whose second record does not end in CR LF.
      {record80 + "\r\n" + std::string(80, 'b') + "x\n", PhysicalForm::TextLines},
      // A multiple of 80 holding line ends.
      {std::string(79, 'a') + "\n", PhysicalForm::TextLines},
      {std::string(78, 'a') + "\r\n", PhysicalForm::TextLines},
      {"short\n", PhysicalForm::TextLines},
      {"no line end", PhysicalForm::TextLines},
  };
  // The streamed size tells which case failed, since several byte strings print alike.
  for (const auto& c : cases) EXPECT_EQ(physicalForm(c.bytes), c.form) << c.bytes.size();
}

TEST(PhysicalForm, TextLinesLoseTheirCrAndFitEightyColumns) {
  // In text form a CR before the LF is dropped, the 90-character line is cut to 80, the empty line
  // becomes 80 blanks and the last line counts without an LF, giving four records; record() is
  // numbered from 1.
  const RecordImage image = recordsOf("one\r\n" + std::string(90, 'x') + "\n\nlast", PhysicalForm::TextLines);
  ASSERT_EQ(image.count(), 4);
  EXPECT_EQ(image.record(1), fixedText("one", 80));
  EXPECT_EQ(image.record(2), std::string(80, 'x'));
  EXPECT_EQ(image.record(3), std::string(80, ' '));
  EXPECT_EQ(image.record(4), fixedText("last", 80));
}

class RawFileOpen : public test::RawDataTest {};

// The same two records are written in each form and opened with DAOPEN; only the non-CrLf forms
// print the conversion messages.
TEST_F(RawFileOpen, EachFormOpensAsRecordsOfEightyTwoBytes) {
  const std::vector<std::string> records = {"Title line", "BANK 1 1 1 CONS 1 1"};
  const struct {
    RawForm form;
    std::string messages;
  } cases[] = {
      {RawForm::CrLf, ""},
      {RawForm::Bare,
       " File is apparently unix direct access format\n"
       " conversion to DOS direct access scratch attempted\n" +
           kConversionEnd},
      {RawForm::Text,
       " File is apparently sequential access format\n"
       " conversion to DOS direct access scratch attempted\n" +
           kConversionEnd},
  };
  for (const auto& c : cases) {
    resetConsole();
    dir_.write("F.RAW", test::rawBytes(records, c.form));
    // The unit passed in (5) and the error (-1) are both values DAOPEN must overwrite, so 11 and 0
    // prove it set them.
    int32_t unit = 5;
    int32_t error = -1;
    RecordImage image;
    // The length argument 5 makes only "F.RAW" of the longer text name the file.
    DAOPEN(unit, "F.RAW and more", error, 5, &image);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(unit, 11);
    EXPECT_EQ(out(), c.messages);
    // The unit reads as the keyed files are read: 82-byte records.
    std::string bytes;
    // Whatever the form on disk, record 2 reads back as the 80 padded characters plus CR LF, with
    // status 0.
    ASSERT_EQ(units().readRecord(unit, 2, bytes), 0);
    EXPECT_EQ(bytes, fixedText(records[1], 80) + "\r\n");
    EXPECT_EQ(units().recordCount(unit), 2);
    EXPECT_EQ(image.count(), 2);
    EXPECT_EQ(image.record(1), fixedText(records[0], 80));
    // Closing here frees unit 11 for the next case's DAOPEN.
    units().close(unit);
  }
  // The file on disk is not changed by a conversion.
  EXPECT_EQ(dir_.read("F.RAW"), test::rawBytes(records, RawForm::Text));
}

// An unreadable name leaves unit 11 closed, prints nothing and returns the errno value: ENOENT for
// a missing file, EISDIR for a folder, EINVAL for a device or a named pipe.
TEST_F(RawFileOpen, FilesThatCannotBeRead) {
  std::filesystem::create_directory(dir_.path() / "folder");
  // mkfifo makes a named pipe with owner-only access; the test cannot go on if that fails.
  ASSERT_EQ(mkfifo((dir_.path() / "pipe").c_str(), 0600), 0);
  const struct {
    std::string name;
    int32_t error;
  } cases[] = {{"missing.raw", ENOENT}, {"folder", EISDIR}, {"/dev/zero", EINVAL}, {"pipe", EINVAL}};
  for (const auto& c : cases) {
    int32_t unit = 11;
    int32_t error = 0;
    DAOPEN(unit, c.name, error, static_cast<int32_t>(c.name.size()));
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_FALSE(units().isOpen(11));
  }
  EXPECT_EQ(out(), "");
}

// A title, an instrument record whose name starts at column 27 (20 characters plus six blanks
// before it), comment records starting with "#", and three headers (two BANK, one TIME_MAP), each
// followed by one data record.
const std::vector<std::string> kListed = {"Listed banks",
                                          "Instrument parameter      INST.PRM   more",
                                          "# comment",
                                          "BANK 1 2 1 CONS 1000 5 0 0",
                                          " 1    10 1    20",
                                          "TIME_MAP 1 4 1 TIME_MAP 1000",
                                          "       1    1000      10    1100",
                                          "# another",
                                          "BANK 2 2 1 TIME_MAP 1 ESD",
                                          "      10       1      20       1"};

// LISTBNK prints only the header records, kListed[3], [5] and [8], each padded to 80 after a
// blank; comments and data records are skipped.
TEST_F(RawFileOpen, BankListShowsEveryHeader) {
  RawDataFile file = open(kListed);
  LISTBNK(file);
  EXPECT_EQ(out(), " Banks present on this raw data file are:\n " + fixedText(kListed[3], 80) + "\n " +
                       fixedText(kListed[5], 80) + "\n " + fixedText(kListed[8], 80) + "\n");
}

// INSNAME returns the text from column 27 on, padded to 66; a file with no instrument record gives
// 66 blanks.
TEST_F(RawFileOpen, InstrumentFileNameFromColumn27) {
  RawDataFile named = open(kListed);
  std::string name;
  INSNAME(named, name);
  EXPECT_EQ(name, fixedText("INST.PRM   more", 66));
  RawDataFile unnamed = open({"Title", "BANK 1 1 1 CONS 1 1"}, RawForm::CrLf, "OTHER.RAW");
  INSNAME(unnamed, name);
  EXPECT_EQ(name, std::string(66, ' '));
}

// The dialogue's texts.
const std::string kAsk = " Enter raw histogram input file name (<?>,$,QUIT)\n   >";
// Once a default name exists the prompt also offers "/".
const std::string kAskWithDefault = " Enter raw histogram input file name (<?>,$,/,QUIT)\n   >";
const std::string kConfirm = " Is this the correct file (<Y>/N/Q)? >";

// After a successful open the dialogue prints record 1, padded to 80.
std::string header(const std::string& title) { return " Header on file:\n " + fixedText(title, 80) + "\n"; }

// The dialogue from a blank name, the answers on the console.
RawDataFile askAndOpen() {
  RawDataFile file;
  // A blank 66-character name makes OPNRAW ask on the console, and nameAsked comes back as 1.
  std::string name(66, ' ');
  int32_t nameAsked = 0;
  OPNRAW(file, name, nameAsked);
  EXPECT_EQ(nameAsked, 1);
  return file;
}

// Turns "no stop" into a text, so a run that went on shows up in the string comparison.
std::string stopText(const std::function<void()>& run) {
  const std::optional<ProgramStop> stopped = test::stopOf(run);
  return stopped ? stopped->text : "(no stop)";
}

// A non-blank name is opened without a prompt or a confirmation; the header is still printed and
// the name comes back padded to 66.
TEST_F(RawFileOpen, NameGivenByTheCallerIsNotConfirmed) {
  dir_.write("RAW.GSA", test::rawBytes(kListed, RawForm::CrLf));
  RawDataFile file;
  std::string name = "RAW.GSA";
  // Starting at -1 shows that the 0 was written by OPNRAW.
  int32_t nameAsked = -1;
  OPNRAW(file, name, nameAsked);
  EXPECT_EQ(nameAsked, 0);
  EXPECT_EQ(file.unit, 11);
  EXPECT_EQ(out(), header("Listed banks"));
  EXPECT_EQ(name, fixedText("RAW.GSA", 66));
}

TEST_F(RawFileOpen, AskedNameIsConfirmedAndBecomesTheDefault) {
  dir_.write("RAW.GSA", test::rawBytes(kListed, RawForm::CrLf));
  // "?" prints the help and asks again, NOFILE is reported missing, RAW.GSA opens and "y" confirms
  // it.
  resetConsole("?\nNOFILE\nRAW.GSA\ny\n");
  RawDataFile file = askAndOpen();
  EXPECT_EQ(file.unit, 11);
  EXPECT_EQ(out(), kAsk +
                       " This file must be in standard VARN powder data format\n"
                       "  $    - to enter DCL command\n"
                       "  /    - for default (if any)\n"
                       "  QUIT - to quit program\n" +
                       kAsk + " ***** File NOFILE does not exist *****\n" + kAsk + header("Listed banks") + kConfirm);
  // Closing frees unit 11 so the second dialogue can open it again.
  closeRawFile(file);

  // The next call offers the name; N closes the file again before asking anew.
  resetConsole("/\nN\nQUIT\n");
  // "/" takes the remembered name, "N" refuses it and "QUIT" stops with the OPNRAW message.
  EXPECT_EQ(stopText(askAndOpen), "Program stopped in OPNRAW");
  // The offer shows the remembered name padded to 66 before the prompt with "/".
  const std::string offer = " Default filename:\n " + fixedText("RAW.GSA", 66) + "\n" + kAskWithDefault;
  EXPECT_EQ(out(), offer + header("Listed banks") + kConfirm + offer);
  // After "N" and "QUIT" nothing is left open on unit 11.
  EXPECT_FALSE(units().isOpen(11));
}

TEST_F(RawFileOpen, QuitAtTheConfirmationStops) {
  dir_.write("RAW.GSA", test::rawBytes(kListed, RawForm::Text));
  resetConsole("RAW.GSA\nq\n");
  // For a text-form file the conversion messages come before the header, and "q" at the
  // confirmation stops with "VOLMAR aborted".
  EXPECT_EQ(stopText(askAndOpen), "VOLMAR aborted");
  EXPECT_NE(out().find(" Use GRENTAK to avoid this conversion\n" + header("Listed banks")), std::string::npos);
}

TEST_F(RawFileOpen, UnreadableFileAsksForAnotherName) {
  std::filesystem::create_directory(dir_.path() / "folder");
  dir_.write("RAW.GSA", test::rawBytes(kListed, RawForm::CrLf));
  // The folder fails to open and a new name is asked for; the final empty answer accepts the
  // default <Y> at the confirmation.
  resetConsole("folder\nRAW.GSA\n\n");
  askAndOpen();
  EXPECT_EQ(out(), kAsk + " There are problems with folder\n ***** A new file name is needed *****\n" + kAsk +
                       header("Listed banks") + kConfirm);
}

TEST_F(RawFileOpen, DollarRunsASystemCommand) {
  dir_.write("RAW.GSA", test::rawBytes(kListed, RawForm::CrLf));
  // "$" asks for a command and runs it in the working directory, which is the test's folder, then
  // asks for the file name again.
  resetConsole("$\ntouch made-by-command\nRAW.GSA\n\n");
  askAndOpen();
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "made-by-command"));
  EXPECT_EQ(out(), kAsk + " Enter system command >" + kAsk + header("Listed banks") + kConfirm);
}

}  // namespace
}  // namespace varn::morvite
