/*
 * Checks that checkState accepts a consistent game and, for each single broken field, reports the
 * expected check name and problem text. The fixture builds one small world, and the expected
 * messages rely on its unit numbers: the SHQ is 1, the formation 2, the fleet 3, its cargo 4 and
 * the enemy unit 5. Each table case rebuilds that world, breaks one thing and reads the one
 * StateCheck that checkState(1) returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ai/ai_state.h"
#include "state/game_state.h"
#include "state_checks.h"
#include "support/unit_fixtures.h"

namespace {

// Two regimes: a fleet carrying a formation and a formation under its SHQ
// for the first, one formation for the second; every check holds.
class StateChecksTest : public ::testing::Test {
public:
  // Runs once per test through gtest and again before every table case, so each break starts from
  // the same numbered units.
  void SetUp() override {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    addTestRegime(2, {.colour = 2});
    types = addStockTypes();
    // Fields the reset leaves as they were: each case starts from none.
    game.UnitCargo = {}, game.UnitHQ = {}, game.UnitOfficer = {}, game.UnitSupply = {};
    game.UnitSHQSlot = {}, game.UnitTHQSlot = {}, game.UnitFront = {};
    game.RegimeSHQ = {}, game.RegimeTHQ = {}, game.OfficerInPool = {};
    // Zeroed here because one case writes -5 into this pool slot.
    game.SHQPoolQty[1][1][3] = 0;
    shq = addTestUnit(1, kLand, 2, 2);
    game.UnitSHQSlot[shq] = 1;
    game.RegimeSHQ[1][1] = shq;
    formation = addTestUnit(1, kLand, 2, 2);
    setTestTroops(formation, 1, types.infantry, 10);
    game.UnitHQ[formation] = shq;
    fleet = addTestUnit(1, kNaval, 3, 3);
    // Placed at (0,0), on no hex, because a unit carried by the fleet must not also stand on the
    // map.
    cargo = addTestUnit(1, kLand, 0, 0);
    game.UnitCargo[fleet] = cargo;
    enemy = addTestUnit(2, kLand, 5, 5);
    game.OfficerCount = 1;
    game.OfficerRegime[1] = 1;
    game.UnitOfficer[formation] = 1;
    // Two fronts are made and the formation is on front 2, so lowering FrontCount to 1 is what
    // breaks the fronts check.
    ai.FrontCount = 2;
    game.UnitFront[formation] = 2;
  }

  StockTypes types{};
  int32_t shq = 0, formation = 0, fleet = 0, cargo = 0, enemy = 0;
};

TEST_F(StateChecksTest, ASoundGameHoldsEveryCheck) {
  const StateCheck c = checkState(1);
  EXPECT_EQ(c.problem, "") << c.name;
}

TEST_F(StateChecksTest, EachBreakIsNamedByItsCheck) {
  struct Case {
    const char* check;
    std::function<void(StateChecksTest&)> breakIt;
    std::string problem;
  };
  // Each row names the check expected to fail, how the world is broken, and the exact message. The
  // stack rows also move or clear a second slot, so only the mixed regimes or the gap is wrong,
  // not a unit's place.
  const Case cases[] = {
      {"unit places", [](auto& t) { game.HexUnit[7][7][1] = t.formation; },
       "unit 2 stands on two hexes (2,2) and (7,7)"},
      {"unit places", [](auto& t) { game.UnitCargo[t.fleet] = 0; },
       "unit 4 of regime 1 is on no hex and carried by none"},
      {"unit places", [](auto& t) { game.HexUnit[3][3][2] = t.cargo; },
       "unit 4 stands on (3,3) while carried by unit 3"},
      {"unit places", [](auto& t) { game.UnitRegime[t.formation] = 0; }, "hex (2,2) slot 2 holds the free record 2"},
      {"stacks", [](auto& t) { game.HexUnit[5][5][2] = t.fleet, game.HexUnit[3][3][1] = 0; },
       "the stack at (5,5) mixes regimes 2 and 1"},
      {"stacks", [](auto&) { game.HexUnit[2][2][1] = 0, game.HexUnit[2][2][3] = 1; },
       "the stack at (2,2) has a gap below slot 2"},
      {"links", [](auto& t) { game.UnitHQ[t.formation] = t.enemy; },
       "unit 2 names the headquarters 5 of regime 2"},
      {"links", [](auto& t) { game.UnitHQ[t.formation] = t.fleet; },
       "unit 2 names unit 3 as headquarters, which is none"},
      {"links", [](auto& t) { game.UnitRegime[t.cargo] = 0; }, "unit 3 carries 4, no live unit"},
      {"links", [](auto& t) { game.UnitOfficer[t.fleet] = 1; }, "officer 1 leads two units 2 and 3"},
      {"links", [](auto&) { game.OfficerRegime[1] = 0; }, "unit 2 is led by officer 1 of regime 0"},
      {"links", [](auto&) { game.OfficerInPool[1] = 1; }, "unit 2 is led by officer 1, who waits in the pool"},
      {"links", [](auto&) { game.RegimeSHQ[1][1] = 0; },
       "unit 1 holds SHQ slot 1 of regime 1, which names unit 0"},
      {"fronts", [](auto&) { ai.FrontCount = 1; }, "unit 2 has the front 2, but its regime made 1 fronts"},
      {"quantities", [](auto& t) { game.UnitInfQty[t.formation] = -1; }, "unit 2 has -1 troops in slot 1"},
      {"quantities", [](auto&) { game.SHQPoolQty[1][1][3] = -5; }, "pool slot 3 of SHQ 1 of regime 1 holds -5"},
      {"quantities", [](auto& t) { game.UnitSupply[t.enemy] = -1; }, "unit 5 has the supply -1"},
      {"counts", [](auto&) { game.UnitCount = 4; }, "unit 5 is live beyond UnitCount 4"},
      {"counts", [](auto&) { game.RegimeCount = 11; }, "RegimeCount is 11, outside 0..10"},
  };
  for (const Case& c : cases) {
    // Rebuilding first keeps one row's break from leaking into the next row.
    SetUp();
    c.breakIt(*this);
    const StateCheck found = checkState(1);
    // Streaming the expected problem labels a failed name match with the row it came from.
    EXPECT_STREQ(found.name, c.check) << c.problem;
    EXPECT_EQ(found.problem, c.problem);
  }
}

}  // namespace
