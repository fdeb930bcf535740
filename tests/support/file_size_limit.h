// A file-size limit on this process and the programs it starts, for tests of failed writes and closes.
#pragma once

#include <sys/resource.h>

namespace varn::test {

// Makes writes beyond `bytes` fail with EFBIG instead of a signal, for the life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace varn::test
