// The unit table's buffering: records across cache blocks, reads after writes, long lines, and
// write failures that surface only when the buffer goes out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/console_capture.h"
#include "support/file_size_limit.h"
#include "support/fresh_run_test.h"
#include "support/temp_dir.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn {
namespace {

using BufferedUnits = test::FreshRunTest;

// Bytes per record; 2000 records make 164 000 bytes.
constexpr int32_t kLength = 82;
constexpr int32_t kRecords = 2000;  // 164 000 bytes: records on both sides of several block edges

// The mark, the record number, then dots up to 82 bytes, so recordText(7) is "R7" and 80 dots; the
// number makes each record's text distinct.
std::string recordText(int32_t record, char mark = 'R') {
  std::string text = mark + std::to_string(record);
  text.resize(kLength, '.');
  return text;
}

// A direct-access file of 2000 records is read forwards, backwards and in jumps across blocks;
// each read must return that record's own text.
TEST_F(BufferedUnits, RecordsReadInAnyOrderAcrossBlocks) {
  test::TempDir dir;
  std::string bytes;
  for (int32_t r = 1; r <= kRecords; ++r) bytes += recordText(r);
  dir.write("big.EXP", bytes);
  ASSERT_EQ(units().open(31, {dir.file("big.EXP"), FileStatus::Old, FileAction::Read, FileAccess::Direct, kLength}), 0);
  // Counted from the file's size: 164 000 / 82 = 2000.
  EXPECT_EQ(units().recordCount(31), kRecords);
  // Record k of each walk, for k from 0.
  struct Walk {
    const char* what;
    int32_t (*record)(int32_t k);
  };
  // The stride visits each record once because 613 is prime and does not divide 2000, so k * 613
  // mod 2000 takes each value from 0 to 1999 once.
  const Walk walks[] = {
      {"forwards", [](int32_t k) { return k + 1; }},
      {"backwards", [](int32_t k) { return kRecords - k; }},
      {"striding", [](int32_t k) { return (7 + k * 613) % kRecords + 1; }},  // every record once
  };
  for (const Walk& w : walks) {
    std::string rec;
    for (int32_t k = 0; k < kRecords; ++k) {
      const int32_t r = w.record(k);
      ASSERT_EQ(units().readRecord(31, r, rec), 0) << w.what << " record " << r;
      ASSERT_EQ(rec, recordText(r)) << w.what;
    }
  }
  std::string rec;
  // Record 2001 lies past the end and reads as end of file.
  EXPECT_EQ(units().readRecord(31, kRecords + 1, rec), kIosEnd);
  units().close(31);
}

// Writes pass through the cache: later reads see them before the close, the last of two writes to
// one record wins, and a record written two past the end leaves a gap.
TEST_F(BufferedUnits, RecordWritesAreSeenByLaterReadsAndKeepTheirOrder) {
  test::TempDir dir;
  OpenSpec spec{dir.file("rw.EXP"), FileStatus::Replace, FileAction::ReadWrite, FileAccess::Direct, kLength};
  ASSERT_EQ(units().open(32, spec), 0);
  for (int32_t r = 1; r <= kRecords; ++r) ASSERT_EQ(units().writeRecord(32, r, recordText(r)), 0);
  // The count includes records still held in the buffer.
  EXPECT_EQ(units().recordCount(32), kRecords);  // counted before anything went out
  std::string rec;
  // Read a record into the cache, overwrite it and its neighbour, and read both again.
  ASSERT_EQ(units().readRecord(32, 1000, rec), 0);
  ASSERT_EQ(units().writeRecord(32, 1000, recordText(1000, 'W')), 0);
  ASSERT_EQ(units().writeRecord(32, 1001, recordText(1001, 'W')), 0);
  ASSERT_EQ(units().readRecord(32, 1000, rec), 0);
  EXPECT_EQ(rec, recordText(1000, 'W'));
  ASSERT_EQ(units().readRecord(32, 1001, rec), 0);
  EXPECT_EQ(rec, recordText(1001, 'W'));
  // A record written past the end, then the same record twice: the last write wins.
  ASSERT_EQ(units().writeRecord(32, kRecords + 2, recordText(1, 'A')), 0);
  ASSERT_EQ(units().writeRecord(32, kRecords + 2, recordText(2, 'B')), 0);
  ASSERT_EQ(units().readRecord(32, kRecords + 2, rec), 0);
  EXPECT_EQ(rec, recordText(2, 'B'));
  ASSERT_EQ(units().close(32), 0);

  std::string expected;
  for (int32_t r = 1; r <= kRecords; ++r) expected += recordText(r, r == 1000 || r == 1001 ? 'W' : 'R');
  // The unwritten record 2001 comes back as 82 zero bytes.
  expected += std::string(kLength, '\0') + recordText(2, 'B');
  EXPECT_EQ(dir.read("rw.EXP"), expected);
}

// A line of 3 MiB plus 17 bytes goes out and comes back whole; the last text without a line end
// reads as a line, then end of file follows.
TEST_F(BufferedUnits, LinesLongerThanTheBuffersGoInAndOutWhole) {
  test::TempDir dir;
  const std::string small = "first line";
  const std::string longer(3 * 1024 * 1024 + 17, 'x');  // beyond the write buffer and many read chunks
  ASSERT_EQ(units().open(33, {dir.file("long.TXT"), FileStatus::Replace}), 0);
  ASSERT_EQ(units().writeLine(33, small), 0);
  ASSERT_EQ(units().writeLine(33, longer), 0);
  ASSERT_EQ(units().writeText(33, "last, no line end"), 0);
  ASSERT_EQ(units().close(33), 0);
  // writeLine adds "\n" after its text; writeText adds nothing.
  EXPECT_EQ(dir.read("long.TXT"), small + "\n" + longer + "\nlast, no line end");

  ASSERT_EQ(units().open(33, {dir.file("long.TXT"), FileStatus::Old, FileAction::Read}), 0);
  std::string line;
  ASSERT_EQ(units().readLine(33, line), 0);
  EXPECT_EQ(line, small);
  ASSERT_EQ(units().readLine(33, line), 0);
  EXPECT_EQ(line, longer);
  ASSERT_EQ(units().readLine(33, line), 0);
  EXPECT_EQ(line, "last, no line end");
  EXPECT_EQ(units().readLine(33, line), kIosEnd);
  units().close(33);
}

// After one readLine, readBlock hands back the rest in blocks that join to the file from the
// second line on, CR and trailing blanks kept; on a direct-access unit it returns EBADF.
TEST_F(BufferedUnits, BlocksGiveTheFileWholeAfterTheLinesAlreadyRead) {
  test::TempDir dir;
  std::string bytes = "first\r\nsecond  \n";
  for (int32_t r = 1; r <= kRecords; ++r) bytes += recordText(r) + "\n";  // several read blocks
  bytes += "no line end";
  dir.write("copy.TXT", bytes);
  ASSERT_EQ(units().open(36, {dir.file("copy.TXT"), FileStatus::Old, FileAction::Read}), 0);
  std::string line, block, copied;
  ASSERT_EQ(units().readLine(36, line), 0);
  int ioStatus = 0;
  while ((ioStatus = units().readBlock(36, block)) == 0) copied += block;
  EXPECT_EQ(ioStatus, kIosEnd);
  // readLine has consumed "first\r\n"; "second  " keeps its blanks.
  EXPECT_EQ(copied, bytes.substr(std::string("first\r\n").size()));
  units().close(36);

  ASSERT_EQ(units().open(36, {dir.file("copy.TXT"), FileStatus::Old, FileAction::Read, FileAccess::Direct, kLength}),
            0);
  EXPECT_EQ(units().readBlock(36, block), EBADF);
  units().close(36);
}

// Under a 4096-byte limit, text and record writes must fail with EFBIG, and /dev/full with ENOSPC,
// either at a write or at the close.
TEST_F(BufferedUnits, AWriteThatFailsWhenItsBufferGoesOutIsReported) {
  test::TempDir dir;
  struct Case {
    const char* what;
    OpenSpec spec;
    int failure;
  };
  const Case cases[] = {
      {"text past a file-size limit", {dir.file("limit.TXT"), FileStatus::Replace}, EFBIG},
      {"records past a file-size limit",
       {dir.file("limit.EXP"), FileStatus::Replace, FileAction::ReadWrite, FileAccess::Direct, kLength},
       EFBIG},
      {"text on a full device", {"/dev/full", FileStatus::Old, FileAction::ReadWrite, FileAccess::Append}, ENOSPC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The limit is set before the open, so it covers bytes written from the buffer later.
    test::FileSizeLimit limit(4096);
    ASSERT_EQ(units().open(34, c.spec), 0);
    // The failure shows at a write or, for bytes still buffered, at the close.
    int failure = 0;
    // Stops at the first failing write; 100 records of 82 or 83 bytes go past 4096 either way.
    for (int32_t r = 1; r <= 100 && failure == 0; ++r) {
      failure = c.spec.access == FileAccess::Direct ? units().writeRecord(34, r, recordText(r))
                                                    : units().writeLine(34, recordText(r));
    }
    const int closed = units().close(34);
    // If no write failed, the bytes still buffered must fail at the close.
    EXPECT_EQ(failure != 0 ? failure : closed, c.failure);
  }
  // What fitted under the limit is there; nothing is written twice.
  EXPECT_EQ(dir.read("limit.TXT").size(), 4096u);
}

// /dev/null and a named pipe are written as text files; only the pipe's two lines reach the
// reader.
TEST_F(BufferedUnits, ATextFileWrittenToADeviceOrAPipeGoesThroughWhole) {
  test::TempDir dir;
  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader end keeps the pipe open for the writer; it takes what arrives after the close.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string devices[] = {"/dev/null", fifo};
  for (const std::string& name : devices) {
    SCOPED_TRACE(name);
    ASSERT_EQ(units().open(37, {name, FileStatus::Old}), 0);
    EXPECT_EQ(units().writeLine(37, "first"), 0);
    EXPECT_EQ(units().writeLine(37, "second"), 0);
    EXPECT_EQ(units().close(37), 0);
  }
  char received[32] = {};
  // "first\n" and "second\n" are 6 + 7 = 13 bytes.
  EXPECT_EQ(::read(reader, received, sizeof received - 1), 13);
  EXPECT_STREQ(received, "first\nsecond\n");
  ::close(reader);
}

// The unit left open on /dev/full is closed when the run ends; that close fails with ENOSPC, so
// the run ends with kExitRuntimeError and the error is printed.
TEST_F(BufferedUnits, AFailedCloseAtTheEndOfARunIsReported) {
  test::ConsoleCapture console;
  const int status = runProgram([] {
    ASSERT_EQ(units().open(35, {"/dev/full", FileStatus::Old, FileAction::ReadWrite, FileAccess::Append}), 0);
    ASSERT_EQ(units().writeLine(35, "lost unless reported"), 0);
  });
  EXPECT_EQ(status, kExitRuntimeError);
  EXPECT_EQ(console.err(),
            "Run-time error: CLOSE failed: No space left on device (status 28)\nUnit 35, file \"/dev/full\"\n");
  // The unit counts as closed even though its close failed.
  EXPECT_FALSE(units().isOpen(35));
}

}  // namespace
}  // namespace varn
