// Saving and loading the largest scenario, each against the plain file work
// on the same bytes: a read with its split into lines, and a write. The load
// is the Load command's: staged, with a copy of the game to fall back on. The
// ratio counters say what the format and the staging cost on top.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/game_menu_rules.h"
#include "platform/files.h"
#include "scenario_file/file_scrambler.h"
#include "scenario_file/save_game.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"

namespace {

struct LargestFile {
  LargestFile() {
    folder = std::filesystem::temp_directory_path() / ("varnholt-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    path = folder / "largest.vh1";
    copy = folder / "copy.vh1";
    buildScenario(kLargestScenario);
    saveGameTo(path);
    bytes = readFileBytes(path);
    // The baseline reads and splits the text itself, as it is once unscrambled.
    plain = folder / "plain.txt";
    std::string text = bytes;
    scrambleBytes(text);
    writeFileAtomically(plain, text);
  }
  ~LargestFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder, path, copy, plain;
  std::string bytes;
};

LargestFile& largest() {
  static LargestFile file;
  return file;
}

std::size_t readAndSplit(const std::filesystem::path& path) {
  const std::string bytes = readFileBytes(path);
  std::vector<std::string_view> lines;
  lines.reserve(bytes.size() / 4);
  const std::string_view all(bytes);
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = all.find("\r\n", at);
    if (end == std::string_view::npos) break;
    lines.push_back(all.substr(at, end - at));
    at = end + 2;
  }
  return lines.size();
}

template <class F>
double seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadLargestScenario(benchmark::State& state) {
  auto& file = largest();
  for (auto _ : state) benchmark::DoNotOptimize(loadStaged(file.path));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}

void BM_ReadAndSplitLargestScenario(benchmark::State& state) {
  auto& file = largest();
  for (auto _ : state) benchmark::DoNotOptimize(readAndSplit(file.plain));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}

void BM_SaveLargestScenario(benchmark::State& state) {
  auto& file = largest();
  for (auto _ : state) benchmark::DoNotOptimize(saveGameTo(file.copy));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}

// The same bytes written the way a save writes them (new file, flush, rename).
void BM_WriteLargestScenario(benchmark::State& state) {
  auto& file = largest();
  for (auto _ : state) writeFileAtomically(file.copy, file.bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}

// All four in one run, side by side; the targets are load_over_read <= 3 and
// save_over_write <= 3.
void BM_ScenarioFileRatios(benchmark::State& state) {
  auto& file = largest();
  double load = 0, read = 0, save = 0, write = 0;
  for (auto _ : state) {
    load += seconds([&] { benchmark::DoNotOptimize(loadStaged(file.path)); });
    read += seconds([&] { benchmark::DoNotOptimize(readAndSplit(file.plain)); });
    save += seconds([&] { benchmark::DoNotOptimize(saveGameTo(file.copy)); });
    write += seconds([&] { writeFileAtomically(file.copy, file.bytes); });
  }
  state.counters["load_over_read"] = load / read;
  state.counters["save_over_write"] = save / write;
  state.counters["lines"] = static_cast<double>(readAndSplit(file.plain));
}

BENCHMARK(BM_LoadLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndSplitLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenarioFileRatios)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
