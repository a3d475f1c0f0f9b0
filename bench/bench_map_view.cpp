#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "first_graphics_set_load.h"

#include "map_view/graphics_set.h"
#include "map_view/hex_terrain.h"
#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/qt/blit.h"
#include "state/game_state.h"
#include "state/graphics_set_tables.h"
#include "state/new_game_reset.h"

extern char** environ;

namespace {

constexpr int kSize = 100;

int leftOf(int x, int y) { return 42 * x + (y % 2 == 1 ? 21 : 0) - 21; }
int topOf(int y) { return 30 * y - 20; }

// The largest map, with every kind of ground the game draws.
void buildLargestMap() {
  form7.Text1 = "100";
  form7.Text2 = "100";
  form7.only = true;
  makeItSo();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> percent(0, 99);
  game.RegimeBaseHexSprite[1] = 3;
  game.RegimeBaseHexSprite[2] = 11;
  game.CurrentRegime = 1;
  game.SelX = 50;
  game.SelY = 50;
  for (int x = 1; x <= kSize; ++x) {
    for (int y = 1; y <= kSize; ++y) {
      const int roll = percent(random);
      game.HexLandscape[x][y] = roll < 52   ? kGrass
                                : roll < 67 ? kForest
                                : roll < 77 ? kSea
                                : roll < 82 ? kSwamp
                                : roll < 90 ? kMountains
                                            : kUrban;
      if (game.HexLandscape[x][y] == kUrban) game.HexPopulation[x][y] = percent(random) * 80;
      game.HexOwner[x][y] = percent(random) < 10 ? 0 : x <= kSize / 2 ? 1 : 2;
      game.HexRoad[x][y] = percent(random) < 25 ? 1 : 0;
      game.HexVisible[x][y] = 1;
      for (int k = 1; k <= 6; ++k) {
        game.HexRiver[x][y][k] = percent(random) < 8 ? 1 : 0;
        game.HexEntrench[x][y][k] = percent(random) < 3 ? 1 + percent(random) % 3 : 0;
      }
    }
  }
}

// How many sprites the ground of each hex takes: each ground sprite is made a
// single pixel of its own, so a drawn cell shows one pixel per layer.
std::vector<int> layersPerHex() {
  for (int n = 0; n < 43 * 41 && n <= kMaxSprites; ++n) {
    QImage marker(43, 41, QImage::Format_RGB32);
    marker.fill(0);
    marker.setPixel(n % 43, n / 43, qRgb(255, 255, 255));
    SpritePic.set(n, marker);
  }
  QImage cell(43, 41, QImage::Format_RGB32);
  pictureBuffers.picmap = &cell;
  std::vector<int> layers;
  for (int x = 1; x <= kSize; ++x) {
    for (int y = 1; y <= kSize; ++y) {
      cell.fill(0);
      drawHexTerrain(x, y, 0, 0, 0, 1);
      int count = 0;
      for (int py = 0; py < 41; ++py)
        for (int px = 0; px < 43; ++px) count += (cell.pixel(px, py) & 0xFFFFFF) != 0;
      layers.push_back(count);
    }
  }
  pictureBuffers.picmap = nullptr;
  return layers;
}

// The ground of the 100 x 100 map into a picture of the whole map, against
// blitting as many prepared sprites at the same places in the same run.
void BM_HexGroundOfLargestMap(benchmark::State& state) {
  buildLargestMap();
  const std::vector<int> layers = layersPerHex();
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  game.CustomDirs = 0;
  if (!LoadSprites()) {
    state.SkipWithError("the default graphics set did not load");
    return;
  }
  QImage whole(42 * kSize + 70, 30 * kSize + 70, QImage::Format_RGB32);
  whole.fill(qRgb(40, 40, 60));
  pictureBuffers.picmap = &whole;
  const QImage& prepared = SpritePic[1];
  long sprites = 0;
  for (int n : layers) sprites += n;

  using Clock = std::chrono::steady_clock;
  double groundSeconds = 0;
  double spriteSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int x = 1; x <= kSize; ++x)
      for (int y = 1; y <= kSize; ++y) drawHexTerrain(x, y, leftOf(x, y), topOf(y), 0, 1);
    const auto middle = Clock::now();
    size_t i = 0;
    for (int x = 1; x <= kSize; ++x)
      for (int y = 1; y <= kSize; ++y, ++i)
        for (int k = 0; k < layers[i]; ++k) transBlt(whole, leftOf(x, y), topOf(y), prepared, 0);
    const auto end = Clock::now();
    benchmark::DoNotOptimize(whole.constBits());
    const double ground = std::chrono::duration<double>(middle - start).count();
    groundSeconds += ground;
    spriteSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(ground);
  }
  pictureBuffers.picmap = nullptr;
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["ground_per_blits"] = spriteSeconds > 0 ? groundSeconds / spriteSeconds : 0;
}
BENCHMARK(BM_HexGroundOfLargestMap)->UseManualTime()->Unit(benchmark::kMillisecond);

