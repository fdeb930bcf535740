// Time per profile evaluation with derivatives (PRFVAL, float) for each kind and profile type over
// 90000 points spread across the peak, beside a bare exp() over the same points as the baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "peakfit/prfval.h"

namespace {

using varn::morvite::PeakSlots;

constexpr int kPoints = 90000;

struct ProfileCase {
  const char* htype;
  int32_t itype;
  PeakSlots<float> peak;
  float halfRange;  // points cover pos +- halfRange, in the position unit
  // The profile call receives tth + 100·d at each point. When tth is positive, the label prints
  // tth divided by 100 as degrees.
  float tth;
};

// Nine cases, indexed 0 to 8 by the benchmark argument. The two type-3 'PXC ' cases differ only in
// tth, labelled 30 and 8 degrees.
const std::vector<ProfileCase>& profileCases() {
  static const std::vector<ProfileCase> cases = {
      {"PXE ", 1, {20, 1, 0.01f}, 1.0f, 0},
      {"PXE ", 2, {20, 1, 0.01f, 0.05f}, 1.0f, 0},
      {"PXC ", 1, {30, 1, 10, 25}, 0.5f, 0},
      {"PXC ", 2, {30, 1, 20, 16, 5}, 0.5f, 0},
      {"PXC ", 3, {30, 1, 0.02f, 0.015f, 9, 4}, 0.5f, 3000},
      {"PXC ", 3, {8, 1, 0.05f, 0.04f, 9, 4}, 0.5f, 800},
      {"PNT ", 1, {10, 1, 0.2f, 0.05f, 25}, 0.1f, 0},
      {"PNT ", 2, {10, 1, 0.2f, 0.03f, 0.5f, 25, 3}, 0.1f, 0},
      {"PNT ", 3, {10, 1, 0.3f, 0.05f, 25, 4}, 0.1f, 0},
  };
  return cases;
}

// The count of 90000 calls per iteration becomes a rate over the run, and the inversion turns it
// into seconds per profile evaluation.
void setPerCall(benchmark::State& state) {
  state.counters["per_call"] =
      benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BareExp(benchmark::State& state) {
  std::vector<float> x(kPoints);
  // x spans −10 up to just under 10, so exp sees arguments from −50 to 0.
  for (int i = 0; i < kPoints; ++i) x[static_cast<std::size_t>(i)] = -10.0f + 20.0f * static_cast<float>(i) / kPoints;
  for (auto _ : state) {
    float sum = 0;
    for (const float v : x) sum += std::exp(-0.5f * v * v);
    benchmark::DoNotOptimize(sum);
  }
  setPerCall(state);
}
BENCHMARK(BareExp)->Unit(benchmark::kMicrosecond);

void Profile(benchmark::State& state) {
  const ProfileCase& c = profileCases()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(c.htype) + "type " + std::to_string(c.itype) +
                 (c.tth > 0 ? " at " + std::to_string(static_cast<int>(c.tth / 100)) + " deg" : ""));
  std::vector<float> dx(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    // Offsets run from −halfRange up to just under +halfRange around the peak, for example ±0.5
    // for the 'PXC ' cases.
    dx[static_cast<std::size_t>(i)] = -c.halfRange + 2 * c.halfRange * static_cast<float>(i) / kPoints;
  }
  PeakSlots<float> deriv{};
  for (auto _ : state) {
    float sum = 0;
    for (const float d : dx) {
      // Each call gets a fresh copy of the case's slots, so every point starts from the same
      // values.
      PeakSlots<float> peak = c.peak;
      float value = 0;
      varn::morvite::PRFVAL(c.htype, c.tth + 100 * d, c.itype, peak, d, value, deriv);
      // Adds the value and the first derivative so both results stay live.
      sum += value + deriv[0];
    }
    benchmark::DoNotOptimize(sum);
  }
  setPerCall(state);
}
// One benchmark run per profile case.
BENCHMARK(Profile)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
