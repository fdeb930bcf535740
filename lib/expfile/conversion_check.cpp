// Everything the conversion steps read, checked before the file is changed at all.
#include <cstdio>

#include "expfile/atom_data.h"
#include "expfile/exp_record.h"
#include "expfile/expget.h"
#include "expfile/expupd_support.h"
#include "expfile/hst_keys.h"
#include "util/field_format.h"

namespace varn {

namespace {

constexpr int32_t kMaxBackgroundTerms = 8;

// Returns "" when there is no atom-type count or it is 0 or less. Otherwise the atom data file
// only has to open for reading; it is closed again at once.
std::string atomDataProblem(int32_t unit) {
  std::string value;
  if (!recordValue(unit, kAtomTypeCountKey, value)) return "";
  int32_t atomTypeCount = 0;
  if (fmt::read("(I5)", value, {&atomTypeCount}) != 0) return "The number of atom types does not read: " + value;
  if (atomTypeCount <= 0) return "";
  const std::string path = atomDataFile();
  if (path.empty()) return "Environment variable VARN is undefined (atom data are needed)";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "The atom data file " + path + " cannot be read";
  std::fclose(file);
  return "";
}

std::string histogramProblem(int32_t unit) {
  std::string value;
  // A missing count record is no problem. A count that reads must lie from 0 to kMaxHistograms.
  if (!recordValue(unit, kHistogramCountKey, value)) return "";
  int32_t histogramCount = 0;
  if (fmt::read("(I5)", value, {&histogramCount}) != 0) return "The number of histograms does not read: " + value;
  if (histogramCount < 0 || histogramCount > kMaxHistograms)
    return "The number of histograms is out of range: " + std::to_string(histogramCount);
  return "";
}

std::string phaseProblem(int32_t unit) {
  std::string value;
  if (!recordValue(unit, kPhaseFlagsKey, value)) return "";
  // Only checks that nine I5 flags read; their values are not tested.
  int32_t f[kMaxPhases];
  if (fmt::read("(9I5)", value, {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]}) != 0)
    return "The phase flags do not read: " + value;
  return "";
}

std::string backgroundProblem(int32_t unit, const ConversionTables& tables) {
  if (!tables.hasHistograms) return "";
  for (int32_t h = 1; h <= tables.histogramCount; ++h) {
    // Only powder histograms that have a BAKGD1 record are checked. BAKGD2 is checked only when it
    // exists, and the numbers read are discarded.
    if (!tables.powder(h)) continue;
    std::string value;
    if (!recordValue(unit, HSTKEY(h) + "BAKGD1", value)) continue;
    float c[3];
    int32_t n = 0, flagNumber = 0;
    std::string flag1(1, ' '), flag2(1, ' ');
    if (fmt::read("(3E15.6,I3,2X,A1,4X,I1,4X,A)", value, {&c[0], &c[1], &c[2], &n, &flag1, &flagNumber, &flag2}) != 0)
      return "The background of histogram " + std::to_string(h) + " does not read: " + value;
    if (n > kMaxBackgroundTerms) return "Histogram " + std::to_string(h) + " has more than 8 background terms";
    if (recordValue(unit, HSTKEY(h) + "BAKGD2", value) && fmt::read("(3E15.4)", value, {&c[0], &c[1], &c[2]}) != 0)
      return "The background of histogram " + std::to_string(h) + " does not read: " + value;
  }
  return "";
}

}  // namespace

// The checks run in order and the first message wins; "" means all passed. Atom data are checked
// only for version 0 and backgrounds for versions 0 and 1. readConversionTables is not called once
// a problem is found.
std::string conversionProblem(int32_t unit, int32_t version) {
  std::string problem = histogramProblem(unit);
  if (problem.empty()) problem = phaseProblem(unit);
  if (problem.empty() && version == 0) problem = atomDataProblem(unit);
  if (problem.empty() && version <= 1) problem = backgroundProblem(unit, readConversionTables(unit));
  return problem;
}

}  // namespace varn
