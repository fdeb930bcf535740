// Raw data reading and position mapping at full size: a 90000-point bank in each layout, and 90000
// positions mapped to channels on a 2000-entry time map. Each has a baseline run beside it: reading
// the file's bytes alone, and the channel search as an upward scan from the first entry.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "morvite/rawdata/raw_file_fixture.h"
#include "rawdata/bin_schemes.h"
#include "rawdata/raw_file_open.h"
#include "rawdata/raw_reading.h"
#include "rawdata/time_map.h"
#include "support/console_capture.h"
#include "support/temp_dir.h"

namespace {

using varn::test::RawForm;

// Both the bank files and the time map positions use this count.
constexpr int kPoints = 90000;
// The map gets one further closing entry after these, at index 2000.
constexpr int kMapEntries = 2000;

// Builds the data lines of an FXY or FXYE bank as bytes: x starts at 1000.0 and steps by 0.5, the
// count is 100 + i % 977 (100 to 1076), and the third field is 10 + i % 13. For example, i = 978
// gives "1489.000 101 13.00".
std::string fxyRecords(bool withEsd) {
  std::vector<std::string> records;
  // The longest line, "45999.500 1076 22.00", fits easily in 64 characters.
  char line[64];
  for (int i = 0; i < kPoints; ++i) {
    if (withEsd) {
      std::snprintf(line, sizeof line, "%.3f %d %.2f", 1000.0 + 0.5 * i, 100 + i % 977, 10.0 + (i % 13));
    } else {
      std::snprintf(line, sizeof line, "%.3f %d", 1000.0 + 0.5 * i, 100 + i % 977);
    }
    records.push_back(line);
  }
  return varn::test::rawBytes(records, RawForm::CrLf);
}

// Puts the title record and the BANK header in front of the data records.
std::vector<std::string> withHeader(const std::string& header, const std::vector<std::string>& data) {
  std::vector<std::string> records = {"Benchmark bank", header};
  records.insert(records.end(), data.begin(), data.end());
  return records;
}

// The files, written once: one 90000-point bank each.
const std::map<std::string, std::string>& bankFiles() {
  // Kept as a static for the whole run, so the folder and its files last as long as the benchmarks
  // that read them.
  static const std::unique_ptr<varn::test::TempDir> dir = std::make_unique<varn::test::TempDir>();
  // The lambda runs on the first call only, so each layout is written once and every later call
  // returns the same paths.
  static const std::map<std::string, std::string> files = [] {
    std::vector<std::pair<int, int>> stdPoints;
    std::vector<std::pair<double, double>> esdPoints;
    std::vector<varn::test::AltPoint> altPoints;
    for (int i = 0; i < kPoints; ++i) {
      stdPoints.push_back({1 + i % 3, 100 + i % 977});
      esdPoints.push_back({100.0 + i % 977, 10.0 + i % 13});
      altPoints.push_back({32000 + 16 * i, 1000000 + 10000 * (i % 977), 100000 + 10000 * (i % 13)});
    }
    const std::string bank = "BANK 1 90000 ";
    // The same STD records are written twice, with CrLf and Text forms, so those two benchmarks
    // differ only in how the lines are stored.
    const std::vector<std::string> stdBank =
        withHeader(bank + "9000 CONS 1000 5 0 0", varn::test::stdRecords(stdPoints));
    std::map<std::string, std::string> contents = {
        {"STD", varn::test::rawBytes(stdBank, RawForm::CrLf)},
        {"STD text lines", varn::test::rawBytes(stdBank, RawForm::Text)},
        {"ESD", varn::test::rawBytes(withHeader(bank + "18000 CONS 1000 5 0 0 ESD", varn::test::esdRecords(esdPoints)),
                                     RawForm::CrLf)},
        {"ALT", varn::test::rawBytes(
                    withHeader(bank + "22500 RALF 32000 16 64000 0.0005 ALT", varn::test::altRecords(altPoints)),
                    RawForm::CrLf)},
        {"FXY",
         varn::test::rawBytes({"Benchmark bank", bank + "90000 EDS 0 1 0 0 FXY"}, RawForm::CrLf) + fxyRecords(false)},
        {"FXYE",
         varn::test::rawBytes({"Benchmark bank", bank + "90000 EDS 0 1 0 0 FXYE"}, RawForm::CrLf) + fxyRecords(true)},
    };
    std::map<std::string, std::string> paths;
    int n = 0;
    // The map iterates in key order (ALT, ESD, FXY, FXYE, STD, STD text lines), so bank1.raw holds
    // ALT and bank6.raw holds "STD text lines".
    for (const auto& [layout, bytes] : contents) {
      const std::string name = "bank" + std::to_string(++n) + ".raw";
      dir->write(name, bytes);
      paths[layout] = dir->file(name);
    }
    return paths;
  }();
  return files;
}

// Opening the file (read once into memory) and reading its bank.
void BM_ReadBank(benchmark::State& state, const std::string& layout) {
  // at() throws for a layout that was never written.
  const std::string path = bankFiles().at(layout);
  varn::test::ConsoleCapture console;
  std::string title;
  // Declared outside the loop, so every read after the first reuses their storage.
  std::vector<float> x, y, var;
  for (auto _ : state) {
    varn::morvite::RawDataFile file;
    if (varn::morvite::openRawFile(file, path) != 0) state.SkipWithError("open failed");
    int32_t pointCount = 0;
    int32_t error = 0;
    varn::morvite::RDBANK(file, 1, "PNT ", title, pointCount, x, y, true, var, error);
    // The whole bank has to come back, every one of the 90000 points, for the timing to count.
    if (error != 0 || pointCount != kPoints) state.SkipWithError("bank not read");
    varn::morvite::closeRawFile(file);
    benchmark::DoNotOptimize(y.data());
  }
}

// Baseline: the same file's bytes read into memory and nothing more.
void BM_ReadFileBytes(benchmark::State& state, const std::string& layout) {
  const std::string path = bankFiles().at(layout);
  for (auto _ : state) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) state.SkipWithError("open failed");
    // The buffer is sized to the file before reading, so a single fread fills it.
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) state.SkipWithError("read failed");
    std::fclose(in);
    benchmark::DoNotOptimize(bytes.data());
  }
}

