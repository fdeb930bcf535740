// The window dump reader: a header of 25 big-endian words, the colour table, then the pixels.
#include "support/xwd_image.h"

#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/external_tools.h"

namespace varn::test {

namespace {

// Indices of the 32-bit header words. Times 4 they are byte offsets.
enum HeaderWord {
  kHeaderSize = 0,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColourCount = 19,
  kHeaderWords = 25,
};

// ZPixmap with 32 bits per pixel is the only layout read.
constexpr uint32_t kZPixmap = 2;
constexpr auto kDrawingWait = std::chrono::seconds(10);
constexpr auto kDrawingPoll = std::chrono::milliseconds(100);
// Each colour table entry takes 12 bytes, and the table is skipped.
constexpr std::size_t kColourEntrySize = 12;

// Most significant byte first. The caller must make sure that at + 4 does not pass the end.
uint32_t bigEndianWord(const std::string& bytes, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Scales the masked bits to 0..255. With mask 0xff0000, a value of 0x80 in that byte gives 128 *
// 255 / 255 = 128. With a 5-bit mask, 31 gives 255.
int channel(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const uint32_t shifted = (value & mask) >> std::countr_zero(mask);
  const uint32_t top = mask >> std::countr_zero(mask);
  return static_cast<int>(shifted * 255 / top);
}

}  // namespace

XwdImage XwdImage::read(const std::string& bytes) {
  XwdImage image;
  // Anything shorter than the 100-byte header gives the empty image.
  if (bytes.size() < kHeaderWords * 4) return image;
  auto word = [&](int index) { return bigEndianWord(bytes, static_cast<std::size_t>(index) * 4); };
  if (word(kPixmapFormat) != kZPixmap || word(kBitsPerPixel) != 32) return image;
  // The pixels start after the header, whose length is header word 0, and after the colour table.
  const std::size_t start = word(kHeaderSize) + word(kColourCount) * kColourEntrySize;
  const uint32_t width = word(kWidth), height = word(kHeight), perLine = word(kBytesPerLine);
  // The whole pixel area must be present. Rows are perLine bytes apart, which may include padding
  // past width * 4.
  if (bytes.size() < start + static_cast<std::size_t>(perLine) * height) return image;
  // Byte order 0 stores pixels least significant byte first, so the big-endian read is swapped.
  const bool littleEndian = word(kByteOrder) == 0;
  image.width_ = static_cast<int>(width);
  image.height_ = static_cast<int>(height);
  image.pixels_.reserve(static_cast<std::size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const std::size_t at = start + static_cast<std::size_t>(y) * perLine + x * 4u;
      uint32_t v = bigEndianWord(bytes, at);
      if (littleEndian) v = __builtin_bswap32(v);
      image.pixels_.push_back(
          Rgb{channel(v, word(kRedMask)), channel(v, word(kGreenMask)), channel(v, word(kBlueMask))});
    }
  }
  return image;
}

XwdImage XwdImage::capture(const std::string& title, const std::string& dir) {
  const std::string file = (std::filesystem::path(dir) / "shot.xwd").string();
  // When xwd fails, for example because no window has that title, the result is the empty image.
  if (runTool({"xwd", "-silent", "-name", title, "-out", file}, dir).status != 0) return XwdImage();
  std::ifstream in(file, std::ios::binary);
  return read(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

XwdImage XwdImage::captureWhen(const std::string& title, const std::string& dir,
                               const std::function<bool(const XwdImage&)>& ready) {
  const auto deadline = std::chrono::steady_clock::now() + kDrawingWait;
  XwdImage image = capture(title, dir);
  // Captures at least once, then retries every 100 ms until ready or past the 10 s deadline. The
  // last dump comes back even when it is not ready.
  while (!ready(image) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kDrawingPoll);
    image = capture(title, dir);
  }
  return image;
}

Rgb XwdImage::pixel(int x, int y) const {
  // Outside the image, and everywhere in an empty one, every channel is -1.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgb{-1, -1, -1};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

}  // namespace varn::test