// The default graphics set, loaded as a new game loads it, against reading
// every picture of its five folders with the same reader in the same run: the
// ratio is what looking the names up and preparing the sprites cost on top.
void BM_LoadGraphicsSet(benchmark::State& state) {
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  game.CustomDirs = 0;
  fillGraphicsSetTables();
  std::vector<std::filesystem::path> pictures;
  for (const char* folder : {"map", "type", "landscape", "colorcode", "officer"}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder() / "default" / folder, error))
      if (entry.is_regular_file()) pictures.push_back(entry.path());
  }
  using Clock = std::chrono::steady_clock;
  double loadSeconds = 0;
  double readSeconds = 0;
  std::int64_t listings = 0;
  for (auto _ : state) {
    const std::int64_t listedBefore = folderListingsTaken();
    const auto start = Clock::now();
    if (!LoadSprites()) {
      state.SkipWithError("the default graphics set did not load");
      return;
    }
    const auto middle = Clock::now();
    listings = folderListingsTaken() - listedBefore;
    for (const auto& path : pictures) {
      QImageReader reader(QFile::decodeName(path.c_str()));
      benchmark::DoNotOptimize(reader.read().constBits());
    }
    const auto end = Clock::now();
    const double load = std::chrono::duration<double>(middle - start).count();
    loadSeconds += load;
    readSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(load);
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
  state.counters["listings"] = static_cast<double>(listings);
  state.counters["load_over_reads"] = readSeconds > 0 ? loadSeconds / readSeconds : 0;
}
BENCHMARK(BM_LoadGraphicsSet)->UseManualTime()->Unit(benchmark::kMillisecond);

// The default graphics set loaded by a process that has loaded nothing
// before, as at the game's start-up: each run is a new process of this
// program, which loads the set once and reports the time (the iteration
// time). A load that follows another in the same process (BM_LoadGraphicsSet)
// finds Qt's picture readers and the files warm; this one pays for all of it.
void BM_LoadGraphicsSetFirstCall(benchmark::State& state) {
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0) {
    state.SkipWithError("this program cannot find itself");
    return;
  }
  self.resize(size_t(length));
  setenv(kFirstGraphicsSetLoadVariable, "1", 1);
  std::vector<double> runs;
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {self.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[128];
    for (ssize_t got; spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(got));
    close(out[0]);
    int status = 1;
    if (spawned == 0) waitpid(pid, &status, 0);
    double milliseconds = 0;
    if (status != 0 || std::sscanf(report.c_str(), "%lf", &milliseconds) != 1) {
      state.SkipWithError("the first load in a new process failed");
      break;
    }
    state.SetIterationTime(milliseconds / 1000);
    runs.push_back(milliseconds);
  }
  unsetenv(kFirstGraphicsSetLoadVariable);
  if (!runs.empty()) {
    std::sort(runs.begin(), runs.end());
    state.counters["median_ms"] = runs[runs.size() / 2];
    state.counters["max_ms"] = runs.back();
  }
}
BENCHMARK(BM_LoadGraphicsSetFirstCall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int timeFirstGraphicsSetLoad() {
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  game.CustomDirs = 0;
  fillGraphicsSetTables();
  const auto start = std::chrono::steady_clock::now();
  const bool loaded = LoadSprites();
  const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!loaded) return 1;
  std::printf("%.3f\n", milliseconds);
  return 0;
}
