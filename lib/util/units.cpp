// The unit table: open files by unit number, console units bound to streams.
#include "util/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "util/buffered_file.h"
#include "util/file_identity.h"
#include "util/program_stop.h"
#include "util/run_state.h"

namespace varn {

// One open file: name is spec.name, or for a scratch file the generated path, which names nothing
// once unlinked; scratch keeps close from removing that path.
struct UnitTable::Unit {
  std::string name;
  OpenSpec spec;
  std::unique_ptr<BufferedFile> file;
  bool scratch = false;
};

namespace {

// open clears errno first, so a failure that leaves it at 0 still yields a nonzero status.
int errnoOr(int fallback) { return errno != 0 ? errno : fallback; }

// Replace and New open read-write whatever the action; Unknown on a missing file creates
// exclusively, so a file appearing after the existence check fails with EEXIST instead of being
// opened.
int openFlags(const OpenSpec& spec, bool exists) {
  const int readOrBoth = spec.action == FileAction::Read ? O_RDONLY : O_RDWR;
  switch (spec.status) {
    case FileStatus::Replace: return O_RDWR | O_CREAT | O_TRUNC;
    case FileStatus::New: return O_RDWR | O_CREAT | O_EXCL;
    case FileStatus::Unknown: return exists ? readOrBoth : O_RDWR | O_CREAT | O_EXCL;
    case FileStatus::Old:
    case FileStatus::Scratch: break;
  }
  return readOrBoth;
}

// A private file, created exclusively under a unique name in the folder and unlinked at once: no
// other run or file of the user can meet it, and it is gone at every end of the run.
int scratchDescriptorIn(std::string_view folder, std::string& name) {
  name = std::string(folder) + "/scratch.XXXXXX";
  // mkostemp replaces the XXXXXX in place, which is why name's own buffer is passed.
  const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor >= 0) ::unlink(name.c_str());
  return descriptor;
}

// In TMPDIR, or in the working folder when TMPDIR is not set, names no folder or one this run may
// not write in.
int scratchDescriptor(std::string& name) {
  const char* folder = std::getenv("TMPDIR");
  if (folder && *folder) {
    const int descriptor = scratchDescriptorIn(folder, name);
    // Only errors saying the folder is missing or unwritable fall back to the working folder; any
    // other failure is returned as it is.
    const bool noFolderToWrite = errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS;
    if (descriptor >= 0 || !noFolderToWrite) return descriptor;
    errno = 0;
  }
  return scratchDescriptorIn(".", name);
}

}  // namespace

UnitTable::UnitTable() : in_(&std::cin), out_(&std::cout), err_(&std::cerr) {}

UnitTable::~UnitTable() { closeAll(); }

void UnitTable::bindConsole(std::istream& in, std::ostream& out) {
  in_ = &in;
  out_ = &out;
}

void UnitTable::bindError(std::ostream& err) { err_ = &err; }

std::ostream& UnitTable::errorStream() { return *err_; }

// Index 0 and the console units never hold an entry (open refuses them), so find returns null for
// them as for out-of-range numbers.
UnitTable::Unit* UnitTable::find(int unit) const {
  if (unit < 1 || unit > kMaxUnit) return nullptr;
  return units_[unit].get();
}

// Matches by device and inode, so a link or another path to an open file counts; a name of no
// existing file matches nothing.
bool UnitTable::isConnected(const std::string& name) const {
  const std::optional<FileIdentity> wanted = pathIdentity(name);
  if (!wanted) return false;
  for (int unit = 1; unit <= kMaxUnit; ++unit) {
    if (identity(unit) == *wanted) return true;
  }
  return false;
}

FileIdentity UnitTable::identity(int unit) const {
  const Unit* entry = find(unit);
  return entry ? descriptorIdentity(entry->file->descriptor()) : FileIdentity{};
}

// The console units count as always open, so a search for a free unit passes over them.
bool UnitTable::isOpen(int unit) const {
  if (unit == kConsoleIn || unit == kConsoleOut) return true;
  return find(unit) != nullptr;
}

std::string UnitTable::fileName(int unit) const {
  if (unit == kConsoleIn) return "stdin";
  if (unit == kConsoleOut) return "stdout";
  const Unit* entry = find(unit);
  return entry ? entry->name : std::string();
}

