// The three physical forms of a raw data file and their records.
#pragma once

#include <string_view>

#include "record_image.h"

namespace varn::morvite {

enum class PhysicalForm {
  CrLfRecords,  // 82-byte records: 80 characters, CR, LF
  BareRecords,  // 80-byte records without line ends
  TextLines,    // anything else
};

// By content: 82-byte records only when the size is a multiple of 82 and every record ends in
// CR LF; 80-byte records only when the size is a multiple of 80 and no CR or LF occurs.
PhysicalForm physicalForm(std::string_view bytes);

// The records of a file of that form. Text lines lose a trailing CR and are cut or padded to 80.
RecordImage recordsOf(std::string_view bytes, PhysicalForm form);

}  // namespace varn::morvite