// A 2000-entry map whose steps grow by one tick every entry, 45 channels an entry.
void setLargeMap() {
  varn::morvite::TimeMap& map = varn::morvite::timeMap();
  // The global map is replaced whole, so nothing from an earlier map survives into this one.
  map = varn::morvite::TimeMap{};
  map.scheme = "TIME";
  map.clockWidth = 100.0f;
  int32_t time = 10000;
  for (int32_t k = 0; k < kMapEntries; ++k) {
    // Each entry covers 45 channels, so the next entry starts 45 × step later. Entry 0 starts at
    // 10000 with step 10, entry 1 at 10450 with step 11, and entry 2 at 10945.
    const int32_t step = 10 + k;
    map.entries[static_cast<std::size_t>(k)] = {1 + 45 * k, time, step};
    time += 45 * step;
  }
  // The closing entry starts at 10000 + 45 × (20000 + 1999000) = 90865000 ticks, with first
  // channel 90001 and a step of 0.
  map.entries[kMapEntries] = {1 + 45 * kMapEntries, time, 0};
  map.entryCount = kMapEntries + 1;
}

std::vector<float> positionsAcrossTheMap() {
  const varn::morvite::TimeMap& map = varn::morvite::timeMap();
  // The start ticks divided by 10 give positions from 1000 up to, but not including, 9086500,
  // spaced about 100.95 apart.
  const float first = static_cast<float>(map.entries[0].startTime) / 10.0f;
  const float last = static_cast<float>(map.entries[kMapEntries].startTime) / 10.0f;
  std::vector<float> positions;
  for (int i = 0; i < kPoints; ++i) positions.push_back(first + (last - first) * static_cast<float>(i) / kPoints);
  return positions;
}

void BM_PositionsToChannels(benchmark::State& state) {
  setLargeMap();
  const std::vector<float> positions = positionsAcrossTheMap();
  for (auto _ : state) {
    // The channels are summed so that the mapping work has a result that cannot be optimised away.
    int64_t sum = 0;
    for (float x : positions) {
      int32_t channel = 0, outsideBank = 0;
      float width = 0, start = 0;
      varn::morvite::POSCHN(x, channel, width, start, outsideBank);
      sum += channel;
    }
    benchmark::DoNotOptimize(sum);
  }
}

// Baseline: the entry found by stepping up from the first while the next entry starts before the time.
void BM_PositionsToChannelsUpwardScan(benchmark::State& state) {
  setLargeMap();
  const varn::morvite::TimeMap& map = varn::morvite::timeMap();
  const std::vector<float> positions = positionsAcrossTheMap();
  // With clockWidth 100 this is 10 ticks per unit, so position 1000 becomes tick 10000, the start
  // of the first entry.
  const float perUnit = 1000.0f / map.clockWidth;
  for (auto _ : state) {
    int64_t sum = 0;
    for (float x : positions) {
      // Adds 0.5 before truncating, which rounds these positive tick counts to the nearest tick.
      const auto ticks = static_cast<int64_t>(x * perUnit + 0.5f);
      int32_t k = 0;
      while (k + 1 < map.entryCount && map.entries[static_cast<std::size_t>(k + 1)].startTime < ticks) ++k;
      const auto& e = map.entries[static_cast<std::size_t>(k)];
      // Integer division counts the whole steps past the entry's start. For example, tick 10000
      // gives channel 1.
      sum += e.firstChannel + (ticks - e.startTime) / e.step;
    }
    benchmark::DoNotOptimize(sum);
  }
}

BENCHMARK_CAPTURE(BM_ReadBank, STD, std::string("STD"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBank, STD_text_lines, std::string("STD text lines"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBank, ESD, std::string("ESD"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBank, ALT, std::string("ALT"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBank, FXY, std::string("FXY"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBank, FXYE, std::string("FXYE"))->Unit(benchmark::kMillisecond);
// Baselines are registered for only two of the six layouts: STD and FXYE.
BENCHMARK_CAPTURE(BM_ReadFileBytes, STD, std::string("STD"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFileBytes, FXYE, std::string("FXYE"))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionsToChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionsToChannelsUpwardScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
