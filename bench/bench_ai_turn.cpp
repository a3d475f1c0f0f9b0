// A whole computer turn on the largest map, measured beside the turn start
// of the same regime on the same map in the same run; and a computer turn on
// the same map with every land hex a town, the most areas a map can hold.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "ai/ai_state.h"
#include "ai/ai_turn.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/type_attributes.h"
#include "turn/fog_of_war.h"
#include "turn/turn_start_rules.h"

namespace {

constexpr int kSize = 100;
constexpr int kRegimes = 6;
constexpr int kFormationsPerRegime = 110;  // 660 formations in all
constexpr int kTHQsPerRegime = 8;
constexpr int kSHQsPerRegime = 3;

// The six capitals; every hex belongs to the regime of the nearest one.
constexpr std::array<std::array<int, 2>, kRegimes> kCapitals = {
    {{15, 20}, {50, 12}, {85, 25}, {20, 75}, {55, 60}, {85, 85}}};

int nearestRegime(int x, int y) {
  int best = 1;
  int bestDistance = 1 << 30;
  for (int r = 0; r < kRegimes; ++r) {
    const int dx = x - kCapitals[size_t(r)][0], dy = y - kCapitals[size_t(r)][1];
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = r + 1;
    }
  }
  return best;
}

int32_t addType(int32_t theater, int32_t typeClass, Attr a, int32_t av, Attr b, int32_t bv) {
  const int32_t t = ++game.TypeCount;
  game.TypeTheater[t] = theater;
  game.TypeClass[t] = typeClass;
  game.TypeCost[t] = 100;
  game.TypeData[t] = {};
  game.TypeData[t][attrIndex(Attr::Weight)] = 1;
  game.TypeData[t][attrIndex(Attr::MovementCap)] = 10;
  game.TypeData[t][attrIndex(Attr::HitPoints)] = 20;
  game.TypeData[t][attrIndex(a)] = av;
  game.TypeData[t][attrIndex(b)] = bv;
  return t;
}

// Six computer regimes share a continent cut by a sea, a lake, a mountain
// ridge and forests; towns stand every eight hexes or so, or on every land hex
// when `everyHexATown`. Each regime has its formations, tactical and strategic
// headquarters spread over its land, a few air wings and fleets; some
// formations stand on other regimes' land.
void buildComputerGame(bool everyHexATown = false) {
  form7.Text1 = std::to_string(kSize);
  form7.Text2 = std::to_string(kSize);
  form7.only = true;
  makeItSo();
  game.EditMode = 0;
  game.Turn = 1;
  game.RegimeCount = kRegimes;
  game.CurrentRegime = 1;
  game.FogOfWar = 1;
  game.GameEndPop = 20000;
  game.SoundOff = 1;
  for (int r = 1; r <= kRegimes; ++r) {
    game.RegimeName[r] = "Regime " + std::to_string(r);
    game.RegimeAI[r] = 1;
  }
  game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 1;  // one pair at peace

  for (int x = 1; x <= kSize; ++x) {
    for (int y = 1; y <= kSize; ++y) {
      int land = kGrass;
      if ((x * 7 + y * 3) % 11 == 0) land = kForest;
      if ((x * 5 + y * 11) % 23 == 0) land = kSwamp;
      if (x >= 40 && x <= 46 && y >= 25 && y <= 95) land = kSea;           // a sound
      if ((x - 70) * (x - 70) + (y - 50) * (y - 50) < 60) land = kSea;     // a lake
      if (y == 45 && x >= 5 && x <= 35 && x % 9 != 0) land = kMountains;   // a ridge with passes
      if (x % 8 == 4 && y % 8 == 4 && land != kSea) land = kUrban;
      if (everyHexATown && land != kSea && land != kMountains) land = kUrban;
      game.HexLandscape[x][y] = land;
      game.HexOwner[x][y] = land == kSea ? 0 : nearestRegime(x, y);
      game.HexPopulation[x][y] = land == kUrban ? 500 + (x * 37 + y * 53) % 2500 : 0;
      game.HexName[x][y] = land == kUrban ? "Town " + std::to_string(x) + "-" + std::to_string(y) : "";
      for (int k = 1; k <= kStackSlots; ++k) game.HexUnit[x][y][k] = 0;
    }
  }

  const int32_t rifles = addType(kLand, 1, Attr::SoftAttack, 300, Attr::SoftDefense, 300);
  const int32_t tanks = addType(kLand, 4, Attr::HardAttack, 500, Attr::HardDefense, 400);
  const int32_t warships = addType(kNaval, 1, Attr::ArtilleryAttack, 250, Attr::HitPoints, 250);
  const int32_t fighters = addType(kAir, 1, Attr::Dogfight, 250, Attr::StrategicBombing, 50);

  std::array<int, kRegimes + 1> formations{}, thqs{}, shqs{}, wings{}, fleets{};
  int u = 0;
  const auto place = [&](int x, int y, int r, int32_t theater) {
    int slot = 1;
    while (slot <= kStackSlots && game.HexUnit[x][y][slot] != 0) ++slot;
    if (slot > kStackSlots) return 0;
    ++u;
    game.HexUnit[x][y][slot] = u;
    game.UnitRegime[u] = r;
    game.UnitTheater[u] = theater;
    game.UnitName[u] = std::to_string(u) + " Bataljon";
    game.UnitReadiness[u] = 60 + u % 41;
    game.UnitXP[u] = 20 + u % 60;
    game.UnitMP[u] = 12;
    return u;
  };
  // A walk over the map that visits hexes in a scattered order.
  for (int step = 0; step < kSize * kSize; ++step) {
    const int x = 1 + (step * 37) % kSize;
    const int y = 1 + (step * 61 / kSize + step * 13) % kSize;
    const int32_t land = game.HexLandscape[x][y];
    const int r = nearestRegime(x, y);
    if (land == kSea) {
      if (fleets[size_t(r)] < 4 && step % 7 == 0) {
        if (const int f = place(x, y, r, kNaval)) {
          game.UnitInfType[f] = warships;
          game.UnitInfQty[f] = 10;
          ++fleets[size_t(r)];
        }
      }
      continue;
    }
    if (land == kMountains) continue;
    // One in nine formations stands on a neighbour's land.
    const int owner = step % 9 == 0 ? 1 + (r % kRegimes) : r;
    if (shqs[size_t(owner)] < kSHQsPerRegime && land == kUrban) {
      if (const int s = place(x, y, owner, kLand)) game.UnitSHQSlot[s] = ++shqs[size_t(owner)];
    } else if (thqs[size_t(owner)] < kTHQsPerRegime && step % 5 == 0) {
      if (const int t = place(x, y, owner, kLand)) {
        game.UnitIsTHQ[t] = 1;
        ++thqs[size_t(owner)];
      }
    } else if (wings[size_t(owner)] < 5 && step % 11 == 0) {
      if (const int w = place(x, y, owner, kAir)) {
        game.UnitInfType[w] = fighters;
        game.UnitInfQty[w] = 10;
        ++wings[size_t(owner)];
      }
    } else if (formations[size_t(owner)] < kFormationsPerRegime && step % 3 == 0) {
      if (const int f = place(x, y, owner, kLand)) {
        game.UnitInfType[f] = rifles;
        game.UnitInfQty[f] = 20 + f % 50;
        if (f % 4 == 0) {
          game.UnitArmType[f] = tanks;
          game.UnitArmQty[f] = 5 + f % 10;
        }
        ++formations[size_t(owner)];
      }
    }
  }
  game.UnitCount = u;
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) game.HexVisible[x][y] = 1;
}

