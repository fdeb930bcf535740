// Buffered transfers of one open file: line reads from chunks, a block cache for records, write-behind.
#include "util/buffered_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "util/units.h"

namespace varn {
namespace {

// Reads come in blocks of this size (records from an aligned block, so that reading backwards
// costs no more than reading forwards); writes go out when this much is pending.
constexpr std::size_t kReadBlock = 64 * 1024;
// append flushes when the pending bytes and a new piece together exceed this; a single piece
// larger than it goes straight to the kernel.
constexpr std::size_t kWriteBuffer = 1024 * 1024;

// Callers set errno to 0 before each system call, so a failure that leaves errno unset still gives
// a nonzero status.
int errnoOr(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

BufferedFile::BufferedFile(int descriptor, bool cutAtWrite) : descriptor_(descriptor), cutAtWrite_(cutAtWrite) {}

BufferedFile::~BufferedFile() {
  if (descriptor_ >= 0) close();
}

// The lseek is skipped when the descriptor already stands at offset. After a failure kernelOffset_
// is -1, which no file offset equals, so the next transfer always seeks.
int BufferedFile::seekTo(int64_t offset) {
  if (kernelOffset_ == offset) return 0;
  errno = 0;
  if (::lseek(descriptor_, offset, SEEK_SET) < 0) {
    kernelOffset_ = -1;
    return errnoOr(EIO);
  }
  kernelOffset_ = offset;
  return 0;
}

int BufferedFile::seekToEnd() {
  errno = 0;
  const off_t end = ::lseek(descriptor_, 0, SEEK_END);
  if (end < 0) return errnoOr(EIO);
  kernelOffset_ = position_ = end;
  return 0;
}

// Reads up to `wanted` bytes from `start` into the read buffer: all of them up to the end of the file
// when `whole`, else what one read gives (a line reader takes what a pipe or terminal has so far).
int BufferedFile::fill(int64_t start, std::size_t wanted, bool whole) {
  // The buffer only grows, and a new one starts with unset bytes. That is harmless because
  // readStart_ and readFilled_ are reset right after, so only bytes read into it count.
  if (wanted > readCapacity_) {
    readCapacity_ = std::max(wanted, kReadBlock);
    readBuffer_ = std::make_unique_for_overwrite<char[]>(readCapacity_);
  }
  readStart_ = start;
  readFilled_ = 0;
  // readFilled_ is already 0 here, so a failed seek leaves an empty cache rather than old bytes
  // labelled with the new start.
  if (int ioStatus = seekTo(start); ioStatus != 0) return ioStatus;
  while (readFilled_ < wanted) {
    errno = 0;
    const ssize_t got = ::read(descriptor_, readBuffer_.get() + readFilled_, wanted - readFilled_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      kernelOffset_ = -1;
      return errnoOr(EIO);
    }
    if (got == 0) break;
    readFilled_ += static_cast<std::size_t>(got);
    kernelOffset_ += got;
    // A short read is kept as it is; readLine consumes it and calls fill again from the position
    // it reached.
    if (!whole) break;
  }
  return 0;
}

// writeStart_ moves past these bytes, so the next buffered run begins where this one ends. This
// path serves both flushes and pieces too large for the buffer.
int BufferedFile::writeOut(const char* data, std::size_t count) {
  if (int ioStatus = seekTo(writeStart_); ioStatus != 0) return ioStatus;
  writeStart_ += static_cast<int64_t>(count);
  while (count > 0) {
    errno = 0;
    const ssize_t put = ::write(descriptor_, data, count);
    if (put < 0 && errno == EINTR) continue;
    // A write that puts nothing counts as a failure; otherwise the loop could never end.
    if (put <= 0) {
      kernelOffset_ = -1;
      return errnoOr(EIO);
    }
    data += put;
    count -= static_cast<std::size_t>(put);
    kernelOffset_ += put;
  }
  return 0;
}

int BufferedFile::flush() {
  if (writeFilled_ == 0) return 0;
  const std::size_t count = writeFilled_;
  writeFilled_ = 0;  // a failed write is reported once, not again at close
  return writeOut(writeBuffer_.get(), count);
}

int BufferedFile::rewind() {
  const int ioStatus = flush();
  writing_ = false;
  position_ = 0;
  return ioStatus;
}

// Order is kept: pending bytes go out before a piece that does not fit. For example, with 1000 KiB
// pending and 100 KiB more, the 1000 KiB are flushed and the 100 KiB are buffered. The buffer is
// allocated at the first piece that is buffered.
int BufferedFile::append(const char* data, std::size_t count) {
  if (writeFilled_ + count > kWriteBuffer) {
    if (int ioStatus = flush(); ioStatus != 0) return ioStatus;
    if (count > kWriteBuffer) return writeOut(data, count);
  }
  if (!writeBuffer_) writeBuffer_ = std::make_unique_for_overwrite<char[]>(kWriteBuffer);
  std::memcpy(writeBuffer_.get() + writeFilled_, data, count);
  writeFilled_ += count;
  return 0;
}

// Pending writes are flushed first so that the read sees them in the file.
int BufferedFile::readLine(std::string& line, std::size_t keep, std::size_t limit) {
  line.clear();
  if (writing_) {
    if (int ioStatus = flush(); ioStatus != 0) return ioStatus;
    writing_ = false;
  }
  bool any = false;
  std::size_t taken = 0;  // bytes of this line read so far
  for (;;) {
    if (position_ < readStart_ || position_ >= readStart_ + static_cast<int64_t>(readFilled_)) {
      if (int ioStatus = fill(position_, kReadBlock, false); ioStatus != 0) return ioStatus;
      if (readFilled_ == 0) break;
    }
    const char* begin = readBuffer_.get() + (position_ - readStart_);
    const auto available = static_cast<std::size_t>(readStart_ + static_cast<int64_t>(readFilled_) - position_);
    any = true;
    // The line end may still come right after the last byte allowed.
    const std::size_t room = limit - taken;
    // When more bytes are held than room allows, room + 1 bytes are searched, so a '\n' just after
    // the last allowed byte still ends the line. Example: limit 80, nothing taken, 200 bytes held:
    // 81 are searched. Without a '\n' the count is 80, and EOVERFLOW leaves the position 80 bytes
    // on.
    const auto* end = static_cast<const char*>(std::memchr(begin, '\n', available <= room ? available : room + 1));
    const std::size_t count = end ? static_cast<std::size_t>(end - begin) : std::min(available, room);
    // Bytes beyond keep are still counted and passed over, just not stored.
    if (line.size() < keep) line.append(begin, std::min(count, keep - line.size()));
    taken += count;
    position_ += static_cast<int64_t>(count);
    if (end) {
      ++position_;
      return 0;
    }
    if (available > room) return EOVERFLOW;
  }
  // A last line without '\n' still returns 0; kIosEnd only when not a single byte was read.
  return any ? 0 : kIosEnd;
}

int BufferedFile::readBlock(std::string& bytes) {
  bytes.clear();
  if (writing_) {
    if (int ioStatus = flush(); ioStatus != 0) return ioStatus;
    writing_ = false;
  }
  if (position_ < readStart_ || position_ >= readStart_ + static_cast<int64_t>(readFilled_)) {
    if (int ioStatus = fill(position_, kReadBlock, false); ioStatus != 0) return ioStatus;
    if (readFilled_ == 0) return kIosEnd;
  }
  const auto available = static_cast<std::size_t>(readStart_ + static_cast<int64_t>(readFilled_) - position_);
  bytes.assign(readBuffer_.get() + (position_ - readStart_), available);
  position_ += static_cast<int64_t>(available);
  return 0;
}

int BufferedFile::write(std::string_view text, bool lineEnd) {
  if (!writing_) {
    // Only the first write after a read or an open cuts the file and starts the write run at the
    // position. Dropping the read cache keeps bytes read before this write from being served as
    // the file's contents.
    if (cutAtWrite_ && ::ftruncate(descriptor_, position_) != 0) return errnoOr(EIO);
    writing_ = true;
    writeStart_ = position_;
    readFilled_ = 0;
  }
  const std::size_t count = text.size() + (lineEnd ? 1 : 0);
  position_ += static_cast<int64_t>(count);
  if (writeBuffer_ && writeFilled_ + count <= kWriteBuffer) {
    // The usual case: the line goes into the buffer in one piece.
    char* at = writeBuffer_.get() + writeFilled_;
    std::memcpy(at, text.data(), text.size());
    if (lineEnd) at[text.size()] = '\n';
    writeFilled_ += count;
    return 0;
  }
  // The slow path runs when the buffer does not exist yet or would overflow; the line end is
  // appended on its own.
  int ioStatus = append(text.data(), text.size());
  if (ioStatus == 0 && lineEnd) ioStatus = append("\n", 1);
  return ioStatus;
}

int BufferedFile::readAt(int64_t offset, std::size_t length, std::string& bytes) {
  if (int ioStatus = flush(); ioStatus != 0) return ioStatus;
  const auto end = offset + static_cast<int64_t>(length);
  if (offset < readStart_ || end > readStart_ + static_cast<int64_t>(readFilled_)) {
    // The fill starts at a block boundary and reads until full or end of file. Example: offset
    // 70000, length 100: block 65536, wanted max(65536, 4564) = 65536.
    const int64_t block = offset - offset % static_cast<int64_t>(kReadBlock);
    if (int ioStatus = fill(block, std::max(kReadBlock, static_cast<std::size_t>(end - block)), true); ioStatus != 0)
      return ioStatus;
  }
  // held is the count of cached bytes from offset on, clamped to [0, length]. Example: a file
  // ending at 65600, offset 65580, length 40: held is 20, 20 blanks are added and kIosEnd is
  // returned.
  const int64_t held =
      std::clamp<int64_t>(readStart_ + static_cast<int64_t>(readFilled_) - offset, 0, static_cast<int64_t>(length));
  bytes.assign(readBuffer_.get() + std::min<int64_t>(offset - readStart_, static_cast<int64_t>(readFilled_)),
               static_cast<std::size_t>(held));
  if (held < static_cast<int64_t>(length)) {
    bytes.resize(length, ' ');
    return kIosEnd;
  }
  return 0;
}

int BufferedFile::writeAt(int64_t offset, std::string_view bytes, std::size_t length) {
  bytes = bytes.substr(0, length);
  // The read cache stays true to the file.
  const int64_t from = std::max(offset, readStart_);
  const int64_t to = std::min(offset + static_cast<int64_t>(length), readStart_ + static_cast<int64_t>(readFilled_));
  for (int64_t at = from; at < to; ++at) {
    const auto i = static_cast<std::size_t>(at - offset);
    readBuffer_[static_cast<std::size_t>(at - readStart_)] = i < bytes.size() ? bytes[i] : ' ';
  }
  // A record that does not continue the pending run flushes it first. The buffer thus always holds
  // one contiguous run from writeStart_, and adjacent records go out in one write.
  if (writeFilled_ > 0 && offset != writeStart_ + static_cast<int64_t>(writeFilled_)) {
    if (int ioStatus = flush(); ioStatus != 0) return ioStatus;
  }
  if (writeFilled_ == 0) writeStart_ = offset;
  int ioStatus = append(bytes.data(), bytes.size());
  static const std::string blanks(256, ' ');
  for (std::size_t padded = bytes.size(); ioStatus == 0 && padded < length;) {
    const std::size_t count = std::min(blanks.size(), length - padded);
    ioStatus = append(blanks.data(), count);
    padded += count;
  }
  return ioStatus;
}

int BufferedFile::close() {
  int ioStatus = flush();
  errno = 0;
  // A flush failure is reported ahead of a close failure. descriptor_ becomes -1 either way, so
  // the destructor does not close again.
  if (::close(descriptor_) != 0 && ioStatus == 0) ioStatus = errnoOr(EIO);
  descriptor_ = -1;
  return ioStatus;
}

int64_t BufferedFile::size() const {
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) return -1;
  // Pending writes may reach beyond the size on disk. Example: 1000 bytes on disk and 200 pending
  // from offset 1000 give 1200.
  const int64_t pendingEnd = writeFilled_ > 0 ? writeStart_ + static_cast<int64_t>(writeFilled_) : 0;
  return std::max<int64_t>(info.st_size, pendingEnd);
}

}  // namespace varn
