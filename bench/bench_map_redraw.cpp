#include <benchmark/benchmark.h>

#include <QImage>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "main_window/main_window.h"
#include "map_view/graphics_set.h"
#include "map_view/map_picture.h"
#include "map_view/sprites.h"
#include "platform/program_folder.h"
#include "platform/qt/blit.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

// The largest scenario with every unit in a hex, seen as its own regime sees it.
bool prepareLargestMap() {
  buildScenario(kLargestScenario);
  // Spread the 2000 units in full stacks over the whole map.
  for (int x = 1; x <= kMaxMap; ++x)
    for (int y = 1; y <= kMaxMap; ++y)
      for (int k = 1; k <= kStackSlots; ++k) game.HexUnit[x][y][k] = 0;
  for (int32_t u = 1; u <= kMaxUnits; ++u) {
    const int hex = (u - 1) / kStackSlots * 14 % (game.MapWidth * game.MapHeight);
    game.HexUnit[hex % game.MapWidth + 1][hex / game.MapWidth + 1][(u - 1) % kStackSlots + 1] = u;
  }
  game.FogOfWar = 0;
  game.EditMode = 0;
  game.CurrentRegime = 1;
  game.ShowGrid = 1;
  setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
  game.CustomDirs = 0;
  return LoadSprites();
}

void scrollTo(Form1& window, int h, int v) {
  const QSignalBlocker blockH(window.HScroll1);
  const QSignalBlocker blockV(window.VScroll1);
  window.HScroll1->setValue(h);
  window.VScroll1->setValue(v);
}

// Blits `count` prepared counters over the view, as a redraw places them.
void blitPrepared(QImage& picture, long count) {
  const QImage& prepared = SpritePic[201].isNull() ? SpritePic[1] : SpritePic[201];
  for (long i = 0; i < count; ++i) transBlt(picture, static_cast<int>(i * 21 % 958) - 21, static_cast<int>(i / 45 * 15 % 448) - 20, prepared, 0);
}

// The whole 100 x 100 map with 2000 units, view by view until every hex has
// been drawn, against blitting as many prepared sprites as the redraw blits
// (counted on a pass before the timing), in the same run.
void BM_WholeMapRedraw(benchmark::State& state) {
  if (!prepareLargestMap()) {
    state.SkipWithError("the default graphics set did not load");
    return;
  }
  Form1 window;
  window.setup();
  std::vector<std::pair<int, int>> views;
  for (int v = 0;; v += MapPicture::kHeight) {
    for (int h = 0;; h += MapPicture::kWidth) {
      const int hh = std::min(h, window.HScroll1->maximum());
      const int vv = std::min(v, window.VScroll1->maximum());
      views.emplace_back(hh, vv);
      if (hh == window.HScroll1->maximum()) break;
    }
    if (std::min(v, window.VScroll1->maximum()) == window.VScroll1->maximum()) break;
  }
  const std::int64_t blitsBefore = transBltCount();
  for (const auto& [h, v] : views) {
    scrollTo(window, h, v);
    window.DoDrawhex();
  }
  const long sprites = static_cast<long>(transBltCount() - blitsBefore);
  double redrawSeconds = 0;
  double blitSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (const auto& [h, v] : views) {
      scrollTo(window, h, v);
      window.DoDrawhex();
    }
    const auto middle = Clock::now();
    blitPrepared(window.picmap->buffer(), sprites);
    const auto end = Clock::now();
    benchmark::DoNotOptimize(window.picmap->buffer().constBits());
    const double redraw = std::chrono::duration<double>(middle - start).count();
    redrawSeconds += redraw;
    blitSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(redraw);
  }
  state.counters["views"] = static_cast<double>(views.size());
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["redraw_per_blits"] = blitSeconds > 0 ? redrawSeconds / blitSeconds : 0;
}
BENCHMARK(BM_WholeMapRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the player waits for after a scroll: the visible window of the largest
// map, in milliseconds against the 16.7 of one frame at 60 frames a second.
void BM_VisibleWindowRedraw(benchmark::State& state) {
  if (!prepareLargestMap()) {
    state.SkipWithError("the default graphics set did not load");
    return;
  }
  Form1 window;
  window.setup();
  scrollTo(window, window.HScroll1->maximum() / 2, window.VScroll1->maximum() / 2);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    window.DoDrawhex();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    seconds += elapsed;
    state.SetIterationTime(elapsed);
  }
  state.counters["frame_share"] = state.iterations() > 0 ? seconds / state.iterations() / (1.0 / 60.0) : 0;
}
BENCHMARK(BM_VisibleWindowRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
