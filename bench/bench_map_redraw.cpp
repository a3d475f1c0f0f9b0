// The main window's map redraws on the largest scenario, each against its own
// blits: the redraw is recorded once, and the baseline replays exactly the
// blits it made (the same pictures at the same places, clipped by the same
// picture). Redraw and replay take turns view by view, so that both see the
// machine in the same state. Times are the thread's own processor time.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

#include "main_window/main_window.h"
#include "map_view/graphics_set.h"
#include "map_view/map_picture.h"
#include "platform/program_folder.h"
#include "platform/qt/blit.h"
#include "state/game_state.h"
#include "support/scenario_fixtures.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The largest scenario with every unit in a hex, seen as its own regime sees it.
bool prepareLargestMap(int grid) {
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
  game.ShowGrid = grid;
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

struct View {
  int h = 0, v = 0;
  std::vector<BlitRecord> blits;
};

// The view's redraw, with the blits it made.
void recordView(Form1& window, View& view) {
  scrollTo(window, view.h, view.v);
  view.blits.clear();
  recordBlitsInto(&view.blits);
  window.DoDrawhex();
  recordBlitsInto(nullptr);
}

void replay(QImage& picture, const std::vector<BlitRecord>& blits) {
  for (const BlitRecord& b : blits) transBlt(picture, b.left, b.top, b.source, b.key);
}

// Each view timed as its redraw, then as the replay of its blits; the sums
// of one iteration.
struct Times {
  double redraw = 0, blits = 0;
};

Times timeViews(Form1& window, const std::vector<View>& views) {
  Times t;
  for (const View& view : views) {
    scrollTo(window, view.h, view.v);
    const double start = cpuSeconds();
    window.DoDrawhex();
    const double middle = cpuSeconds();
    replay(window.picmap->buffer(), view.blits);
    const double end = cpuSeconds();
    benchmark::DoNotOptimize(window.picmap->buffer().constBits());
    t.redraw += middle - start;
    t.blits += end - middle;
  }
  return t;
}

void reportTimes(benchmark::State& state, const Times& sum, std::size_t views, std::size_t blits) {
  const double perView = state.iterations() > 0 ? 1e3 / double(state.iterations()) / double(views) : 0;
  state.counters["views"] = double(views);
  state.counters["blits"] = double(blits);
  state.counters["redraw_per_blits"] = sum.blits > 0 ? sum.redraw / sum.blits : 0;
  state.counters["view_ms"] = sum.redraw * perView;
  state.counters["view_blits_ms"] = sum.blits * perView;
}

// The whole 100 x 100 map with 2000 units, view by view until every hex has
// been drawn; the argument is the grid (1 on, 0 off).
void BM_WholeMapRedraw(benchmark::State& state) {
  if (!prepareLargestMap(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the default graphics set did not load");
    return;
  }
  Form1 window;
  window.setup();
  std::vector<View> views;
  for (int v = 0;; v += MapPicture::kHeight) {
    const int vv = std::min(v, window.VScroll1->maximum());
    for (int h = 0;; h += MapPicture::kWidth) {
      const int hh = std::min(h, window.HScroll1->maximum());
      views.push_back({hh, vv, {}});
      if (hh == window.HScroll1->maximum()) break;
    }
    if (vv == window.VScroll1->maximum()) break;
  }
  std::size_t blits = 0;
  for (View& view : views) {
    recordView(window, view);
    blits += view.blits.size();
  }
  Times sum;
  for (auto _ : state) {
    const Times t = timeViews(window, views);
    sum.redraw += t.redraw;
    sum.blits += t.blits;
    state.SetIterationTime(t.redraw);
  }
  reportTimes(state, sum, views.size(), blits);
}
BENCHMARK(BM_WholeMapRedraw)->ArgName("grid")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the player waits for after a scroll: the view in the middle of the
// largest map, against its own blits, and its share of the 16.7 ms of one
// frame at 60 frames a second.
void BM_VisibleWindowRedraw(benchmark::State& state) {
  if (!prepareLargestMap(1)) {
    state.SkipWithError("the default graphics set did not load");
    return;
  }
  Form1 window;
  window.setup();
  std::vector<View> views{{window.HScroll1->maximum() / 2, window.VScroll1->maximum() / 2, {}}};
  recordView(window, views.front());
  Times sum;
  for (auto _ : state) {
    const Times t = timeViews(window, views);
    sum.redraw += t.redraw;
    sum.blits += t.blits;
    state.SetIterationTime(t.redraw);
  }
  reportTimes(state, sum, 1, views.front().blits.size());
  state.counters["frame_share"] =
      state.iterations() > 0 ? sum.redraw / double(state.iterations()) / (1.0 / 60.0) : 0;
}
BENCHMARK(BM_VisibleWindowRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
