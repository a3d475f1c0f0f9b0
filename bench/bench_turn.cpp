#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "interleaved_timing.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/new_game_reset.h"
#include "state/type_attributes.h"
#include "turn/fill_hex_table.h"
#include "turn/fog_of_war.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"
#include "turn/turn_start_rules.h"

namespace {

constexpr int kSize = 100;
constexpr int kUnits = 2000;
constexpr int kOwnFormations = 200;  // of regime 1; the other 1800 units are regime 2's
constexpr int kOwnSHQs = 5;
constexpr int kOwnTHQs = 15;

// The largest map: plains with forest, a road every fifth row, a lake, towns;
// regime 1 holds the western 60 columns. One unit on each of 2000 hexes.
void buildLargestGame() {
  form7.Text1 = "100";
  form7.Text2 = "100";
  form7.only = true;
  makeItSo();
  game.EditMode = 0;
  game.Turn = 1;
  game.RegimeCount = 2;
  game.CurrentRegime = 1;
  game.FogOfWar = 1;
  game.FogOfExploration = 1;
  for (int r = 1; r <= 2; ++r) game.RegimeName[r] = "Regime " + std::to_string(r);

  for (int x = 1; x <= kSize; ++x) {
    for (int y = 1; y <= kSize; ++y) {
      int land = kGrass;
      if ((x * 7 + y * 3) % 11 == 0) land = kForest;
      if (x >= 20 && x <= 30 && y >= 60 && y <= 75) land = kSea;
      if (x % 9 == 0 && y % 8 == 0) land = kUrban;
      game.HexLandscape[x][y] = land;
      game.HexRoad[x][y] = y % 5 == 0 ? 1 : 0;
      game.HexOwner[x][y] = land == kSea ? 0 : (x <= 60 ? 1 : 2);
      if (land == kUrban) game.HexPopulation[x][y] = 2000;
      for (int k = 1; k <= kStackSlots; ++k) game.HexUnit[x][y][k] = 0;
    }
  }

  const int foot = 1;
  game.TypeCount = 1;
  game.TypeTheater[foot] = kLand;
  game.TypeCost[foot] = 100;
  game.TypeData[foot] = {};
  const auto set = [foot](Attr attribute, int32_t value) { game.TypeData[foot][attrIndex(attribute)] = value; };
  set(Attr::Weight, 1);
  set(Attr::MovementCap, 10);
  set(Attr::SoftAttack, 10);
  set(Attr::ReconCap, 20);
  set(Attr::SupplyNeed, 1);
  set(Attr::HitPoints, 20);

  int placed = 0;
  int ownPlaced = 0;
  std::array<int, kOwnSHQs + 1> shqs{};
  std::array<int, kOwnTHQs + 1> thqs{};
  for (int x = 1; x <= kSize && placed < kUnits; ++x) {
    for (int y = 1; y <= kSize && placed < kUnits; ++y) {
      if (game.HexLandscape[x][y] == kSea) continue;
      const bool own = x <= 60;
      if (own && ((x * 7 + y * 13) % 15 != 0 || ownPlaced == kOwnFormations)) continue;
      if (!own && (x + y) % 2 != 0) continue;
      const int u = ++placed;
      const int ownIndex = own ? ++ownPlaced : 0;
      game.HexUnit[x][y][1] = u;
      game.UnitRegime[u] = own ? 1 : 2;
      game.UnitTheater[u] = kLand;
      game.UnitInfType[u] = foot;
      game.UnitInfQty[u] = 100;
      game.UnitReadiness[u] = 80;
      game.UnitXP[u] = 20;
      game.UnitMP[u] = 12;
      if (own && ownIndex <= kOwnSHQs) {
        game.UnitSHQSlot[u] = ownIndex;
        shqs[ownIndex] = u;
      } else if (own && ownIndex <= kOwnSHQs + kOwnTHQs) {
        game.UnitIsTHQ[u] = 1;
        game.UnitHQ[u] = shqs[1 + ownIndex % kOwnSHQs];
        thqs[ownIndex - kOwnSHQs] = u;
      } else if (own) {
        game.UnitHQ[u] = ownIndex % 2 == 0 ? shqs[1 + ownIndex % kOwnSHQs] : thqs[1 + ownIndex % kOwnTHQs];
      }
    }
  }
  // Own towns feed the SHQs in turn.
  int next = 0;
  for (int x = 1; x <= 60; ++x) {
    for (int y = 1; y <= kSize; ++y) {
      if (game.HexPopulation[x][y] > 0) game.HexSupplySHQ[x][y] = shqs[1 + (next++ % kOwnSHQs)];
    }
  }
  game.UnitCount = kUnits;
  for (int x = 1; x <= kSize; ++x) {
    for (int y = 1; y <= kSize; ++y) game.HexVisible[x][y] = 1;
  }
}

// A box of hexes, inclusive; a fill leaves the one it searched in RangeBox*.
struct Box {
  int x0, x1, y0, y1;
};

Box wholeMap() { return {1, kSize, 1, kSize}; }

Box lastFillBox() { return {game.RangeBoxMinX, game.RangeBoxMaxX, game.RangeBoxMinY, game.RangeBoxMaxY}; }

// The yardstick: one breadth-first pass over every hex of a box of the same
// map, stepping to the neighbours as the fills do (by the fixed steps of
// their table over the box) and keeping its distances in such a table as
// they keep their costs.
struct BreadthFirstHex {
  int16_t distance;
};

int plainBreadthFirst(int ox, int oy, const Box& box) {
  static std::array<HexXY, (kMaxMap + 1) * (kMaxMap + 1)> queue;
  FillHexTable<BreadthFirstHex> table({box.x0, box.y0, box.x1, box.y1}, game.MapWidth, game.MapHeight);
  // The hexes beside the box count as reached, so that the pass stays inside.
  for (int x = table.minX(); x <= table.maxX(); ++x) {
    for (int y = table.minY(); y <= table.maxY(); ++y) {
      const bool inside = x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1;
      table.at(x, y).distance = inside ? -1 : 0;
    }
  }
  int head = 0;
  int tail = 0;
  table.at(ox, oy).distance = 0;
  queue[tail++] = {ox, oy};
  while (head < tail) {
    const HexXY s = queue[head++];
    const int16_t next = int16_t(table.at(s.x, s.y).distance + 1);
    table.forEachNeighbour(s.x, s.y, [&](int32_t, HexXY n, std::size_t at) {
      int16_t& distance = table.atIndex(at).distance;
      if (distance >= 0) return;
      distance = next;
      queue[tail++] = n;
    });
  }
  return tail;
}

// Runs `fill` for the benchmark against the plain pass over the box the fill
// searched, in turns (interleaved_timing.h): each round times a batch of
// fills and a batch of passes. The ratio is the median of the rounds' ratios
// of CPU time; the wall clock's is printed beside it.
template <class Fill>
void measureAgainstBreadthFirst(benchmark::State& state, int ox, int oy, Fill fill) {
  fill();
  const Box box = lastFillBox();
  constexpr int kBatch = 10;
  InterleavedRatio ratio;
  int sum = 0;
  for (auto _ : state) {
    ratio.round(fill, [&] { sum += plainBreadthFirst(ox, oy, box); }, kBatch);
  }
  benchmark::DoNotOptimize(sum);
  state.counters["x_breadth_first"] = ratio.cpuRatio();
  state.counters["x_breadth_first_wall"] = ratio.wallRatio();
  state.counters["fill_us"] = ratio.workCpu() * 1e6;
  state.counters["bfs_us"] = ratio.yardstickCpu() * 1e6;
  state.counters["box_hexes"] = double(box.x1 - box.x0 + 1) * double(box.y1 - box.y0 + 1);
}

// The own formation (not a headquarters) nearest to the middle of its land.
HexXY ownFormationNearMiddle() {
  HexXY best{};
  int bestDistance = 1 << 30;
  for (int x = 1; x <= kSize; ++x) {
    for (int y = 1; y <= kSize; ++y) {
      const int u = game.HexUnit[x][y][1];
      if (u == 0 || game.UnitRegime[u] != 1 || game.UnitSHQSlot[u] > 0 || game.UnitIsTHQ[u] > 0) continue;
      const int d = calcHexDistance(x, y, 30, 50);
      if (d < bestDistance) {
        bestDistance = d;
        best = {x, y};
      }
    }
  }
  return best;
}

void armAt(HexXY h) {
  game.OrderHexX = game.SelX = h.x;
  game.OrderHexY = game.SelY = h.y;
  game.OrderHexSlot = 1;
}

void BM_PlainBreadthFirst(benchmark::State& state) {
  buildLargestGame();
  const HexXY o = ownFormationNearMiddle();
  for (auto _ : state) benchmark::DoNotOptimize(plainBreadthFirst(o.x, o.y, wholeMap()));
}
BENCHMARK(BM_PlainBreadthFirst)->Unit(benchmark::kMicrosecond);

void BM_MoveRangeFill(benchmark::State& state) {
  buildLargestGame();
  const HexXY o = ownFormationNearMiddle();
  game.UnitMP[game.HexUnit[o.x][o.y][1]] = 15;  // the longest route a move can have
  armAt(o);
  measureAgainstBreadthFirst(state, o.x, o.y, [] { calcMoveRange(true); });
}
BENCHMARK(BM_MoveRangeFill)->Unit(benchmark::kMicrosecond);

void BM_SupplyRangeFill(benchmark::State& state) {
  buildLargestGame();
  const HexXY o = ownFormationNearMiddle();
  game.UnitSHQSlot[game.HexUnit[o.x][o.y][1]] = 6;  // an SHQ reaches engine variable 230 (30)
  armAt(o);
  measureAgainstBreadthFirst(state, o.x, o.y, [] {
    clearRange(true);
    calcSupplyRange(true);
  });
}
BENCHMARK(BM_SupplyRangeFill)->Unit(benchmark::kMicrosecond);

// Everything the turn start does for regime 1 (200 formations, 5 SHQs):
// joining, supply, readiness and towns, pool capacity, then the fog.
void BM_TurnStartOfARegime(benchmark::State& state) {
  buildLargestGame();
  for (auto _ : state) {
    doTurnStartRules();
    calcFog();
  }
}
BENCHMARK(BM_TurnStartOfARegime)->Unit(benchmark::kMillisecond);

}  // namespace
