// Drives GRFOPT, PRFPLT and PLTCLS from standard input on a made-up profile chosen by arguments:
//   prfplt_harness [points=N] [optionBits=N] [reflectionRows=N] [highResolution=N]
//                  [second=none|curve|difference|errors] [descending]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "plot/graphics_options.h"
#include "plot/plot_windows.h"
#include "plot/profile_plot.h"
#include "plot/screen/giza_screen.h"
#include "plot/screen_device.h"
#include "util/program_stop.h"

namespace {

// These defaults apply to any key that is not given: 400 points, option bits 4, no reflection
// rows, no second curve and an ascending x.
struct Options {
  int32_t points = 400;
  int32_t optionBits = 4;
  int32_t reflectionRows = 0;
  int32_t highResolution = 0;
  std::string second = "none";
  bool descending = false;
};

// Each argument is split at its first '='. A key without '=' gets an empty value, and atoi turns
// an empty or non-numeric value into 0. "descending" is set by its key alone, whatever value
// follows.
Options readArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::size_t eq = arg.find('=');
    const std::string key = arg.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
    if (key == "points")
      o.points = std::atoi(value.c_str());
    else if (key == "optionBits")
      o.optionBits = std::atoi(value.c_str());
    else if (key == "reflectionRows")
      o.reflectionRows = std::atoi(value.c_str());
    else if (key == "highResolution")
      o.highResolution = std::atoi(value.c_str());
    else if (key == "second")
      o.second = value;
    else if (key == "descending")
      o.descending = true;
    else {
      // An old or mistyped key would otherwise plot the defaults without a word.
      std::fprintf(stderr, "prfplt_harness: unknown argument %s\n", arg.c_str());
      std::exit(2);
    }
  }
  return o;
}

// Three peaks on a sloping base; the calculated curve is slightly narrower. Every fourth peak
// centre carries a reflection of each phase asked for; the first ten points are excluded.
struct Profile {
  std::vector<float> x, y, x2, y2;
  std::vector<int32_t> codes;
  int32_t secondCount = 0;
};

// The profile is a base of 20 + 0.5x plus three Lorentzians, each 400 high at x = 25, 50 and 75.
// At x = 50 with width 1.5 the sum is 20 + 25 + 400 + 2 * 400 / (1 + 16.67^2) ≈ 447.9.
float peaks(float x, float width) {
  float sum = 20.0f + 0.5f * x;
  for (const float centre : {25.0f, 50.0f, 75.0f}) {
    const float d = (x - centre) / width;
    sum += 400.0f / (1.0f + d * d);
  }
  return sum;
}

Profile makeProfile(const Options& o) {
  Profile p;
  const auto n = static_cast<std::size_t>(o.points);
  p.x.resize(n);
  p.y.resize(n);
  p.codes.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    // The positions run evenly from 0 to 100. With 400 points the step is 100 / 399 ≈ 0.2506.
    const float t = 100.0f * static_cast<float>(i) / static_cast<float>(n - 1);
    p.x[i] = o.descending ? 100.0f - t : t;
    // sin(i) adds a fixed ripple of up to ±3 counts, so every run plots the same values.
    p.y[i] = peaks(p.x[i], 1.5f) + 3.0f * std::sin(static_cast<float>(i));
    if (i < 10) p.codes[i] |= varn::kExcludedPoint;
  }
  // Phase p uses bit 4 << (p-1), so phase 1 is bit 4 and phase 9 is bit 1024. The same mask
  // selects which phases get marks. Marks start at point 7p and step n/12; with 400 points phase 1
  // lands on 7, 40, 73, ...
  for (int32_t phase = 1; phase <= 9; ++phase) {
    const int32_t bit = 4 << (phase - 1);
    if ((o.reflectionRows & bit) == 0) continue;
    for (std::size_t i = static_cast<std::size_t>(phase) * 7; i < n; i += n / 12) p.codes[i] |= bit;
  }
  // "curve" and "difference" pass the same narrower curve, telling the two apart only by the sign
  // of secondCount. "errors" puts 0.3 in every x2 and sqrt(y) in y2.
  if (o.second == "curve" || o.second == "difference") {
    p.x2 = p.x;
    for (const float x : p.x) p.y2.push_back(peaks(x, 1.3f));
    p.secondCount = o.second == "difference" ? -o.points : o.points;
  } else if (o.second == "errors") {
    p.x2.assign(n, 0.3f);
    for (const float y : p.y) p.y2.push_back(std::sqrt(y));
    p.secondCount = o.points;
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = readArguments(argc, argv);
  // The screen device is installed before runProgram, so that every plot call inside it has a
  // screen to draw on.
  varn::screenDevice().install(varn::makeGizaScreen("PRFPLT"));
  return varn::runProgram([&] {
    const Profile p = makeProfile(o);
    // The axis limits come from the end points, ordered so that xmin is 0 and xmax is 100 whether
    // the positions ascend or descend.
    const float xmin = o.descending ? p.x.back() : p.x.front();
    const float xmax = o.descending ? p.x.front() : p.x.back();
    // GRFOPT runs before PRFPLT, reading its answers from standard input, and PLTCLS closes the
    // plot only after PRFPLT is done.
    varn::GRFOPT("TEST");
    varn::PRFPLT(
        {.count = o.points, .x = p.x, .y = p.y, .secondCount = p.secondCount, .x2 = p.x2, .y2 = p.y2, .codes = p.codes},
        {.xmin = xmin,
         .xmax = xmax,
         .optionBits = o.optionBits,
         .titles = {"Profile harness", "made-up peaks", "third caption"},
         .xLabel = "Position",
         .yLabel = "Counts",
         .reflectionRows = o.reflectionRows,
         .highResolution = o.highResolution != 0});
    varn::PLTCLS();
  });
}