// An open unit is closed first and its close status dropped; any failure after that leaves the
// unit closed and returns the status.
int UnitTable::open(int unit, const OpenSpec& spec) {
  if (unit < 1 || unit > kMaxUnit || unit == kConsoleIn || unit == kConsoleOut) return EBADF;
  if (find(unit)) close(unit);
  auto entry = std::make_unique<Unit>();
  entry->spec = spec;
  entry->name = spec.name;
  errno = 0;
  int descriptor = -1;
  if (spec.status == FileStatus::Scratch) {
    descriptor = scratchDescriptor(entry->name);
    entry->scratch = true;
  } else {
    // Old and New are checked here to return ENOENT or EEXIST before any open call.
    const bool exists = fileExists(spec.name);
    if (spec.status == FileStatus::Old && !exists) return ENOENT;
    if (spec.status == FileStatus::New && exists) return EEXIST;
    descriptor = ::open(spec.name.c_str(), openFlags(spec, exists) | O_CLOEXEC, 0666);
  }
  if (descriptor < 0) return errnoOr(EIO);
  // A sequential write cuts the file after what it writes; a device or a pipe has no length to cut.
  struct stat status {};
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  entry->file = std::make_unique<BufferedFile>(descriptor, spec.access == FileAccess::Sequential && regular);
  // A failed seek returns before the entry is stored, so the unit stays closed.
  if (spec.access == FileAccess::Append) {
    if (int ioStatus = entry->file->seekToEnd(); ioStatus != 0) return ioStatus;
  }
  units_[unit] = std::move(entry);
  return 0;
}

// Console output is only flushed; console input has no entry and returns 0 like any closed unit.
int UnitTable::close(int unit, bool deleteFile) {
  if (unit == kConsoleOut) return flush(unit);
  Unit* entry = find(unit);
  if (!entry) return 0;
  int ioStatus = entry->file->close();
  // A scratch file is never removed by name; a removal failure is reported only when the close
  // itself succeeded, so the first error wins.
  if (deleteFile && !entry->scratch && std::remove(entry->name.c_str()) != 0 && ioStatus == 0) ioStatus = errnoOr(EIO);
  units_[unit].reset();
  return ioStatus;
}

// Close statuses are dropped here; callers that need them close each unit themselves.
void UnitTable::closeAll() {
  for (int unit = 1; unit <= kMaxUnit; ++unit) close(unit);
  if (out_) out_->flush();
}

namespace {

// The console's version of BufferedFile::readLine.
int readStreamLine(std::istream& in, std::string& line, std::size_t keep, std::size_t limit) {
  if (!in.good()) return in.eof() ? kIosEnd : EIO;
  std::streambuf* source = in.rdbuf();
  std::size_t taken = 0;
  for (;;) {
    const int next = source->sgetc();
    if (next == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // A last line without a line end is still a line; eofbit is set so the next call returns
      // kIosEnd.
      return taken > 0 ? 0 : kIosEnd;
    }
    // limit counts the characters before the line end: with limit 3, "abc\n" is read, while "abcd"
    // fails at the d, leaving it unread.
    if (next != '\n' && taken == limit) return EOVERFLOW;
    source->sbumpc();
    if (next == '\n') return 0;
    // Characters past keep are read and counted but not stored.
    if (line.size() < keep) line.push_back(static_cast<char>(next));
    ++taken;
  }
}

}  // namespace

