// The table of open files by unit number, standing in for the run time the programs were written for.
//
// Units 1 to 99. Unit 5 is console input and unit 6 console output; both can be bound to any stream
// (tests drive whole dialogues through strings). Every operation returns an I/O status:
// 0 success, kIosEnd at end of file, a positive errno value on failure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "util/file_identity.h"

namespace varn {

inline constexpr int kMaxUnit = 99;
inline constexpr int kConsoleIn = 5;
inline constexpr int kConsoleOut = 6;
inline constexpr int kIosEnd = -1;

enum class FileStatus {
  Old,      // must exist
  New,      // must not exist; created
  Unknown,  // opened when it exists, created otherwise; never truncated
  Replace,  // created or truncated to empty
  Scratch,  // private to the run, gone at close (and at any end of the run)
};

enum class FileAction { Read, ReadWrite };

enum class FileAccess {
  Sequential,  // text lines
  Append,      // text lines, positioned at the end
  Direct,      // fixed-length records numbered from 1
};

struct OpenSpec {
  std::string name;
  FileStatus status = FileStatus::Old;
  FileAction action = FileAction::ReadWrite;
  FileAccess access = FileAccess::Sequential;
  int32_t recordLength = 0;  // bytes per record for Direct access
};

class UnitTable {
 public:
  UnitTable();
  ~UnitTable();
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;

  // Binds the console units; the streams must outlive the binding.
  void bindConsole(std::istream& in, std::ostream& out);
  void bindError(std::ostream& err);
  std::ostream& errorStream();

  int open(int unit, const OpenSpec& spec);
  // Closes a unit; deleteFile removes its file. Closing a unit that is not open does nothing.
  int close(int unit, bool deleteFile = false);
  void closeAll();

  bool isOpen(int unit) const;
  // Whether the file of this name (under any name for it) is open on a unit.
  bool isConnected(const std::string& name) const;
  // The file open on a unit (FileIdentity{} for a closed unit).
  FileIdentity identity(int unit) const;
  // The file name a unit holds ("" for a closed unit; "stdin"/"stdout" for the console).
  std::string fileName(int unit) const;

  // Sequential text: one line without its line end (a trailing CR is stripped). Only the first `keep`
  // characters are kept, the rest of the line is read past; a line that has not ended within `limit`
  // bytes is a failed read (EOVERFLOW), so that a file or console without line ends cannot fill memory.
  int readLine(int unit, std::string& line, std::size_t keep = std::string::npos,
               std::size_t limit = std::string::npos);
  // Sequential text: the next bytes as they are in the file, line ends included, as many as one
  // read brings; kIosEnd when nothing is left. For copying a file whole.
  int readBlock(int unit, std::string& bytes);
  // Writes text and a line end.
  int writeLine(int unit, std::string_view text);
  // Writes text without a line end (a prompt awaiting its answer).
  int writeText(int unit, std::string_view text);
  int flush(int unit);
  // Sequential text: the next line is read from the start of the file; pending writes go out first.
  int rewind(int unit);

  // Direct access: record numbers from 1; a record is exactly recordLength bytes.
  int readRecord(int unit, int32_t record, std::string& bytes);
  int writeRecord(int unit, int32_t record, std::string_view bytes);
  // Number of whole records in a direct-access file.
  int32_t recordCount(int unit) const;
  int32_t recordLength(int unit) const;

 private:
  struct Unit;
  Unit* find(int unit) const;
  int put(int unit, std::string_view text, bool lineEnd);
  std::unique_ptr<Unit> units_[kMaxUnit + 1];
  std::istream* in_;
  std::ostream* out_;
  std::ostream* err_;
};

// The process-wide unit table.
UnitTable& units();

bool fileExists(const std::string& name);

// Writes a line on a unit; a failure ends the program with the run-time error report.
void writeLineOrAbort(int unit, std::string_view text);
// The same without a line end, flushed at once: a prompt awaiting its answer.
void writeTextOrAbort(int unit, std::string_view text);

// Closes a unit that was written: a failure (the last buffered writes could not be made) ends the
// program with the run-time error report naming the file.
void closeOrAbort(int unit, bool deleteFile = false);

// Opens a file where the program has no failure branch: a failure ends it with the run-time error report.
void openOrAbort(int unit, const OpenSpec& spec);

}  // namespace varn