double secondsPerTurnStart() {
  constexpr int kRounds = 5;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    doTurnStartRules();
    calcFog();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

// One computer turn, of each regime in turn, and as counters its time beside
// the time of a turn start (supply, readiness, towns, fog) on the same map.
void BM_ComputerTurn(benchmark::State& state) {
  buildComputerGame();
  randomize(1);
  const double turnStart = secondsPerTurnStart();
  int64_t turns = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    game.CurrentRegime = int32_t(1 + turns % kRegimes);
    doAI();
    ++turns;
  }
  const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(turns);
  state.counters["ai_turn_ms"] = each * 1e3;
  state.counters["turn_start_ms"] = turnStart * 1e3;
  state.counters["x_turn_start"] = each / turnStart;
  state.counters["areas"] = ai.AreaCount;
  state.counters["fronts"] = ai.FrontCount;
  int formations = 0;
  for (int32_t v = 1; v <= game.UnitCount; ++v)
    if (game.UnitSHQSlot[v] == 0 && game.UnitIsTHQ[v] == 0) ++formations;
  state.counters["formations"] = formations;
}
BENCHMARK(BM_ComputerTurn)->Unit(benchmark::kMillisecond);

// Work on one core: the thread's own processor time, which other programs on
// the machine do not inflate.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double peakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

// The first regime's computer turn on the continent with every land hex a
// town: each town is an area of its own, over nine thousand of them. Every
// iteration starts from the same image of the game. The peak resident memory
// of the whole program is a counter too; run this benchmark alone to read it
// as the turn's.
void BM_ComputerTurnEveryHexATown(benchmark::State& state) {
  struct Image {
    std::unique_ptr<GameState> game;
    std::unique_ptr<AiState> ai;
  };
  static const Image image = [] {
    buildComputerGame(true);
    return Image{std::make_unique<GameState>(game), std::make_unique<AiState>(ai)};
  }();
  for (auto _ : state) {
    game = *image.game;
    ai = *image.ai;
    randomize(1);
    game.CurrentRegime = 1;
    const double start = cpuSeconds();
    doAI();
    state.SetIterationTime(cpuSeconds() - start);
  }
  state.counters["areas"] = ai.AreaCount;
  state.counters["fronts"] = ai.FrontCount;
  state.counters["peak_rss_mb"] = peakResidentMB();
}
BENCHMARK(BM_ComputerTurnEveryHexATown)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
