// Saving and loading the largest scenario, each against the plain file work
// on the same bytes: one read() of the file with its split into lines, and the
// same durable write (new file, flush, rename). The load is the Load
// command's: staged, with a copy of the game to fall back on. The ratios say
// what the format and the staging cost on top; both sides of each are timed in
// turns (interleaved_timing.h).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "interleaved_timing.h"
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

// The yardstick of a load: the file in one read() into a buffer of its size,
// then split into lines at CR LF. Written with the system calls alone, so that
// it owes nothing to the game's own reader.
std::size_t readAndSplit(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat status {};
  ::fstat(fd, &status);
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  const ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (got != static_cast<ssize_t>(bytes.size())) return 0;
  std::vector<std::string_view> lines;
  lines.reserve(bytes.size() / 4);
  const std::string_view all(bytes);
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = all.find("\r\n", at);
    if (end == std::string_view::npos) break;
    lines.push_back(all.substr(at, end - at));
    at = end + 2;
  }
  benchmark::DoNotOptimize(lines.data());
  return lines.size();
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

// Both ratios in one run, each side timed in turns with its yardstick. The
// goals: a load within 1.5 times its read and split (CPU, with the page
// faults of fresh memory), a save within 2 times its write (wall clock, since
// both wait for the disk).
void BM_ScenarioFileRatios(benchmark::State& state) {
  auto& file = largest();
  InterleavedRatio load;
  InterleavedRatio save;
  for (auto _ : state) {
    load.round([&] { benchmark::DoNotOptimize(loadStaged(file.path)); },
               [&] { benchmark::DoNotOptimize(readAndSplit(file.plain)); });
    save.round([&] { benchmark::DoNotOptimize(saveGameTo(file.copy)); },
               [&] { writeFileAtomically(file.copy, file.bytes); });
  }
  state.counters["load_over_read"] = load.cpuRatio();
  state.counters["load_over_read_wall"] = load.wallRatio();
  state.counters["load_ms"] = load.workCpu() * 1e3;
  state.counters["read_ms"] = load.yardstickCpu() * 1e3;
  state.counters["save_over_write"] = save.wallRatio();
  state.counters["save_over_write_cpu"] = save.cpuRatio();
  state.counters["save_ms"] = save.workWall() * 1e3;
  state.counters["write_ms"] = save.yardstickWall() * 1e3;
  state.counters["lines"] = static_cast<double>(readAndSplit(file.plain));
}

BENCHMARK(BM_LoadLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndSplitLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenarioFileRatios)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
