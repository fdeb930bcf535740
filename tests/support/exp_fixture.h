// Experiment files for tests and example data, built from a short description, sound or broken on purpose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varn::test {

// How the records are laid out on disk.
enum class ExpLayout {
  Direct,      // 82-byte records ending in CR LF: a sound experiment file
  UnixDirect,  // 80-byte records without line ends
  TextLines,   // text lines ending in LF, trailing blanks removed
};

// The date the fixture's version records carry.
inline constexpr std::string_view kFixtureDate = "Mon Jan  1 00:00:00 2024";

// The bytes of a file of records, each given as its 80-character text (key in columns 1-12).
std::string expFileBytes(const std::vector<std::string>& records, ExpLayout layout = ExpLayout::Direct);

// An experiment file: a version record, a title record, the records added, and the end record,
// in that order on disk. Each part can be changed or left out to make a broken file.
class ExpFixture {
 public:
  ExpFixture();

  ExpFixture& version(int version);                // "(I5,5X,A)": the version and kFixtureDate
  ExpFixture& versionText(std::string_view text);  // any value, e.g. "  abc"
  ExpFixture& noVersion();
  ExpFixture& title(std::string_view title);
  ExpFixture& noTitle();
  ExpFixture& endValue(std::string_view value);
  ExpFixture& noEndRecord();

  // A record whose text is keyed followed by value: a key of n characters puts the value at
  // column n + 1, as the programs read it (" EXPR  NHST" and "    3" give NHST in columns 12-16).
  ExpFixture& record(std::string_view keyed, std::string_view value = "");

  // Records given one per line as their text: key in columns 1-12, value from column 13.
  // Empty lines are skipped.
  ExpFixture& records(std::string_view description);

  // " EXPR  NHST" and the " EXPR  HTYPn" records of these 4-character histogram types.
  ExpFixture& histograms(const std::vector<std::string>& types);

  // " EXPR NPHAS " with up to nine phase flags (9I5).
  ExpFixture& phases(const std::vector<int>& flags);

  // The 80-character texts of all records in file order.
  std::vector<std::string> recordTexts() const;

  std::string bytes(ExpLayout layout = ExpLayout::Direct) const;
  void write(const std::string& path, ExpLayout layout = ExpLayout::Direct) const;

 private:
  std::optional<std::string> version_;
  std::optional<std::string> title_;
  std::optional<std::string> end_;
  std::vector<std::string> body_;
};

// A record's 80-character text from its key (cut or padded to 12) and value.
std::string recordText(std::string_view key, std::string_view value);

}  // namespace varn::test
