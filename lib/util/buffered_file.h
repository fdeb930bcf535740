// An open file of the unit table: a descriptor with a read-ahead buffer and a write-behind buffer.
//
// Sequential text goes out through one large buffer handed to the kernel in one call; lines are read
// from large chunks. Fixed-length records are read through a block cache and written as runs of
// adjacent records. The descriptor is only moved when the next transfer does not start where the last
// one ended. Pending writes keep their order and go out at flush, at close and before any read.
// Every operation returns 0, kIosEnd (reads) or the errno value of the failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace varn {

class BufferedFile {
 public:
  // Takes the descriptor. cutAtWrite: the first write after opening or after a read ends the file
  // there, as sequential text files behave; appending files and record files are never cut.
  BufferedFile(int descriptor, bool cutAtWrite);
  ~BufferedFile();
  BufferedFile(const BufferedFile&) = delete;
  BufferedFile& operator=(const BufferedFile&) = delete;

  int descriptor() const { return descriptor_; }
  // Places the sequential position at the end of the file.
  int seekToEnd();

  // Sequential text: the next line without its '\n'; kIosEnd when nothing is left. Only the first
  // `keep` characters are kept, the rest of the line is read past; a line that has not ended within
  // `limit` bytes gives EOVERFLOW, the file left just behind those bytes.
  int readLine(std::string& line, std::size_t keep = std::string::npos, std::size_t limit = std::string::npos);
  // Sequential text: the bytes from the position to the end of the block read with them, line ends
  // included; kIosEnd when nothing is left.
  int readBlock(std::string& bytes);
  // Sequential text: writes text, and a line end when asked.
  int write(std::string_view text, bool lineEnd);

  // Records: `length` bytes from `offset`; kIosEnd when the file ends before them.
  int readAt(int64_t offset, std::size_t length, std::string& bytes);
  // Records: writes `length` bytes at `offset`: bytes cut or padded with blanks.
  int writeAt(int64_t offset, std::string_view bytes, std::size_t length);

  // Sequential text: back to the start of the file, pending writes handed to the kernel first.
  int rewind();
  // Hands the pending writes to the kernel.
  int flush();
  // Flushes and closes; the first failure is returned. The file is closed in any case.
  int close();
  // The file's size in bytes, counting writes still pending; -1 when it cannot be known.
  int64_t size() const;

 private:
  int seekTo(int64_t offset);
  int fill(int64_t start, std::size_t wanted, bool whole);
  int append(const char* data, std::size_t count);
  int writeOut(const char* data, std::size_t count);

  int descriptor_;
  bool cutAtWrite_;
  int64_t kernelOffset_ = 0;  // where the descriptor stands; -1 after a failed transfer
  int64_t position_ = 0;      // sequential: where the next line is read or written
  bool writing_ = false;      // sequential: the last operation was a write

  std::unique_ptr<char[]> readBuffer_;  // bytes of the file from readStart_
  std::size_t readCapacity_ = 0;
  int64_t readStart_ = 0;
  std::size_t readFilled_ = 0;

  std::unique_ptr<char[]> writeBuffer_;  // bytes for the file from writeStart_ on
  int64_t writeStart_ = 0;
  std::size_t writeFilled_ = 0;
};

}  // namespace varn
