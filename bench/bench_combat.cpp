// Hidden battles, as the computer player fights them: the same battle over
// and over from the same state, with the report going to a recorder.
#include <benchmark/benchmark.h>

#include <memory>

#include "combat/battle.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/new_game_reset.h"
#include "state/type_attributes.h"

namespace {

// Sets the type's theater, class and cost, and only the attributes listed; every other attribute
// of the type keeps the value it already had.
void defineType(int t, int theater, int cls, std::initializer_list<std::pair<Attr, int>> attrs, int cost) {
  game.TypeTheater[t] = theater;
  game.TypeClass[t] = cls;
  game.TypeCost[t] = cost;
  for (auto [a, v] : attrs) game.TypeData[t][attrIndex(a)] = v;
}

// Fills the four troop slots with types 1 to 4 in that order and puts the unit in the given stack
// slot of the hex; nothing here checks that the slot is free, so the caller picks it.
void formation(int u, int regime, int x, int y, int slot, int inf, int trucks, int guns, int tanks) {
  game.UnitName[u] = "Formation " + std::to_string(u);
  game.UnitRegime[u] = regime;
  game.UnitInfType[u] = 1;
  game.UnitInfQty[u] = inf;
  game.UnitMobType[u] = 2;
  game.UnitMobQty[u] = trucks;
  game.UnitArtType[u] = 3;
  game.UnitArtQty[u] = guns;
  game.UnitArmType[u] = 4;
  game.UnitArmQty[u] = tanks;
  game.UnitReadiness[u] = 100;
  game.UnitXP[u] = 100;
  game.UnitMP[u] = 7;
  game.HexUnit[x][y][slot] = u;
}

// Three formations from three sides against a stack of three, all rounds.
void buildBattle() {
  form7.Text1 = "10";
  form7.Text2 = "10";
  makeItSo();
  initEngineVars();
  game.RegimeCount = 2;
  game.CurrentRegime = 1;
  game.RegimeAI[1] = 1;
  game.RegimeAI[2] = 1;
  game.ShowAIMoves = false;
  // Every hex belongs to regime 2, the defender, so the attacks go into its land.
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = 2;
  defineType(1, kLand, 1, {{Attr::Weight, 1}, {Attr::SoftAttack, 10}, {Attr::SoftDefense, 10}, {Attr::HardAttack, 2},
             {Attr::HardDefense, 2}, {Attr::HitPoints, 10}, {Attr::Frontsize, 1}}, 10);
  defineType(2, kLand, 2, {{Attr::Weight, 2}, {Attr::HitPoints, 10}, {Attr::Frontsize, 1}}, 5);
  defineType(3, kLand, 3, {{Attr::Weight, 3}, {Attr::SoftAttack, 5}, {Attr::SoftDefense, 2},
             {Attr::ArtilleryAttack, 10}, {Attr::ArtilleryRange, 1}, {Attr::HitPoints, 10},
             {Attr::Frontsize, 2}}, 20);
  defineType(4, kLand, 4, {{Attr::Weight, 5}, {Attr::CarryCap, 2}, {Attr::SoftAttack, 8}, {Attr::SoftDefense, 6},
             {Attr::HardAttack, 10}, {Attr::HardDefense, 10}, {Attr::HitPoints, 20}, {Attr::Frontsize, 2}}, 40);
  // The regime 1 attackers stand at (4,5), (6,5) and (5,4), each alone on its hex, and each
  // outnumbers every defender in every troop slot (40 against 30, 10 against 5, 6 against 4, 10
  // against 6); the three defenders share slots 1 to 3 of (5,5).
  formation(1, 1, 4, 5, 1, 40, 10, 6, 10);
  formation(2, 1, 6, 5, 1, 40, 10, 6, 10);
  formation(3, 1, 5, 4, 1, 40, 10, 6, 10);
  formation(4, 2, 5, 5, 1, 30, 5, 4, 6);
  formation(5, 2, 5, 5, 2, 30, 5, 4, 6);
  formation(6, 2, 5, 5, 3, 30, 5, 4, 6);
  game.UnitCount = 6;
  game.OrderHexX = 5;
  game.OrderHexY = 5;
  game.OrderUnload = 0;
  game.AttackerCount = 3;
  // Index 0 is a filler because the attacker lists count from 1; entry i is where formation i
  // stands.
  const int xs[] = {0, 4, 6, 5};
  const int ys[] = {0, 5, 5, 4};
  for (int i = 1; i <= 3; ++i) {
    game.AttackerX[i] = xs[i];
    game.AttackerY[i] = ys[i];
    game.AttackerSlot[i] = 1;
  }
}

void BM_HiddenBattle(benchmark::State& state) {
  buildBattle();
  const auto before = std::make_unique<GameState>(game);
  for (auto _ : state) {
    // Restoring the game and reseeding the draws happen outside the timing, so each iteration
    // fights the same battle with the same draws.
    state.PauseTiming();
    game = *before;
    randomize(42);
    BattleRecorder report;
    state.ResumeTiming();
    doAttack(report);
    benchmark::DoNotOptimize(report.lines.size());
  }
  // kIsRate divides the iteration count by the run's time, which gives battles per second.
  state.counters["battles_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HiddenBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
