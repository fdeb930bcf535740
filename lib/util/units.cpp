// The unit table: open files by unit number, console units bound to streams.
#include "util/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "util/program_stop.h"

namespace varn {

struct UnitTable::Unit {
  std::string name;
  OpenSpec spec;
  std::FILE* fp = nullptr;
  bool writing = false;  // last operation was a write (a seek is needed before switching)
  bool scratch = false;
};

namespace {

int errnoOr(int fallback) { return errno != 0 ? errno : fallback; }

const char* fopenMode(const OpenSpec& spec, bool exists) {
  const bool readOnly = spec.action == FileAction::Read;
  switch (spec.status) {
    case FileStatus::Replace:
      return "w+b";
    case FileStatus::New:
      return "w+bx";
    case FileStatus::Unknown:
      if (!exists) return "w+bx";
      return readOnly ? "rb" : "r+b";
    case FileStatus::Old:
    case FileStatus::Scratch:
      break;
  }
  return readOnly ? "rb" : "r+b";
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

UnitTable::Unit* UnitTable::find(int unit) const {
  if (unit < 1 || unit > kMaxUnit) return nullptr;
  return units_[unit].get();
}

bool UnitTable::isConnected(const std::string& name) const {
  struct stat wanted {};
  if (::stat(name.c_str(), &wanted) != 0) return false;
  for (int unit = 1; unit <= kMaxUnit; ++unit) {
    const Unit* u = find(unit);
    struct stat held {};
    if (!u || fstat(fileno(u->fp), &held) != 0) continue;
    if (held.st_dev == wanted.st_dev && held.st_ino == wanted.st_ino) return true;
  }
  return false;
}

bool UnitTable::isOpen(int unit) const {
  if (unit == kConsoleIn || unit == kConsoleOut) return true;
  return find(unit) != nullptr;
}

std::string UnitTable::fileName(int unit) const {
  if (unit == kConsoleIn) return "stdin";
  if (unit == kConsoleOut) return "stdout";
  const Unit* u = find(unit);
  return u ? u->name : std::string();
}

int UnitTable::open(int unit, const OpenSpec& spec) {
  if (unit < 1 || unit > kMaxUnit || unit == kConsoleIn || unit == kConsoleOut) return EBADF;
  if (find(unit)) close(unit);
  auto u = std::make_unique<Unit>();
  u->spec = spec;
  u->name = spec.name;
  errno = 0;
  if (spec.status == FileStatus::Scratch) {
    u->fp = std::tmpfile();
    u->scratch = true;
  } else {
    const bool exists = fileExists(spec.name);
    if (spec.status == FileStatus::Old && !exists) return ENOENT;
    if (spec.status == FileStatus::New && exists) return EEXIST;
    u->fp = std::fopen(spec.name.c_str(), fopenMode(spec, exists));
  }
  if (!u->fp) return errnoOr(EIO);
  if (spec.access == FileAccess::Append && std::fseek(u->fp, 0, SEEK_END) != 0) {
    std::fclose(u->fp);
    return errnoOr(EIO);
  }
  units_[unit] = std::move(u);
  return 0;
}

int UnitTable::close(int unit, bool deleteFile) {
  if (unit == kConsoleOut) return flush(unit);
  Unit* u = find(unit);
  if (!u) return 0;
  int ios = std::fclose(u->fp) == 0 ? 0 : errnoOr(EIO);
  if (deleteFile && !u->scratch && std::remove(u->name.c_str()) != 0 && ios == 0) ios = errnoOr(EIO);
  units_[unit].reset();
  return ios;
}

void UnitTable::closeAll() {
  for (int unit = 1; unit <= kMaxUnit; ++unit) close(unit);
  if (out_) out_->flush();
}

int UnitTable::readLine(int unit, std::string& line) {
  line.clear();
  if (unit == kConsoleIn) {
    out_->flush();
    if (!std::getline(*in_, line)) return in_->eof() ? kIosEnd : EIO;
  } else {
    Unit* u = find(unit);
    if (!u) return EBADF;
    if (u->writing) {
      std::fseek(u->fp, 0, SEEK_CUR);
      u->writing = false;
    }
    int c;
    bool any = false;
    while ((c = std::getc(u->fp)) != EOF) {
      any = true;
      if (c == '\n') break;
      line.push_back(static_cast<char>(c));
    }
    if (!any) return std::ferror(u->fp) ? EIO : kIosEnd;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 0;
}

int UnitTable::writeText(int unit, std::string_view text) {
  if (unit == kConsoleOut) {
    out_->write(text.data(), static_cast<std::streamsize>(text.size()));
    return out_->good() ? 0 : EIO;
  }
  Unit* u = find(unit);
  if (!u) return EBADF;
  if (u->spec.action == FileAction::Read) return EBADF;
  if (!u->writing) {
    // A sequential write ends the file at the written record, as the programs expect.
    long pos = std::ftell(u->fp);
    std::fseek(u->fp, 0, SEEK_CUR);
    if (u->spec.access == FileAccess::Sequential && pos >= 0 && ftruncate(fileno(u->fp), pos) != 0)
      return errnoOr(EIO);
    u->writing = true;
  }
  if (std::fwrite(text.data(), 1, text.size(), u->fp) != text.size()) return errnoOr(EIO);
  return 0;
}

int UnitTable::writeLine(int unit, std::string_view text) {
  int ios = writeText(unit, text);
  return ios != 0 ? ios : writeText(unit, "\n");
}

int UnitTable::flush(int unit) {
  if (unit == kConsoleOut) {
    out_->flush();
    return out_->good() ? 0 : EIO;
  }
  Unit* u = find(unit);
  if (!u) return 0;
  return std::fflush(u->fp) == 0 ? 0 : errnoOr(EIO);
}

int UnitTable::readRecord(int unit, int32_t record, std::string& bytes) {
  Unit* u = find(unit);
  if (!u || u->spec.access != FileAccess::Direct) return EBADF;
  const long length = u->spec.recordLength;
  if (record < 1) return EINVAL;
  if (std::fseek(u->fp, (static_cast<long>(record) - 1) * length, SEEK_SET) != 0) return errnoOr(EIO);
  u->writing = false;
  bytes.resize(static_cast<std::size_t>(length));
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), u->fp);
  if (got != bytes.size()) return std::ferror(u->fp) ? EIO : kIosEnd;
  return 0;
}

int UnitTable::writeRecord(int unit, int32_t record, std::string_view bytes) {
  Unit* u = find(unit);
  if (!u || u->spec.access != FileAccess::Direct || u->spec.action == FileAction::Read) return EBADF;
  const long length = u->spec.recordLength;
  if (record < 1) return EINVAL;
  if (std::fseek(u->fp, (static_cast<long>(record) - 1) * length, SEEK_SET) != 0) return errnoOr(EIO);
  u->writing = true;
  std::string padded(bytes.substr(0, static_cast<std::size_t>(length)));
  padded.resize(static_cast<std::size_t>(length), ' ');
  if (std::fwrite(padded.data(), 1, padded.size(), u->fp) != padded.size()) return errnoOr(EIO);
  return 0;
}

int32_t UnitTable::recordLength(int unit) const {
  const Unit* u = find(unit);
  return u ? u->spec.recordLength : 0;
}

int32_t UnitTable::recordCount(int unit) const {
  const Unit* u = find(unit);
  if (!u || u->spec.recordLength <= 0) return 0;
  std::fflush(u->fp);
  struct stat st {};
  if (fstat(fileno(u->fp), &st) != 0) return 0;
  return static_cast<int32_t>(st.st_size / u->spec.recordLength);
}

UnitTable& units() {
  static UnitTable table;
  return table;
}

bool fileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(name.c_str(), &st) == 0;
}

void writeLineOrAbort(int unit, std::string_view text) {
  int ios = units().writeLine(unit, text);
  if (ios != 0) runtimeError("WRITE", ios, unit);
}

void openOrAbort(int unit, const OpenSpec& spec) {
  int ios = units().open(unit, spec);
  if (ios != 0) runtimeError("OPEN", ios, unit, spec.name);
}

}  // namespace varn
