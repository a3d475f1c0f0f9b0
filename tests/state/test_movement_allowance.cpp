/*
 * Tests calcUnitMP, calcSlotMP and calcSlotMPNoStore, which return a carry percentage, store a
 * unit's movement points in UnitMP and report a speed class for a slot of a hex. The land cases
 * build a unit at (5,5) from up to four troop slots through landUnit, whose types weigh (slots 1
 * and 3) or carry (slots 2 and 4). Each case checks all three results. The expected carry
 * percentage is (C + 1) / (W + 1) × 100, truncated and at most 500, where W and C total weight ×
 * quantity and carry × quantity. Other tests cover fleets, air wings, the store flag, an unknown
 * theater and weights beyond 32 bits.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/movement_allowance.h"
#include "support/unit_fixtures.h"

namespace {

// One troop slot: the type's weight (slots 1, 3) or carry cap (slots 2, 4),
// its movement cap, and the quantity. No type when absent.
struct Slot {
  bool present = false;
  int32_t load = 0;
  int32_t movementCap = 0;
  int32_t qty = 0;
};
// Builds a present slot; a default Slot{} leaves that troop slot without a type.
Slot troops(int32_t load, int32_t movementCap, int32_t qty) { return {true, load, movementCap, qty}; }

struct LandCase {
  const char* name;
  Slot inf, mob, art, arm;
  bool shq;
  int32_t mp;
  int32_t speedClass;
  int32_t carryPct;
};

class MovementAllowance : public ::testing::Test {
protected:
  void SetUp() override { resetUnitTestGame(); }

  int32_t landUnit(const LandCase& c) {
    const int32_t u = addTestUnit(1, 0, 5, 5);
    // Each present slot gets a type of its own whose class is the slot number, so troop slot s + 1
    // holds type class s + 1.
    const Slot* slots[4] = {&c.inf, &c.mob, &c.art, &c.arm};
    for (int s = 0; s < 4; ++s) {
      if (!slots[s]->present) continue;
      // Slots 2 and 4 get a carry capacity and weigh nothing; slots 1 and 3 get a weight and carry
      // nothing.
      const bool carries = s == 1 || s == 3;
      const int32_t t = addTestType({.theater = 0,
                                     .typeClass = s + 1,
                                     .weight = carries ? 0 : slots[s]->load,
                                     .carryCap = carries ? slots[s]->load : 0,
                                     .movementCap = slots[s]->movementCap});
      setTestTroops(u, s + 1, t, slots[s]->qty);
    }
    // Setting UnitSHQSlot makes the unit a strategic HQ, for which the land case expects a single
    // point.
    if (c.shq) game.UnitSHQSlot[u] = 1;
    return u;
  }
};

TEST_F(MovementAllowance, LandFormations) {
  // In "guns walk, infantry slower", W is 10 × 5 + 2 × 10 = 70 and C is 10, so 11 / 71 × 100
  // truncates to 15. With weight 0 and no carriers both totals are 0, which gives 100, but the MP
  // comes out as kNoMovementLimit.
  const LandCase cases[] = {
      // 10 x weight 5 against 5 x carry 10: ratio 51/51, everything rides.
      {"trucks carry all", troops(5, 8, 10), troops(10, 20, 5), {}, {}, false, 20, kSpeedTruck, 100},
      // W 9, C 8: 1 / (10/9) x 100 lies just below 90.
      {"one short of riding", troops(1, 8, 9), troops(1, 20, 8), {}, {}, false, 8, kSpeedFoot, 89},
      {"nothing to carry", {}, troops(10, 20, 1), {}, {}, false, 20, kSpeedTruck, 500},
      {"slower armour sets pace", troops(5, 8, 10), troops(10, 20, 3), {}, troops(5, 14, 4), false, 14, kSpeedArmour,
       100},
      {"faster armour does not", troops(5, 8, 10), troops(10, 12, 3), {}, troops(5, 14, 4), false, 12, kSpeedTruck,
       100},
      {"armour alone", {}, {}, {}, troops(5, 14, 5), false, 14, kSpeedArmour, 500},
      // Guns too heavy to ride: the slower of guns and infantry.
      {"guns walk, infantry slower", troops(5, 4, 10), troops(10, 20, 1), troops(10, 6, 2), {}, false, 4, kSpeedFoot, 15},
      {"guns walk, infantry faster", troops(5, 8, 10), troops(10, 20, 1), troops(10, 6, 2), {}, false, 6,
       kSpeedArtillery, 15},
      {"guns alone walk", {}, {}, troops(10, 6, 2), {}, false, 6, kSpeedArtillery, 4},
      // Guns weigh exactly what the trucks carry: they ride, the infantry walks.
      {"guns ride, infantry walks", troops(5, 8, 10), troops(10, 20, 1), troops(10, 6, 1), {}, false, 8, kSpeedFoot,
       18},
      {"rides but nothing to ride in", troops(0, 8, 5), {}, {}, {}, false, kNoMovementLimit, kSpeedNone, 100},
      {"types without troops", troops(5, 8, 0), troops(10, 20, 0), {}, {}, false, 0, kSpeedTruck, 100},
      {"strategic HQ with troops", troops(5, 8, 10), troops(10, 20, 5), {}, {}, true, 1, kSpeedTruck, 100},
  };
  for (const LandCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting per case makes the case's own types the only ones in the game.
    resetUnitTestGame();
    const int32_t u = landUnit(c);
    EXPECT_EQ(calcUnitMP(u, false), c.carryPct);
    EXPECT_EQ(game.UnitMP[u], c.mp);
    EXPECT_EQ(calcSlotMPNoStore(5, 5, 1), c.speedClass);
  }
}

// The carry percentage at its rounding edges, W infantry weight against C
// truck capacity.
TEST_F(MovementAllowance, CarryPercentageRounding) {
  // Each infantry weighs 1 and each truck carries 1, so W and C are troop counts. W 2, C 0 gives
  // 1/3, that is 33, and W 0, C 10 gives 1100, held at 500. W 9, C 8 comes out 89 as in the land
  // cases.
  struct Edge {
    int32_t w, c, pct;
  } edges[] = {
      {9, 8, 89}, {50, 50, 100}, {8, 9, 111}, {2, 0, 33}, {4, 0, 20}, {1, 9, 500}, {0, 10, 500}, {0, 0, 100},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(::testing::Message() << "W " << e.w << " C " << e.c);
    resetUnitTestGame();
    const int32_t inf = addTestType({.theater = 0, .typeClass = 1, .weight = 1, .movementCap = 8});
    const int32_t truck = addTestType({.theater = 0, .typeClass = 2, .weight = 0, .carryCap = 1, .movementCap = 20});
    const int32_t u = addTestUnit(1, 0, 5, 5);
    setTestTroops(u, 1, inf, e.w);
    setTestTroops(u, 2, truck, e.c);
    EXPECT_EQ(calcUnitMP(u, true), e.pct);
  }
}

TEST_F(MovementAllowance, FleetsAndAirWings) {
  const StockTypes t = addStockTypes();
  const int32_t wing = addTestUnit(1, 2, 5, 5);
  setTestTroops(wing, 1, t.fighter, 10);
  setTestTroops(wing, 3, t.bomber, 5);
  // With the store flag false, calcSlotMP writes the wing's 20 points to UnitMP, while the wing's
  // slot reports kSpeedNone.
  EXPECT_EQ(calcSlotMP(5, 5, 1, false), 100);
  EXPECT_EQ(game.UnitMP[wing], 20);
  EXPECT_EQ(calcSlotMPNoStore(5, 5, 1), kSpeedNone);

  // Types without troops still set the pace of a fleet.
  const int32_t fleet = addTestUnit(1, 1, 6, 6);
  setTestTroops(fleet, 1, t.warship, 0);
  setTestTroops(fleet, 2, t.cargoShip, 0);
  calcUnitMP(fleet, false);
  // Both ship types have zero troops, yet the fleet still gets 30 points.
  EXPECT_EQ(game.UnitMP[fleet], 30);

  const int32_t fast = addTestType({.theater = 1, .typeClass = 1, .movementCap = 150});
  const int32_t clipper = addTestUnit(1, 1, 7, 7);
  setTestTroops(clipper, 1, fast, 3);
  // A movement cap of 150 is stored as 99, while the call returns 100.
  EXPECT_EQ(calcUnitMP(clipper, false), 100);
  EXPECT_EQ(game.UnitMP[clipper], 99);

  // A strategic HQ at sea keeps the fleet's rule, not the HQ's single point.
  game.UnitSHQSlot[clipper] = 1;
  calcUnitMP(clipper, false);
  EXPECT_EQ(game.UnitMP[clipper], 99);
}

TEST_F(MovementAllowance, NoStoreLeavesMovementPoints) {
  const StockTypes t = addStockTypes();
  const int32_t u = addTestUnit(1, 0, 5, 5);
  setTestTroops(u, 1, t.infantry, 10);
  setTestTroops(u, 2, t.trucks, 5);
  game.UnitMP[u] = 3;
  // With the store flag true, the percentage and speed class are produced but the 3 points stay;
  // the false call then stores 20.
  EXPECT_EQ(calcSlotMP(5, 5, 1, true), 100);
  EXPECT_EQ(calcSlotMPNoStore(5, 5, 1), kSpeedTruck);
  EXPECT_EQ(game.UnitMP[u], 3);
  EXPECT_EQ(calcSlotMP(5, 5, 1, false), 100);
  EXPECT_EQ(game.UnitMP[u], 20);
}

TEST_F(MovementAllowance, UnknownTheaterHasNoMovement) {
  const int32_t u = addTestUnit(1, 3, 5, 5);
  game.UnitMP[u] = 7;
  // Theater 3 returns 100 and overwrites the 7 points with 0.
  EXPECT_EQ(calcUnitMP(u, false), 100);
  EXPECT_EQ(game.UnitMP[u], 0);
}

// Scenario data can make weight x quantity exceed 32 bits; the ratio must
// still say "does not ride".
TEST_F(MovementAllowance, HugeWeightsDoNotWrap) {
  const int32_t heavy = addTestType({.theater = 0, .typeClass = 1, .weight = 2000000000, .movementCap = 3});
  const int32_t truck = addTestType({.theater = 0, .typeClass = 2, .weight = 0, .carryCap = 10, .movementCap = 20});
  const int32_t u = addTestUnit(1, 0, 5, 5);
  setTestTroops(u, 1, heavy, 4);
  setTestTroops(u, 2, truck, 1);
  // W is 2,000,000,000 × 4 = 8,000,000,000 against C 10, so the ratio truncates to 0 and the unit
  // moves at the heavy type's cap of 3.
  EXPECT_EQ(calcUnitMP(u, false), 0);
  EXPECT_EQ(game.UnitMP[u], 3);
}

}  // namespace
