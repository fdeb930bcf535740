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

// The old record without its CR LF.
constexpr int32_t kBareRecord = 80;

// Reads one record of the old file: 80-byte records, or text lines cut or padded to 80.
int readOldRecord(int32_t unit, bool direct, int32_t recordNumber, std::string& record) {
  // Only direct reads use recordNumber. Any non-zero status, end of file included, ends the
  // copying loop.
  const int ioStatus = direct ? units().readRecord(unit, recordNumber, record) : units().readLine(unit, record);
  if (ioStatus == 0) record = fixedText(record, kBareRecord);
  return ioStatus;
}

}  // namespace

void EXPFMT(std::string_view nameField, int32_t nameLength, int32_t& ioStatus) {
  const std::string name(nameField.substr(0, static_cast<std::size_t>(nameLength)));
  const std::string expName = experimentFileName(name);
  const std::string crpName = reformatSourceName(name);
  // The rename comes first so the .EXP name is free for the new file. On failure nothing has
  // changed and the status is returned.
  ioStatus = RENAMF(expName, crpName);
  if (ioStatus != 0) return;
  writeLineOrAbort(kConsoleOut, "");
  writeLineOrAbort(kConsoleOut, " File " + expName + " Renamed to " + crpName);
  writeLineOrAbort(kConsoleOut, "");

  struct stat info {};
  // The layout is judged by size alone: a multiple of 80 bytes counts as direct, e.g. 1600 bytes
  // as 20 records. A failing stat counts as sequential.
  const bool direct = ::stat(crpName.c_str(), &info) == 0 && info.st_size % kBareRecord == 0;
  if (direct) {
    writeLineOrAbort(kConsoleOut, " File is apparently unix direct access format");
  } else {
    writeLineOrAbort(kConsoleOut, " File is apparently sequential access format");
  }
  writeLineOrAbort(kConsoleOut, " conversion to DOS direct access attempted");

  int32_t oldUnit = 0;
  FREEUN(oldUnit);
  ioStatus = units().open(oldUnit, {crpName, FileStatus::Old, FileAction::Read,
                                    direct ? FileAccess::Direct : FileAccess::Sequential, direct ? kBareRecord : 0});
  // When the old file does not open, the experiment is left only under its .CRP name.
  if (ioStatus != 0) return;
  int32_t newUnit = oldUnit + 1;
  FREEUN(newUnit);
  if (const int created =
          units().open(newUnit, {expName, FileStatus::New, FileAction::ReadWrite, FileAccess::Direct, kRecordBytes});
      created != 0)
    IOFAIL(created, newUnit);

  std::string record;
  for (int32_t recordNumber = 1; readOldRecord(oldUnit, direct, recordNumber, record) == 0; ++recordNumber) {
    // Each record becomes 80 characters plus CR LF, the 82 bytes of the new layout, keeping its
    // record number.
    const int written = units().writeRecord(newUnit, recordNumber, fmt::write("(A80,2A1)", {record, "\r", "\n"}));
    if (written != 0) IOFAIL(written, newUnit);
  }
  // A failed close of the old file is ignored, but a failed close of the new file stops the
  // program.
  units().close(oldUnit);
  if (const int closed = units().close(newUnit); closed != 0) IOFAIL(closed, newUnit);
  writeLineOrAbort(kConsoleOut, " Conversion complete");
}

}  // namespace varn
