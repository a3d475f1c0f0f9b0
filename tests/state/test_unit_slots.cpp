/*
 * Tests unit-record and SHQ-slot allocation, THQ numbering, counter pictures and the three-place
 * unit stacks of each hex. getFreeUnit reuses a record whose regime is 0 before it appends, and it
 * clears that record's links. getFreeSHQSlot reclaims slots whose SHQ has gone to another regime.
 * updateUnitStats assigns THQ numbers and also sets UnitSprite, which is 180 + 20 × kind + colour.
 * For the current regime's own units, the colour becomes 20 when out of command and 19 when out of
 * supply, and a type override can replace the whole picture. ScriptedFrontend records the messages
 * shown to the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/remove_hq.h"
#include "state/unit_slots.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

class UnitSlots : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame();
    addTestRegime(1, {.colour = 3});
    addTestRegime(2, {.colour = 7, .people = 2, .portraitSet = 2});
    types = addStockTypes();
  }
  StockTypes types{};
  ScriptedFrontend ui;
};

// Record 3 belongs to regime 0, so it is handed out without raising UnitCount, and its HQ link,
// THQ flag and SHQ slot are cleared. Once it is owned again, the next call appends record 6.
TEST_F(UnitSlots, FreeRecordsAreReusedBeforeNewOnes) {
  for (int i = 0; i < 5; ++i) addTestUnit(1, 0, 0, 0);
  game.UnitRegime[3] = 0;
  game.UnitHQ[3] = 4;
  game.UnitIsTHQ[3] = 1;
  game.UnitSHQSlot[3] = 2;
  EXPECT_EQ(getFreeUnit(), 3);
  EXPECT_EQ(game.UnitCount, 5);
  EXPECT_EQ(game.UnitHQ[3], 0);
  EXPECT_EQ(game.UnitIsTHQ[3], 0);
  EXPECT_EQ(game.UnitSHQSlot[3], 0);

  game.UnitRegime[3] = 1;
  EXPECT_EQ(getFreeUnit(), 6);
  EXPECT_EQ(game.UnitCount, 6);
  EXPECT_TRUE(ui.messages().empty());
}

// With every record owned, the call returns 0 and shows exactly one message.
TEST_F(UnitSlots, FullUnitTableIsRefused) {
  for (int u = 1; u <= kMaxUnits; ++u) game.UnitRegime[u] = 1;
  game.UnitCount = kMaxUnits;
  EXPECT_EQ(getFreeUnit(), 0);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0],
            "You are playing a scenario that has exceed  2000 units. An error has just occured. It is not possible "
            "to create another unit either for you or for the AI.");
}

// Each slot is filled before the next call, so slots come back in order 1 to kMaxSHQSlots; one
// more call returns 0 and shows a message.
TEST_F(UnitSlots, SHQSlotsUpToFiftyThenRefused) {
  game.CurrentRegime = 1;
  setEngineVar(Ev::PoolSlots, 4);
  for (int k = 1; k <= kMaxSHQSlots; ++k) {
    const int32_t slot = getFreeSHQSlot();
    ASSERT_EQ(slot, k);
    const int32_t shq = addTestUnit(1, 0, 0, 0);
    game.RegimeSHQ[1][slot] = shq;
    game.UnitSHQSlot[shq] = slot;
  }
  EXPECT_EQ(getFreeSHQSlot(), 0);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0], "This is a bug. To many SHQs for this player. Game will go beserk now");
}

// Slot 2's SHQ now belongs to regime 2, so slot 2 counts as free. Its RegimeSHQ entry, pool types,
// quantities and mobility cap are all zeroed, while slot 1 keeps its SHQ.
TEST_F(UnitSlots, LostSHQSlotIsReclaimedWithAnEmptyPool) {
  game.CurrentRegime = 1;
  setEngineVar(Ev::PoolSlots, 3);
  const int32_t first = addTestUnit(1, 0, 0, 0);
  const int32_t captured = addTestUnit(1, 0, 0, 0);
  game.RegimeSHQ[1][1] = first;
  game.RegimeSHQ[1][2] = captured;
  game.UnitRegime[captured] = 2;  // now another regime's
  game.SHQPoolType[1][2][3] = types.infantry;
  game.SHQPoolQty[1][2][3] = 40;
  game.SHQPoolMobCap[1][2] = 12;
  EXPECT_EQ(getFreeSHQSlot(), 2);
  EXPECT_EQ(game.RegimeSHQ[1][2], 0);
  EXPECT_EQ(game.SHQPoolType[1][2][3], 0);
  EXPECT_EQ(game.SHQPoolQty[1][2][3], 0);
  EXPECT_EQ(game.SHQPoolMobCap[1][2], 0);
  EXPECT_EQ(game.RegimeSHQ[1][1], first);
}

// The pool count comes from the scenario; a value beyond the pool table must
// not write past it.
TEST_F(UnitSlots, HugePoolCountStaysInsideThePool) {
  game.CurrentRegime = 1;
  setEngineVar(Ev::PoolSlots, 100000);
  // Clearing stops at kMaxPoolSlots: that entry is zeroed, while the value 5 at slot 2's entry 0,
  // next in memory, survives.
  game.SHQPoolType[1][1][kMaxPoolSlots] = 9;
  game.SHQPoolType[1][2][0] = 5;  // the next slot's row follows in memory
  EXPECT_EQ(getFreeSHQSlot(), 1);
  EXPECT_EQ(game.SHQPoolType[1][1][kMaxPoolSlots], 0);
  EXPECT_EQ(game.SHQPoolType[1][2][0], 5);
}

// Flags the unit as a THQ but leaves it unnumbered; updateUnitStats assigns the number.
int32_t makeTestTHQ(int32_t regime) {
  const int32_t t = addTestUnit(regime, 0, 0, 0);
  game.UnitIsTHQ[t] = 1;
  return t;
}

// Only 30 numbers exist, so of 32 THQs the first 30 take 1 to 30 in order and the last two get 0.
TEST_F(UnitSlots, THQNumbersStayConsistentAcrossRemovals) {
  std::vector<int32_t> thqs;
  for (int i = 0; i < 32; ++i) {
    thqs.push_back(makeTestTHQ(1));
    updateUnitStats(thqs.back());
  }
  for (int i = 0; i < 30; ++i) EXPECT_EQ(game.UnitTHQSlot[thqs[i]], i + 1);
  EXPECT_EQ(game.UnitTHQSlot[thqs[30]], 0);  // the list is full
  EXPECT_EQ(game.UnitTHQSlot[thqs[31]], 0);

  // A registered THQ keeps its number across calls.
  updateUnitStats(thqs[4]);
  EXPECT_EQ(game.UnitTHQSlot[thqs[4]], 5);

  // Removing two frees their numbers for the next ones, lowest first.
  removeTHQ(thqs[4]);
  game.UnitRegime[thqs[4]] = 0;
  removeTHQ(thqs[11]);
  game.UnitRegime[thqs[11]] = 0;
  // Removing numbers 5 and 12 frees both; thqs[31] is updated first and takes 5, then thqs[30]
  // takes 12.
  updateUnitStats(thqs[31]);
  updateUnitStats(thqs[30]);
  EXPECT_EQ(game.UnitTHQSlot[thqs[31]], 5);
  EXPECT_EQ(game.UnitTHQSlot[thqs[30]], 12);

  // Every number names one THQ, and that THQ carries it.
  std::vector<int32_t> seen;
  // Checks both directions of the link: each RegimeTHQ entry names a distinct THQ carrying that
  // number, and entries from 31 on stay empty.
  for (int k = 1; k <= 30; ++k) {
    const int32_t t = game.RegimeTHQ[1][k];
    ASSERT_GT(t, 0);
    EXPECT_EQ(game.UnitTHQSlot[t], k);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), t), 0);
    seen.push_back(t);
  }
  for (int k = 31; k <= kMaxTHQSlots; ++k) EXPECT_EQ(game.RegimeTHQ[1][k], 0);
}

// other takes number 1. Updating formation f numbers its still-unnumbered THQ as 2 and copies 2 to
// f. Once f is detached, its number drops to 0.
TEST_F(UnitSlots, FormationCarriesItsTHQNumber) {
  const int32_t other = makeTestTHQ(1);
  updateUnitStats(other);
  const int32_t thq = makeTestTHQ(1);
  const int32_t f = addTestUnit(1, 0, 3, 3);
  game.UnitHQ[f] = thq;
  updateUnitStats(f);  // numbers the THQ on the way
  EXPECT_EQ(game.UnitTHQSlot[thq], 2);
  EXPECT_EQ(game.UnitTHQSlot[f], 2);

  game.UnitHQ[f] = 0;
  updateUnitStats(f);
  EXPECT_EQ(game.UnitTHQSlot[f], 0);
}

// Counter pictures: 180 + 20 x kind + colour (regime 1 has colour 3).
TEST_F(UnitSlots, CounterKinds) {
  // Column 9 is set to 1 on this artillery-class type; the case that uses it is expected to show a
  // foot counter, not an artillery one.
  const int32_t shortGuns = addTestType({.theater = 0, .typeClass = 3, .weight = 10, .movementCap = 6, .cost = 100});
  game.TypeData[shortGuns][9] = 1;
  struct Case {
    const char* name;
    int32_t theater;
    std::vector<std::pair<int, std::pair<int32_t, int32_t>>> troops;  // slot, type, qty
    int32_t isTHQ, shqSlot;
    int32_t kind;
  } cases[] = {
      {"foot", 0, {{1, {types.infantry, 10}}}, 0, 0, 1},
      {"riding infantry", 0, {{1, {types.infantry, 10}}, {2, {types.trucks, 5}}}, 0, 0, 4},
      {"no troops rides", 0, {}, 0, 0, 4},
      {"artillery", 0, {{1, {types.infantry, 1}}, {3, {types.artillery, 5}}}, 0, 0, 5},
      {"short-range guns do not count", 0, {{1, {types.infantry, 1}}, {3, {shortGuns, 5}}}, 0, 0, 1},
      {"armour", 0, {{1, {types.infantry, 1}}, {4, {types.tanks, 5}}}, 0, 0, 6},
      // Equal troop values: the infantry test comes last and wins.
      {"tie goes to infantry", 0, {{1, {types.infantry, 5}}, {4, {types.tanks, 5}}}, 0, 0, 4},
      {"tactical HQ", 0, {{1, {types.infantry, 10}}}, 1, 0, 2},
      {"strategic HQ", 0, {{1, {types.infantry, 10}}}, 0, 1, 3},
      {"fleet", 1, {{1, {types.warship, 3}}}, 0, 0, 7},
      {"air wing", 2, {{1, {types.fighter, 3}}}, 0, 0, 8},
  };
  // Each case builds a fresh regime-1 unit, which has colour 3; armour, kind 6, gives 180 + 120 +
  // 3 = 303.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t u = addTestUnit(1, c.theater, 0, 0);
    for (const auto& [slot, troop] : c.troops) setTestTroops(u, slot, troop.first, troop.second);
    game.UnitIsTHQ[u] = c.isTHQ;
    game.UnitSHQSlot[u] = c.shqSlot;
    updateUnitStats(u);
    EXPECT_EQ(game.UnitSprite[u], 180 + 20 * c.kind + 3);
  }
}

TEST_F(UnitSlots, CommandAndSupplyColours) {
  const int32_t shq = addTestUnit(1, 0, 0, 0);
  game.UnitSHQSlot[shq] = 1;
  const int32_t thq = makeTestTHQ(1);
  const int32_t f = addTestUnit(1, 0, 0, 0);
  setTestTroops(f, 1, types.infantry, 10);
  // Subtracts 200, the foot counter's 180 + 20 × 1, leaving only the colour part.
  auto colour = [&](int32_t u) {
    updateUnitStats(u);
    return game.UnitSprite[u] - 200;  // foot counter
  };

  game.CurrentRegime = 1;
  // Only the full chain from formation to THQ to SHQ gives the regime colour 3; out of supply
  // gives 19, and being out of command overrides supply and gives 20.
  EXPECT_EQ(colour(f), 20) << "no THQ";
  game.UnitHQ[f] = thq;
  EXPECT_EQ(colour(f), 20) << "THQ without SHQ";
  game.UnitHQ[thq] = shq;
  EXPECT_EQ(colour(f), 3);
  game.UnitSupply[f] = 0;
  EXPECT_EQ(colour(f), 19) << "in command, out of supply";
  game.UnitHQ[f] = 0;
  EXPECT_EQ(colour(f), 20) << "out of command shows only that";

  game.EditMode = 1;
  EXPECT_EQ(colour(f), 3) << "editing";
  game.EditMode = 0;
  game.CurrentRegime = 2;
  EXPECT_EQ(colour(f), 3) << "another regime's unit";

  // The SHQ is always in command and supplied.
  game.CurrentRegime = 1;
  game.UnitSupply[shq] = 0;
  updateUnitStats(shq);
  // SHQ kind 3 gives 180 + 60 + 3 = 243 despite zero supply.
  EXPECT_EQ(game.UnitSprite[shq], 180 + 60 + 3);

  // A file's colour number may be any 32-bit value; the picture number stops
  // at the end of the range.
  for (const int32_t c : {INT32_MAX, INT32_MIN}) {
    game.RegimeBaseHexSprite[1] = c;
    // With base colour INT32_MAX the picture stays INT32_MAX instead of wrapping; INT32_MIN simply
    // gains 240.
    EXPECT_EQ(counterPicture(shq), c == INT32_MAX ? INT32_MAX : c + 240) << c;
  }
}

TEST_F(UnitSlots, TypeCounterOverrides) {
  const int32_t shq = addTestUnit(1, 0, 0, 0);
  game.UnitSHQSlot[shq] = 1;
  const int32_t thq = makeTestTHQ(1);
  game.UnitHQ[thq] = shq;
  game.TypeCounterOverride[types.tanks] = 450;
  game.TypeCounterOverride[types.bomber] = 470;
  game.CurrentRegime = 1;

  const int32_t armour = addTestUnit(1, 0, 0, 0);
  setTestTroops(armour, 4, types.tanks, 10);
  game.UnitHQ[armour] = thq;
  updateUnitStats(armour);
  // The override of 450 applies only while the armour is in command; detached, it falls back to
  // kind 6 with colour 20, giving 320.
  EXPECT_EQ(game.UnitSprite[armour], 450);
  game.UnitHQ[armour] = 0;  // out of command: the computed counter
  updateUnitStats(armour);
  EXPECT_EQ(game.UnitSprite[armour], 180 + 120 + 20);

  const int32_t wing = addTestUnit(1, 2, 0, 0);
  setTestTroops(wing, 3, types.bomber, 2);
  updateUnitStats(wing);  // at sea and in the air the override holds even out of command
  // Theater 2 keeps its override of 470 with no HQ; with the bomber quantity at 0 it shows kind 8
  // with colour 20, giving 360.
  EXPECT_EQ(game.UnitSprite[wing], 470);
  setTestTroops(wing, 3, types.bomber, 0);
  updateUnitStats(wing);
  EXPECT_EQ(game.UnitSprite[wing], 180 + 160 + 20);
}

// In the editing state no regime stays
// current after a unit's values are worked out, whichever regime a loaded
// file's header or an editing step left behind.
TEST_F(UnitSlots, EditingLeavesNoRegimeBehind) {
  const int32_t f = addTestUnit(2, 0, 0, 0);
  setTestTroops(f, 1, types.infantry, 10);
  game.EditMode = 1;
  game.CurrentRegime = 2;
  updateUnitStats(f);
  EXPECT_EQ(game.CurrentRegime, 0);
  // In edit mode CurrentRegime is reset to 0, even for unit 0, while the sprite uses regime 2's
  // colour 7: 180 + 20 + 7 = 207.
  EXPECT_EQ(game.UnitSprite[f], 180 + 20 * 1 + 7) << "the unit keeps its own regime's colour";

  game.CurrentRegime = 1;
  updateUnitStats(0);  // not a unit: nothing to work out, still no regime left
  EXPECT_EQ(game.CurrentRegime, 0);

  game.EditMode = 0;
  game.CurrentRegime = 2;
  updateUnitStats(f);
  EXPECT_EQ(game.CurrentRegime, 2) << "in a game the regime whose turn it is stays";
}

TEST_F(UnitSlots, ClosingUpStacks) {
  struct Case {
    int32_t before[3];
    int32_t after[3];
  } cases[] = {
      {{7, 0, 9}, {7, 9, 0}}, {{0, 8, 9}, {8, 9, 0}}, {{0, 8, 0}, {8, 0, 0}},
      {{0, 0, 9}, {0, 9, 0}}, {{7, 8, 9}, {7, 8, 9}},
  };
  // closeUpStack slides occupied places down over gaps and keeps their order; {0,8,9} becomes
  // {8,9,0}.
  for (const Case& c : cases) {
    for (int s = 0; s < 3; ++s) game.HexUnit[3][3][s + 1] = c.before[s];
    closeUpStack(3, 3);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(game.HexUnit[3][3][s + 1], c.after[s]) << c.before[0] << c.before[1] << c.before[2];
  }
}

TEST_F(UnitSlots, LeavingAStackMovesTheUnitsAboveDown) {
  struct Case {
    int32_t before[3];
    int32_t slot;
    int32_t after[3];
  } cases[] = {
      {{7, 8, 9}, 1, {8, 9, 0}}, {{7, 8, 9}, 2, {7, 9, 0}}, {{7, 8, 9}, 3, {7, 8, 0}},
      {{7, 0, 9}, 1, {0, 9, 0}}, {{7, 8, 9}, 0, {7, 8, 9}}, {{7, 8, 9}, 4, {7, 8, 9}},
  };
  // leaveStack empties the given place and moves only the units above it down; {7,0,9} with place
  // 1 gives {0,9,0}. Places 0 and 4 change nothing.
  for (const Case& c : cases) {
    for (int s = 0; s < 3; ++s) game.HexUnit[3][3][s + 1] = c.before[s];
    leaveStack(3, 3, c.slot);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(game.HexUnit[3][3][s + 1], c.after[s]) << "slot " << c.slot;
  }
}

// takeOutOfStack searches only the given hex for the unit number; it returns false when the unit
// is absent, otherwise it removes the unit and closes up the stack.
TEST_F(UnitSlots, ATakenOutUnitIsFoundByNumber) {
  for (int s = 1; s <= 3; ++s) game.HexUnit[3][3][s] = 6 + s;
  EXPECT_FALSE(takeOutOfStack(3, 3, 12));
  EXPECT_FALSE(takeOutOfStack(4, 3, 8));
  EXPECT_TRUE(takeOutOfStack(3, 3, 8));
  EXPECT_EQ(game.HexUnit[3][3][1], 7);
  EXPECT_EQ(game.HexUnit[3][3][2], 9);
  EXPECT_EQ(game.HexUnit[3][3][3], 0);
}

TEST_F(UnitSlots, FirstEmptySlot) {
  struct Case {
    int32_t stack[3];
    int32_t empty;
  } cases[] = {
      {{0, 0, 0}, 1}, {{7, 0, 0}, 2}, {{7, 8, 0}, 3}, {{7, 0, 9}, 2}, {{0, 8, 9}, 1}, {{7, 8, 9}, 0},
  };
  // Returns the lowest empty place from 1 to 3, or 0 when the stack is full or the hex lies off
  // the map.
  for (const Case& c : cases) {
    for (int s = 0; s < 3; ++s) game.HexUnit[3][3][s + 1] = c.stack[s];
    EXPECT_EQ(firstEmptySlot(3, 3), c.empty) << c.stack[0] << c.stack[1] << c.stack[2];
  }
  EXPECT_EQ(firstEmptySlot(0, 3), 0);
  EXPECT_EQ(firstEmptySlot(3, kMaxMap + 1), 0);
}

TEST_F(UnitSlots, ALanderTakesTheHexOnlyWhenNoOtherRegimeHoldsIt) {
  const int32_t lander = addTestUnit(1, 0, 0, 0);
  const int32_t friendAshore = addTestUnit(1, 0, 0, 0);
  const int32_t defender = addTestUnit(2, 0, 0, 0);
  game.HexOwner[5][5] = 2;

  // A regime-2 unit in place 1 blocks the lander and keeps ownership; with only a friend in place
  // 2, the lander takes place 1 and regime 1 takes the hex.
  game.HexUnit[5][5][1] = defender;
  EXPECT_FALSE(placeLander(lander, 5, 5));
  EXPECT_EQ(game.HexOwner[5][5], 2);

  game.HexUnit[5][5][1] = 0;
  game.HexUnit[5][5][2] = friendAshore;
  ASSERT_TRUE(placeLander(lander, 5, 5));
  EXPECT_EQ(game.HexUnit[5][5][1], lander);
  EXPECT_EQ(game.HexOwner[5][5], 1);

  game.HexUnit[5][5][3] = friendAshore;
  EXPECT_FALSE(placeLander(lander, 5, 5)) << "a full stack takes nobody";
}

}  // namespace
