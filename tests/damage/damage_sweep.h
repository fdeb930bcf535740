// Whole-program damage sweeps: a program run on damaged files or cut and extreme answers must end
// without a sanitizer report or signal, with a non-zero status when it ended on a failure, and
// with its input files unchanged.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace varn::test {

// One whole-program run: the program, its arguments, the files it finds and its standard input.
struct SweepRun {
  std::string program;  // keldran, talvern, goniocalc, morvite, brendix, dbwsconv
  std::vector<std::string> args;
  std::map<std::string, std::string> files;
  std::string answers;
  std::set<std::string> written = {};  // files the program's job is to change: not compared
};

// Runs it in a fresh folder and checks the three properties; label names the case in failures.
void expectSoundRun(const SweepRun& run, const std::string& label);

// The run with the file's bytes replaced.
SweepRun withFile(SweepRun run, const std::string& name, std::string bytes);

// The answers cut after each byte (all but the whole), each run checked.
void sweepEndOfInput(const SweepRun& run);

// Each answer line replaced in turn by each extreme answer, each run checked.
void sweepExtremeAnswers(const SweepRun& run);

// A file of 82-byte records damaged record by record: cut at and inside each record, each record
// deleted, and each value replaced by extreme values; each run checked.
void sweepRecordFile(const SweepRun& run, const std::string& name);

// A file damaged byte-wise: cut at the given lengths and bytes changed at places drawn from a
// fixed seed; each run checked.
void sweepBinaryFile(const SweepRun& run, const std::string& name, const std::vector<std::size_t>& cuts);

}  // namespace varn::test
