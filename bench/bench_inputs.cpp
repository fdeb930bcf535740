// Writes the inputs of bench/run-ratios into a folder: BIG.EXP with two histograms of 90000 points
// (BIG.P01, BIG.P02) for KELDRAN, and SEQ.EXP with 1000 run files of 200 parameters for TALVERN.
#include <cstdio>
#include <exception>
#include <string>

#include "keldran/synthetic_pattern.h"
#include "run_file_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_inputs FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  try {
    varn::test::writeSyntheticExperiment(dir, "BIG", 90000);
    varn::test::writeSeries(dir, "SEQ", "Benchmark series", varn::test::steadySeries(1000, 200));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_inputs: %s\n", e.what());
    return 1;
  }
  return 0;
}
