// Closing a raw data file.
#include "raw_data_file.h"

#include "util/units.h"

namespace varn::morvite {

void closeRawFile(RawDataFile& file) {
  if (file.unit != 0) units().close(file.unit);
  file = RawDataFile{};
}

}  // namespace varn::morvite
