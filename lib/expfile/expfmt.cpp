// Rewriting a damaged experiment file into 82-byte records, the old file kept as .CRP.
#include <sys/stat.h>

#include "expfile/exp_record.h"
#include "expfile/experiment_files.h"
#include "expfile/file_names.h"
#include "expfile/startup.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/iofail.h"
#include "util/units.h"

namespace varn {

namespace {

constexpr int32_t kBareRecord = 80;

// Reads record n of the old file: 80-byte records, or text lines cut or padded to 80.
int readOldRecord(int32_t unit, bool direct, int32_t n, std::string& record) {
  const int ios = direct ? units().readRecord(unit, n, record) : units().readLine(unit, record);
  if (ios == 0) record = fixedText(record, kBareRecord);
  return ios;
}

}  // namespace

void EXPFMT(std::string_view nameField, int32_t nameLength, int32_t& ios) {
  const std::string name(nameField.substr(0, static_cast<std::size_t>(nameLength)));
  const std::string expName = experimentFileName(name);
  const std::string crpName = reformatSourceName(name);
  ios = RENAMF(expName, crpName);
  if (ios != 0) return;
  writeLineOrAbort(kConsoleOut, "");
  writeLineOrAbort(kConsoleOut, " File " + expName + " Renamed to " + crpName);
  writeLineOrAbort(kConsoleOut, "");

  struct stat st {};
  const bool direct = ::stat(crpName.c_str(), &st) == 0 && st.st_size % kBareRecord == 0;
  if (direct) {
    writeLineOrAbort(kConsoleOut, " File is apparently unix direct access format");
  } else {
    writeLineOrAbort(kConsoleOut, " File is apparently sequential access format");
  }
  writeLineOrAbort(kConsoleOut, " conversion to DOS direct access attempted");

  int32_t oldUnit = 0;
  FREEUN(oldUnit);
  ios = units().open(oldUnit, {crpName, FileStatus::Old, FileAction::Read,
                               direct ? FileAccess::Direct : FileAccess::Sequential, direct ? kBareRecord : 0});
  if (ios != 0) return;
  int32_t newUnit = oldUnit + 1;
  FREEUN(newUnit);
  if (const int created = units().open(newUnit, {expName, FileStatus::New, FileAction::ReadWrite,
                                                 FileAccess::Direct, kRecordBytes});
      created != 0)
    IOFAIL(created, newUnit);

  std::string record;
  for (int32_t n = 1; readOldRecord(oldUnit, direct, n, record) == 0; ++n) {
    const int written = units().writeRecord(newUnit, n, fmt::write("(A80,2A1)", {record, "\r", "\n"}));
    if (written != 0) IOFAIL(written, newUnit);
  }
  units().close(oldUnit);
  if (const int closed = units().close(newUnit); closed != 0) IOFAIL(closed, newUnit);
  writeLineOrAbort(kConsoleOut, " Conversion complete");
}

}  // namespace varn
