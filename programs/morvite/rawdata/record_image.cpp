// Records of a raw data file in memory: appending a record of exactly 80 characters.
#include "record_image.h"

namespace varn::morvite {

void RecordImage::append(std::string_view text) {
  text = text.substr(0, kRawRecordLength);
  text_.append(text);
  text_.append(kRawRecordLength - text.size(), ' ');
}

}  // namespace varn::morvite
