// Telling the physical form of a raw data file from its bytes, and cutting it into records.
#include "physical_form.h"

namespace varn::morvite {

namespace {

// 80 characters plus CR and LF.
constexpr std::size_t kCrLfLength = kRawRecordLength + 2;

// Checks the last two bytes of each 82-byte slot; empty input has no slots and gives true.
bool allRecordsEndInCrLf(std::string_view bytes) {
  for (std::size_t end = kCrLfLength; end <= bytes.size(); end += kCrLfLength) {
    if (bytes[end - 2] != '\r' || bytes[end - 1] != '\n') return false;
  }
  return true;
}

}  // namespace

PhysicalForm physicalForm(std::string_view bytes) {
  // The CR LF test comes first; an empty file is a multiple of 82 and passes, so it is read as
  // CrLfRecords with no records.
  if (bytes.size() % kCrLfLength == 0 && allRecordsEndInCrLf(bytes)) return PhysicalForm::CrLfRecords;
  // For example, 160 bytes without CR or LF are two bare records, while 161 bytes fall through to
  // TextLines.
  if (bytes.size() % kRawRecordLength == 0 && bytes.find_first_of("\r\n") == std::string_view::npos) {
    return PhysicalForm::BareRecords;
  }
  return PhysicalForm::TextLines;
}

RecordImage recordsOf(std::string_view bytes, PhysicalForm form) {
  RecordImage image;
  switch (form) {
    case PhysicalForm::CrLfRecords:
      // Takes the 80 characters of each slot and drops its CR LF.
      for (std::size_t at = 0; at < bytes.size(); at += kCrLfLength) image.append(bytes.substr(at, kRawRecordLength));
      break;
    case PhysicalForm::BareRecords:
      for (std::size_t at = 0; at < bytes.size(); at += kRawRecordLength)
        image.append(bytes.substr(at, kRawRecordLength));
      break;
    case PhysicalForm::TextLines:
      // A last line without LF still becomes a record, while a trailing LF adds none: "A\r\nB"
      // gives "A" and "B", each padded to 80 by append.
      for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        image.append(line);
        at = next;
      }
      break;
  }
  return image;
}

}  // namespace varn::morvite
