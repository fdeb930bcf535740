// The damage sweeps and the checks every run of them must pass.
#include "damage/damage_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "support/child_process.h"
#include "support/program_session.h"
#include "support/temp_dir.h"

namespace varn::test {
namespace {

// Time limit in seconds given to ProgramSession::finish for every run; the check on status below
// reports a run that ends at 128 or above as a signal or hang.
constexpr int kRunSeconds = 60;
// A fixed seed makes sweepBinaryFile damage the same places with the same values on every test
// run, so a failure label's byte positions can be reproduced.
constexpr unsigned kDamageSeed = 18;
// Each byte-wise sweep makes 24 damaged copies, each with 6 draws; places may repeat and a drawn
// value may equal the old byte, so fewer than 6 bytes may differ.
constexpr int kChangedFiles = 24;
constexpr int kChangedBytesPerFile = 6;

std::string upper(std::string text) {
  // The lambda takes unsigned char so std::toupper stays defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// A run that reached its normal end: the success stop, or for goniocalc and dbwsconv (which end
// without a stop text) no failure report.
bool endedNormally(const SweepRun& run, const ProgramResult& result) {
  // Any standard-error text or the Fortran runtime's error text in the output counts as a failure
  // report.
  const bool reportsFailure = !result.err.empty() || result.out.find("FORTRAN error number") != std::string::npos;
  if (run.program == "goniocalc") return !reportsFailure;
  if (run.program == "dbwsconv") return !reportsFailure && result.out.find(" *** ") == std::string::npos;
  // brendix stops with its own text; every other program must print, for example for keldran,
  // "STOP KELDRAN terminated successfully statement executed".
  if (run.program == "brendix") {
    return result.err.find("STOP BRENDIX completed statement executed") != std::string::npos;
  }
  return result.err.find("STOP " + upper(run.program) + " terminated successfully statement executed") !=
         std::string::npos;
}

// Only the last 600 bytes of each stream go into failure messages.
std::string tail(const std::string& text) { return text.size() > 600 ? text.substr(text.size() - 600) : text; }

// The answers as lines, each without its line end.
std::vector<std::string> linesOf(const std::string& answers) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // A final line end adds no empty last line, a last line without one is still kept, and "A\n\nB"
  // gives "A", "", "B".
  while (at < answers.size()) {
    const std::size_t end = answers.find('\n', at);
    lines.push_back(answers.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

// Numbers beyond every range, not-a-number, a line longer than the dialogue's, control bytes,
// and the keep-the-value and empty-field answers where a text is expected.
const std::vector<std::string> kExtremeAnswers = {
    "99999999999", "-1E39 1E39 -1E39", "NaN Inf -Inf", std::string(300, '9'), "\x01\x02\x7f\xff", "/ , , ,",
};

// Record values a damaged file may hold: nothing, asterisks, numbers beyond every range,
// not-a-number and control bytes.
const std::vector<std::string> kExtremeValues = {
    "", std::string(68, '*'), "   -2147483649 99999999999 1E39 -1E39 -1E39", "  NaN  Inf -Inf  NaN", "\x01\x02\x7f\xff",
};

}  // namespace

void expectSoundRun(const SweepRun& run, const std::string& label) {
  TempDir dir;
  // Every run starts in a fresh folder holding only the run's files.
  for (const auto& [name, bytes] : run.files) dir.write(name, bytes);
  // An extreme answer may name a file anywhere ("/"): the run may change nothing outside its folder.
  ProgramSession session(run.program, run.args, dir.path().string(), true);
  session.send(run.answers);
  const ProgramResult result = session.finish(kRunSeconds);
  const std::string shown = label + "\n--- output (end):\n" + tail(result.out) + "\n--- error:\n" + tail(result.err);
  // An unconfined run could write outside its folder, so this case stops rather than go on.
  ASSERT_NE(result.status, kNotConfined) << "the run could not be confined: " << shown;
  EXPECT_LT(result.status, 128) << "signal or hang: " << shown;
  EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << shown;
  EXPECT_EQ(result.err.find("runtime error:"), std::string::npos) << shown;
  // Checks both ways: a normal end must give status 0, and a failure report must give a non-zero
  // status.
  EXPECT_EQ(result.status == 0, endedNormally(run, result)) << "status " << result.status << ": " << shown;
  for (const auto& [name, bytes] : run.files) {
    // Files the program is meant to write are skipped; every other input must come back byte for
    // byte.
    if (run.written.contains(name)) continue;
    EXPECT_TRUE(dir.read(name) == bytes) << name << " changed: " << label;
  }
}

SweepRun withFile(SweepRun run, const std::string& name, std::string bytes) {
  run.files[name] = std::move(bytes);
  return run;
}

void sweepEndOfInput(const SweepRun& run) {
  // Stops before the full length, so the whole answers are not rerun here; cut 0 gives the program
  // no input at all.
  for (std::size_t cut = 0; cut < run.answers.size(); ++cut) {
    SweepRun cutRun = run;
    cutRun.answers.resize(cut);
    expectSoundRun(cutRun, run.program + " answers cut after byte " + std::to_string(cut));
  }
}

void sweepExtremeAnswers(const SweepRun& run) {
  const std::vector<std::string> lines = linesOf(run.answers);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const std::string& extreme : kExtremeAnswers) {
      SweepRun changed = run;
      changed.answers.clear();
      // Every line gains "\n", so answers that lacked a final line end get one in each changed
      // run.
      for (std::size_t j = 0; j < lines.size(); ++j) changed.answers += (j == i ? extreme : lines[j]) + "\n";
      expectSoundRun(changed,
                     run.program + " answer line " + std::to_string(i + 1) + " replaced by \"" + extreme + "\"");
    }
  }
}

void sweepRecordFile(const SweepRun& run, const std::string& name) {
  const std::string& bytes = run.files.at(name);
  // Whole 82-byte records only: 830 bytes give 10 records and the last 10 bytes are never damaged
  // directly.
  const std::size_t records = bytes.size() / 82;
  for (std::size_t r = 0; r < records; ++r) {
    const std::string where = name + " record " + std::to_string(r + 1);
    expectSoundRun(withFile(run, name, bytes.substr(0, r * 82)), name + " cut before record " + std::to_string(r + 1));
    // 41 bytes is half a record.
    expectSoundRun(withFile(run, name, bytes.substr(0, r * 82 + 41)), where + " cut in the middle");
    std::string deleted = bytes;
    // Overwrites the 12-byte key with tildes so the record matches no key.
    deleted.replace(r * 82, 12, std::string(12, '~'));
    expectSoundRun(withFile(run, name, deleted), where + " deleted");
    for (const std::string& value : kExtremeValues) {
      std::string changed = bytes;
      std::string text = value;
      // Pads with spaces or truncates to 68 bytes, so the 12-byte key stays and the last two bytes
      // of the record keep their place.
      text.resize(68, ' ');
      changed.replace(r * 82 + 12, 68, text);
      expectSoundRun(withFile(run, name, changed), where + " value \"" + value + "\"");
    }
  }
}

void sweepBinaryFile(const SweepRun& run, const std::string& name, const std::vector<std::size_t>& cuts) {
  const std::string& bytes = run.files.at(name);
  for (const std::size_t cut : cuts) {
    // Each listed cut keeps that many leading bytes.
    expectSoundRun(withFile(run, name, bytes.substr(0, cut)), name + " cut to " + std::to_string(cut) + " bytes");
  }
  std::mt19937 random(kDamageSeed);
  std::uniform_int_distribution<std::size_t> place(0, bytes.size() - 1);
  std::uniform_int_distribution<int> value(0, 255);
  for (int k = 0; k < kChangedFiles; ++k) {
    std::string changed = bytes;
    std::string what;
    for (int b = 0; b < kChangedBytesPerFile; ++b) {
      const std::size_t at = place(random);
      changed[at] = static_cast<char>(value(random));
      what += " " + std::to_string(at);
    }
    expectSoundRun(withFile(run, name, changed), name + " bytes changed at" + what);
  }
}

}  // namespace varn::test
