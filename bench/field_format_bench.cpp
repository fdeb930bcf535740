// The field formatter beside snprintf, one field at a time, for the fields the programs write most:
// I5, F10.3, E15.6 and G14.6 (from a 32-bit real), over values of many sizes and signs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "util/field_format.h"

namespace {

// Values per set. The lines reserve 16 characters per value, more than the widest field here,
// which is 15.
constexpr std::size_t kValues = 4096;

const std::vector<float>& reals() {
  static const std::vector<float> values = [] {
    std::vector<float> made;
    uint32_t state = 7;
    for (std::size_t i = 0; i < kValues; ++i) {
      // A fixed-seed linear congruential step, so every run formats the same 4096 values.
      state = state * 1664525u + 1013904223u;
      const float mantissa = static_cast<float>(state >> 8) / 16777216.0f;  // [0, 1)
      const int exponent = static_cast<int>(i % 9) - 3;                     // 1e-3 .. 1e5
      float value = mantissa;
      for (int e = 0; e < exponent; ++e) value *= 10.0f;
      for (int e = 0; e > exponent; --e) value /= 10.0f;
      // Every third value is negated. Since i % 9 and i % 3 move together, the exponents paired
      // with negative values are −3, 0 and 3.
      made.push_back(i % 3 == 0 ? -value : value);
    }
    return made;
  }();
  return values;
}

const std::vector<int32_t>& integers() {
  static const std::vector<int32_t> values = [] {
    std::vector<int32_t> made;
    // Gives values from −9999 to 10000, all within five characters for I5. For example, i = 3
    // gives 23757 mod 20000 = 3757, and 3757 − 9999 = −6242.
    for (std::size_t i = 0; i < kValues; ++i) made.push_back(static_cast<int32_t>((i * 7919) % 20000) - 9999);
    return made;
  }();
  return values;
}

// Each iteration writes one field into a line of fields, as a record is built.
template <typename T, typename Put>
void formatterLoop(benchmark::State& state, const std::vector<T>& values, Put put) {
  // The line is cleared whenever the values wrap around, so it stays inside its reserved size.
  std::string line;
  line.reserve(kValues * 16);
  std::size_t i = 0;
  for (auto _ : state) {
    if (i == values.size()) {
      i = 0;
      line.clear();
    }
    put(line, values[i++]);
  }
  // Keeps the built line observable so the formatting is not optimised away.
  benchmark::DoNotOptimize(line.data());
}

template <typename T>
void snprintfLoop(benchmark::State& state, const std::vector<T>& values, const char* format) {
  std::vector<char> line(kValues * 16 + 1);
  std::size_t i = 0, at = 0;
  for (auto _ : state) {
    // at restarts together with i, so writes stay in the buffer. The extra byte leaves room for
    // snprintf's terminating null.
    if (i == values.size()) i = at = 0;
    at += static_cast<std::size_t>(std::snprintf(line.data() + at, line.size() - at, format, values[i++]));
  }
  benchmark::DoNotOptimize(line.data());
}

void BM_FormatterI5(benchmark::State& s) {
  formatterLoop(s, integers(), [](std::string& out, int32_t v) { varn::fmt::putI(out, v, 5); });
}
void BM_SnprintfI5(benchmark::State& s) { snprintfLoop(s, integers(), "%5d"); }

void BM_FormatterF10_3(benchmark::State& s) {
  formatterLoop(s, reals(), [](std::string& out, float v) { varn::fmt::putF(out, v, 10, 3); });
}
void BM_SnprintfF10_3(benchmark::State& s) { snprintfLoop(s, reals(), "%10.3f"); }

void BM_FormatterE15_6(benchmark::State& s) {
  formatterLoop(s, reals(), [](std::string& out, float v) { varn::fmt::putE(out, v, 15, 6); });
}
void BM_SnprintfE15_6(benchmark::State& s) { snprintfLoop(s, reals(), "%15.6E"); }

void BM_FormatterG14_6(benchmark::State& s) {
  formatterLoop(s, reals(), [](std::string& out, float v) { varn::fmt::putG(out, v, 14, 6); });
}
void BM_SnprintfG14_6(benchmark::State& s) { snprintfLoop(s, reals(), "%14.6G"); }

// Each formatter benchmark is registered next to its snprintf counterpart, which formats the same
// values.
BENCHMARK(BM_FormatterI5);
BENCHMARK(BM_SnprintfI5);
BENCHMARK(BM_FormatterF10_3);
BENCHMARK(BM_SnprintfF10_3);
BENCHMARK(BM_FormatterE15_6);
BENCHMARK(BM_SnprintfE15_6);
BENCHMARK(BM_FormatterG14_6);
BENCHMARK(BM_SnprintfG14_6);

}  // namespace

BENCHMARK_MAIN();
