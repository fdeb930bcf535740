// Experiment file fixtures: record texts laid out in the on-disk forms the programs meet.
#include "support/exp_fixture.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace varn::test {

namespace {

// Cuts text to n characters or pads it with blanks to exactly n, e.g. "AB" with n 4 gives "AB  ".
std::string padded(std::string_view text, std::size_t n) {
  std::string out(text.substr(0, n));
  out.resize(n, ' ');
  return out;
}

// A number wider than the field fills it with asterisks instead, e.g. 123456 at width 5 gives
// "*****"; 6 at width 5 gives "    6".
std::string rightAligned(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() > width) return std::string(width, '*');
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

// The key takes columns 1-12 and the value columns 13-80, so the text is always 80 characters.
std::string recordText(std::string_view key, std::string_view value) { return padded(key, 12) + padded(value, 68); }

std::string expFileBytes(const std::vector<std::string>& records, ExpLayout layout) {
  std::string out;
  for (const std::string& record : records) {
    // Each record is forced to 80 characters first, so a shorter or longer text still makes one
    // whole record.
    const std::string text = padded(record, 80);
    switch (layout) {
      case ExpLayout::Direct: out += text + "\r\n"; break;
      case ExpLayout::UnixDirect: out += text; break;
      // On an all-blank record find_last_not_of returns npos, and npos + 1 wraps to 0, which
      // leaves an empty line.
      case ExpLayout::TextLines: out += text.substr(0, text.find_last_not_of(' ') + 1) + "\n"; break;
    }
  }
  return out;
}

// By default the fixture is a sound file with version 6, a title and an end record; a test
// replaces or removes parts to break it.
ExpFixture::ExpFixture() {
  version(6);
  title("Fixture experiment");
  endValue("  Last EXP file record");
}

ExpFixture& ExpFixture::version(int version) {
  // Version 6 gives "    6", five blanks, then kFixtureDate, which is the "(I5,5X,A)" form.
  return versionText(rightAligned(version, 5) + "     " + std::string(kFixtureDate));
}

ExpFixture& ExpFixture::versionText(std::string_view text) {
  version_ = recordText("     VERSION", text);
  return *this;
}

ExpFixture& ExpFixture::noVersion() {
  version_.reset();
  return *this;
}

ExpFixture& ExpFixture::title(std::string_view title) {
  title_ = recordText("      DESCR ", "  " + std::string(title));
  return *this;
}

ExpFixture& ExpFixture::noTitle() {
  title_.reset();
  return *this;
}

ExpFixture& ExpFixture::endValue(std::string_view value) {
  end_ = recordText("ZZZZZZZZZZZZ", value);
  return *this;
}

ExpFixture& ExpFixture::noEndRecord() {
  end_.reset();
  return *this;
}

ExpFixture& ExpFixture::record(std::string_view keyed, std::string_view value) {
  // The key is not padded: keyed and value are joined and then cut or padded to 80, so the value's
  // column follows from the key's length.
  body_.push_back(padded(std::string(keyed) + std::string(value), 80));
  return *this;
}

ExpFixture& ExpFixture::records(std::string_view description) {
  // Splits on LF; a last line without LF is still added, and empty lines such as those between
  // "\n\n" are skipped.
  while (!description.empty()) {
    const std::size_t end = description.find('\n');
    const std::string_view line = description.substr(0, end);
    if (!line.empty()) record(line);
    if (end == std::string_view::npos) break;
    description.remove_prefix(end + 1);
  }
  return *this;
}

ExpFixture& ExpFixture::histograms(const std::vector<std::string>& types) {
  record(" EXPR  NHST", rightAligned(static_cast<int>(types.size()), 5));
  // The r == 1 test makes at least one HTYP1 record even with no types; with 12 types per record,
  // 13 types give HTYP1 with 12 and HTYP2 with 1.
  for (std::size_t first = 0, r = 1; first < types.size() || r == 1; first += 12, ++r) {
    std::string value = "  ";
    for (std::size_t k = first; k < types.size() && k < first + 12; ++k) value += padded(types[k], 4) + " ";
    record(" EXPR  HTYP" + std::to_string(r), value);
  }
  return *this;
}

ExpFixture& ExpFixture::phases(const std::vector<int>& flags) {
  std::string value;
  // Always nine 5-column fields: missing flags are written as 0 and flags past the ninth are
  // dropped.
  for (std::size_t p = 0; p < 9; ++p) value += rightAligned(p < flags.size() ? flags[p] : 0, 5);
  return record(" EXPR NPHAS ", value);
}

// A removed part is simply absent, so the remaining records keep their order.
std::vector<std::string> ExpFixture::recordTexts() const {
  std::vector<std::string> texts;
  if (version_) texts.push_back(*version_);
  if (title_) texts.push_back(*title_);
  texts.insert(texts.end(), body_.begin(), body_.end());
  if (end_) texts.push_back(*end_);
  return texts;
}

std::string ExpFixture::bytes(ExpLayout layout) const { return expFileBytes(recordTexts(), layout); }

void ExpFixture::write(const std::string& path, ExpLayout layout) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string data = bytes(layout);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  // Checked after the write, so both a file that cannot be opened and a failed write throw.
  if (!out) throw std::runtime_error("cannot write fixture " + path);
}

}  // namespace varn::test