int UnitTable::readLine(int unit, std::string& line, std::size_t keep, std::size_t limit) {
  line.clear();
  // One more than kept, so that a CR that ends a line of exactly `keep` characters is seen and stripped.
  const std::size_t held = keep == std::string::npos ? keep : keep + 1;
  if (unit == kConsoleIn) {
    // Pending console output, such as a prompt, goes out before the read waits for input.
    out_->flush();
    if (int ioStatus = readStreamLine(*in_, line, held, limit); ioStatus != 0) return ioStatus;
  } else {
    Unit* entry = find(unit);
    if (!entry) return EBADF;
    if (int ioStatus = entry->file->readLine(line, held, limit); ioStatus != 0) return ioStatus;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Drops the extra character held: keep 4 on "abcdef" holds "abcde" and keeps "abcd".
  if (line.size() > keep) line.resize(keep);
  return 0;
}

int UnitTable::rewind(int unit) {
  Unit* entry = find(unit);
  // A direct-access file has no line position to rewind or read blocks from.
  if (!entry || entry->spec.access == FileAccess::Direct) return EBADF;
  return entry->file->rewind();
}

int UnitTable::readBlock(int unit, std::string& bytes) {
  bytes.clear();
  Unit* entry = find(unit);
  if (!entry || entry->spec.access == FileAccess::Direct) return EBADF;
  return entry->file->readBlock(bytes);
}

int UnitTable::writeText(int unit, std::string_view text) { return put(unit, text, false); }

int UnitTable::writeLine(int unit, std::string_view text) { return put(unit, text, true); }

// Console output writes straight to the bound stream; a stream left failing by an earlier write
// keeps returning EIO.
int UnitTable::put(int unit, std::string_view text, bool lineEnd) {
  if (unit == kConsoleOut) {
    out_->write(text.data(), static_cast<std::streamsize>(text.size()));
    if (lineEnd) out_->put('\n');
    return out_->good() ? 0 : EIO;
  }
  Unit* entry = find(unit);
  if (!entry) return EBADF;
  // A unit opened for reading refuses writes with EBADF; console input, having no entry, gives
  // EBADF too.
  if (entry->spec.action == FileAction::Read) return EBADF;
  return entry->file->write(text, lineEnd);
}

int UnitTable::flush(int unit) {
  if (unit == kConsoleOut) {
    out_->flush();
    return out_->good() ? 0 : EIO;
  }
  Unit* entry = find(unit);
  if (!entry) return 0;
  return entry->file->flush();
}

int UnitTable::readRecord(int unit, int32_t record, std::string& bytes) {
  Unit* entry = find(unit);
  if (!entry || entry->spec.access != FileAccess::Direct) return EBADF;
  if (record < 1) return EINVAL;
  const auto length = static_cast<std::size_t>(entry->spec.recordLength);
  // The offset is computed in 64 bits: record 600000 of 4096 bytes starts at 2457595904, beyond
  // int32_t.
  return entry->file->readAt((static_cast<int64_t>(record) - 1) * entry->spec.recordLength, length, bytes);
}

int UnitTable::writeRecord(int unit, int32_t record, std::string_view bytes) {
  Unit* entry = find(unit);
  if (!entry || entry->spec.access != FileAccess::Direct || entry->spec.action == FileAction::Read) return EBADF;
  if (record < 1) return EINVAL;
  const auto length = static_cast<std::size_t>(entry->spec.recordLength);
  return entry->file->writeAt((static_cast<int64_t>(record) - 1) * entry->spec.recordLength, bytes, length);
}

int32_t UnitTable::recordLength(int unit) const {
  const Unit* entry = find(unit);
  return entry ? entry->spec.recordLength : 0;
}

int32_t UnitTable::recordCount(int unit) const {
  const Unit* entry = find(unit);
  // A zero or negative length, or a failed size query, yields 0; a trailing partial record is not
  // counted: 10 bytes of 4-byte records is 2.
  if (!entry || entry->spec.recordLength <= 0) return 0;
  const int64_t size = entry->file->size();
  return size < 0 ? 0 : static_cast<int32_t>(size / entry->spec.recordLength);
}

UnitTable& units() {
  static UnitTable table;
  return table;
}

namespace {
// A new run finds no file open; the console stays bound where it is.
void closeEveryUnit() { units().closeAll(); }
[[maybe_unused]] const bool registered = registerRunState("unit table", closeEveryUnit);
}  // namespace

bool fileExists(const std::string& name) {
  struct stat info {};
  return !name.empty() && ::stat(name.c_str(), &info) == 0;
}

void writeLineOrAbort(int unit, std::string_view text) {
  int ioStatus = units().writeLine(unit, text);
  if (ioStatus != 0) runtimeError("WRITE", ioStatus, unit);
}

void writeTextOrAbort(int unit, std::string_view text) {
  int ioStatus = units().writeText(unit, text);
  // A prompt must be seen before its answer is read: a console that cannot take it fails here.
  if (ioStatus == 0) ioStatus = units().flush(unit);
  if (ioStatus != 0) runtimeError("WRITE", ioStatus, unit);
}

void closeOrAbort(int unit, bool deleteFile) {
  // The name is taken before the close, which empties the unit so fileName would return "".
  const std::string name = units().fileName(unit);
  const int ioStatus = units().close(unit, deleteFile);
  if (ioStatus != 0) runtimeError("CLOSE", ioStatus, unit, name);
}

void openOrAbort(int unit, const OpenSpec& spec) {
  int ioStatus = units().open(unit, spec);
  // spec.name is passed because a failed open leaves the unit holding no name.
  if (ioStatus != 0) runtimeError("OPEN", ioStatus, unit, spec.name);
}

}  // namespace varn
