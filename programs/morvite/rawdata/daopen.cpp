// DAOPEN: a file opened as direct-access 82-byte records, other physical forms through a scratch copy.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "physical_form.h"
#include "raw_file_open.h"
#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::morvite {

namespace {

constexpr int32_t kCrLfRecordLength = 82;

// The whole file, read once, and the file it was read from; 0 or the error number.
int readWholeFile(const std::string& path, std::string& bytes, FileIdentity& identity) {
  // Non-blocking, so that opening a pipe does not wait for a writer; regular files are not affected.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return errno;
  struct stat info {};
  // Only a regular file has records: a folder, a device or a pipe is refused rather than read.
  int status = ::fstat(descriptor, &info) != 0 ? errno
               : S_ISDIR(info.st_mode)         ? EISDIR
               : !S_ISREG(info.st_mode)        ? EINVAL
                                               : 0;
  if (status == 0) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    identity = descriptorIdentity(descriptor);
  }
  char buffer[1 << 16];
  while (status == 0) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      status = errno;
    }
  }
  ::close(descriptor);
  return status;
}

void copyIntoScratch(int32_t& unit, const RecordImage& records) {
  FREEUN(unit);
  const int ioStatus =
      units().open(unit, {"", FileStatus::Scratch, FileAction::ReadWrite, FileAccess::Direct, kCrLfRecordLength});
  if (ioStatus != 0) runtimeError("OPEN", ioStatus, unit, "scratch file");
  std::string record;
  for (int64_t recordNumber = 1; recordNumber <= records.count(); ++recordNumber) {
    record.assign(records.record(recordNumber));
    record += "\r\n";
    const int written = units().writeRecord(unit, static_cast<int32_t>(recordNumber), record);
    if (written != 0) runtimeError("WRITE", written, unit);
  }
}

}  // namespace

void DAOPEN(int32_t& unit, std::string_view name, int32_t& error, int32_t nameLength, RecordImage* image,
            FileIdentity* identity) {
  const std::string path(
      name.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(nameLength, 0, static_cast<int32_t>(name.size())))));
  std::string bytes;
  // Taken from the file itself, as a scratch copy's original is closed once read.
  FileIdentity original;
  error = readWholeFile(path, bytes, original);
  if (error != 0) return;
  const PhysicalForm form = physicalForm(bytes);
  RecordImage records = recordsOf(bytes, form);
  if (form == PhysicalForm::CrLfRecords) {
    FREEUN(unit);
    error = units().open(unit, {path, FileStatus::Old, FileAction::Read, FileAccess::Direct, kCrLfRecordLength});
  } else {
    writeLineOrAbort(kConsoleOut, form == PhysicalForm::BareRecords ? " File is apparently unix direct access format"
                                                                    : " File is apparently sequential access format");
    writeLineOrAbort(kConsoleOut, " conversion to DOS direct access scratch attempted");
    copyIntoScratch(unit, records);
    writeLineOrAbort(kConsoleOut, " Conversion to scratch complete");
    writeLineOrAbort(kConsoleOut, " Use GRENTAK to avoid this conversion");
  }
  if (error == 0 && image != nullptr) *image = std::move(records);
  if (error == 0 && identity != nullptr) *identity = original;
}

}  // namespace varn::morvite

namespace varn::morvite {

int32_t openRawFile(RawDataFile& file, std::string_view path) {
  int32_t unit = kRawUnitHint;
  int32_t error = 0;
  DAOPEN(unit, path, error, static_cast<int32_t>(path.size()), &file.records, &file.identity);
  if (error != 0) return error;
  file.unit = unit;
  file.points = PointBuffer{};
  return 0;
}

}  // namespace varn::morvite
