// Run parameter files and experiment files of a sequential series, for tests and the benchmark.
#include "run_file_fixture.h"

#include <fstream>

#include "support/exp_fixture.h"
#include "util/field_format.h"
#include "util/fixed_text.h"

namespace varn::test {

namespace {

// The first run's file has no count in its name and run n carries the count n - 1, so run 1 gives
// STEM.PVE and run 3 gives STEM_2.PVE.
std::string runFileName(const std::string& stem, int run) {
  return run == 1 ? stem + ".PVE" : stem + "_" + std::to_string(run - 1) + ".PVE";
}

}  // namespace

// Each parameter record is three blanks, the name padded to 8 characters, one blank, then the
// value and the sigma in two 16-wide G fields, so the value field starts at column 13.
std::string runFileText(int run, const std::vector<Parameter>& parameters) {
  std::string text = " Refined parameters of run " + std::to_string(run) + "\n";
  for (const Parameter& p : parameters) {
    // Names are 8-character texts in the files; A8 would right-align a shorter one.
    text += fmt::write("(3X,A,1X,2G16.6)", {std::string_view(fixedText(p.name, 8)), p.value, p.sigma});
    text += "\n";
  }
  return text;
}

void writeSeries(const std::string& dir, const std::string& stem, const std::string& title,
                 const std::vector<std::vector<Parameter>>& runs) {
  // The experiment file is written before the run files, with only the title set.
  ExpFixture().title(title).write(dir + "/" + stem + ".EXP");
  for (std::size_t i = 0; i < runs.size(); ++i) {
    int run = static_cast<int>(i) + 1;
    // Binary mode keeps the "\n" record ends unchanged; index i of runs holds run i + 1, and an
    // existing file of the same name is overwritten.
    std::ofstream(dir + "/" + runFileName(stem, run), std::ios::binary) << runFileText(run, runs[i]);
  }
}

std::vector<std::vector<Parameter>> steadySeries(int runs, int parameters) {
  std::vector<std::vector<Parameter>> series(static_cast<std::size_t>(runs));
  for (int r = 1; r <= runs; ++r) {
    for (int p = 1; p <= parameters; ++p) {
      // For run 2 and parameter 3 this gives the value 2 + 3 / 100 = 2.03 and the sigma 0.003; the
      // names PAR1, PAR2 and so on are padded only when written.
      series[static_cast<std::size_t>(r - 1)].push_back({"PAR" + std::to_string(p),
                                                         static_cast<float>(r) + static_cast<float>(p) / 100.0f,
                                                         static_cast<float>(p) / 1000.0f});
    }
  }
  return series;
}

}  // namespace varn::test
