#pragma once
// A small war on a 10 x 10 map of plains: regime 1 (human, whose turn it is)
// against regime 2, engine variables at their defaults, unit types with round
// numbers, units put straight into the hexes.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "combat/battle_report.h"
#include "platform/random.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/new_game_fixture.h"
#include "support/scripted_frontend.h"
#include "support/place_unit.h"

enum TestType {
  kInf = 1, kTruck, kArt, kTank, kLongArt, kWarship, kCargoShip, kCarrier, kSub, kFighter, kTransporter, kBomber,
  kRocket
};

struct Troops {
  std::array<int, 5> type{};
  std::array<int, 5> qty{};
};

inline Troops troops(std::initializer_list<std::pair<int, int>> list) {
  Troops t;
  int s = 1;
  for (auto [type, qty] : list) {
    t.type[s] = type;
    t.qty[s] = qty;
    ++s;
  }
  return t;
}

class CombatTest : public NewGameTest {
 protected:
  CombatTest() : NewGameTest({.width = 10, .height = 10, .rulesToo = false}) {}

  ScriptedFrontend fe;

  void SetUp() override {
    NewGameTest::SetUp();
    initEngineVars();
    game.RegimeCount = 2;
    game.CurrentRegime = 1;
    game.RegimeAI[1] = 0;
    game.RegimeAI[2] = 1;
    game.FogOfWar = 0;
    game.SoundOff = 0;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.HexOwner[x][y] = 1;
    defineType(kInf, "Rifles", 0, 1, {{1, 1}, {4, 10}, {5, 10}, {6, 2}, {7, 2}, {15, 10}, {16, 1}}, 10);
    defineType(kTruck, "Trucks", 0, 2, {{1, 2}, {15, 10}, {16, 1}}, 5);
    defineType(kArt, "Guns", 0, 3, {{1, 3}, {4, 5}, {5, 2}, {8, 10}, {9, 1}, {15, 10}, {16, 2}}, 20);
    defineType(kTank, "Tanks", 0, 4,
               {{1, 5}, {2, 2}, {4, 8}, {5, 6}, {6, 10}, {7, 10}, {15, 20}, {16, 2}}, 40);
    defineType(kLongArt, "Howitzers", 0, 3, {{1, 4}, {4, 3}, {8, 20}, {9, 2}, {15, 10}, {16, 2}}, 30);
    defineType(kWarship, "Cruisers", 1, 1, {{8, 20}, {15, 20}}, 50);
    defineType(kCargoShip, "Freighters", 1, 2, {{2, 10}, {15, 20}}, 20);
    defineType(kCarrier, "Flattops", 1, 3, {{2, 5}, {8, 5}, {15, 40}}, 80);
    defineType(kSub, "U-boats", 1, 4, {{8, 10}, {13, 50}, {15, 40}}, 30);
    defineType(kFighter, "Fighters", 2, 1, {{1, 1}, {15, 10}, {18, 10}}, 20);
    defineType(kTransporter, "Transports", 2, 2, {{1, 1}, {2, 5}, {15, 10}}, 20);
    defineType(kBomber, "Bombers", 2, 3, {{1, 1}, {15, 10}, {17, 10}}, 30);
    defineType(kRocket, "Rockets", 2, 4, {{1, 1}, {15, 10}}, 30);
    game.TypeCount = 13;
    game.OrderUnload = 0;
    game.AttackerCount = 0;
    game.BattleAttackerLosses.fill(0);
    game.BattleDefenderLosses.fill(0);
  }

  static void defineType(int t, const std::string& name, int theater, int cls,
                         std::initializer_list<std::pair<int, int>> attrs, int cost) {
    game.TypeName[t] = name;
    game.TypeTheater[t] = theater;
    game.TypeClass[t] = cls;
    game.TypeCost[t] = cost;
    for (auto [a, v] : attrs) game.TypeData[t][a] = v;
  }

  // A formation of the regime with readiness and experience 100 and no
  // officer; placed in the hex when x > 0.
  static int unit(int u, int regime, int theater, const Troops& t, int x = 0, int y = 0) {
    game.UnitName[u] = "U" + std::to_string(u);
    game.UnitRegime[u] = regime;
    game.UnitTheater[u] = theater;
    game.UnitInfType[u] = t.type[1];
    game.UnitInfQty[u] = t.qty[1];
    game.UnitMobType[u] = t.type[2];
    game.UnitMobQty[u] = t.qty[2];
    game.UnitArtType[u] = t.type[3];
    game.UnitArtQty[u] = t.qty[3];
    game.UnitArmType[u] = t.type[4];
    game.UnitArmQty[u] = t.qty[4];
    game.UnitReadiness[u] = 100;
    game.UnitXP[u] = 100;
    game.UnitMP[u] = 7;
    game.UnitDisruption[u] = 0;
    game.UnitOfficer[u] = 0;
    game.UnitHQ[u] = 0;
    game.UnitIsTHQ[u] = 0;
    game.UnitSHQSlot[u] = 0;
    game.UnitCargo[u] = 0;
    placeTestUnit(u, regime, x, y);
    return u;
  }

  static void attackOn(int x, int y) {
    game.OrderHexX = x;
    game.OrderHexY = y;
    game.SelX = x;
    game.SelY = y;
    game.AttackerCount = 0;
  }

  static void addAttacker(int x, int y, int slot) {
    ++game.AttackerCount;
    game.AttackerX[game.AttackerCount] = x;
    game.AttackerY[game.AttackerCount] = y;
    game.AttackerSlot[game.AttackerCount] = slot;
  }
};

// The game's generator cannot be fed values, so tests seed it and look the
// draws up in a second stream seeded alike.
inline std::vector<double> drawsOf(double seed, int n) {
  RandomStream s;
  s.randomize(seed);
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(s.rnd());
  return out;
}

// The first seed whose leading draws meet the conditions, in order.
inline double seedWhere(const std::vector<std::function<bool(double)>>& conditions) {
  for (double seed = 1; seed < 2e6; ++seed) {
    RandomStream s;
    s.randomize(seed);
    bool ok = true;
    for (const auto& c : conditions) ok = ok && c(s.rnd());
    if (ok) return seed;
  }
  ADD_FAILURE() << "no seed found";
  return 0;
}

// How many draws the rules made since randomize(seed): the next draw of the
// game's generator is looked up in a stream seeded alike.
inline int drawsMadeSince(double seed) {
  const double next = rnd();
  RandomStream s;
  s.randomize(seed);
  for (int i = 0; i < 10000; ++i)
    if (s.rnd() == next) return i;
  return -1;
}
