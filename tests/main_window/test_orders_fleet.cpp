// Unloading and loading fleets: refusals, landings on empty, own and enemy
// coasts.

#include <algorithm>

#include "combat/battle_report.h"
#include "main_window/fleet_orders.h"
#include "main_window/order_executor.h"
#include "main_window/order_state.h"
#include "state/hex_geometry.h"
#include "state/unit_slots.h"
#include "orders_fixture.h"

namespace {

// The fixture puts a loaded fleet on hex 5,5 and arms its unload order. The cargo is regime 1
// infantry with readiness 35, and coast is the neighbour in direction 3.
class FleetOrdersTest : public OrdersTest {
protected:
  void SetUp() override {
    OrdersTest::SetUp();
    // Refusals shows that an unload onto this landscape 4 hex is refused as not land.
    game.HexLandscape[5][5] = 4;
    fleet = addTestUnit(1, 1, 5, 5);
    setTestTroops(fleet, 2, types.cargoShip, 1);
    cargo = infantry(1, 0, 0);
    // 35 minus the landing's loss of 30 falls under the floor, so the landed value shows the
    // clamp.
    game.UnitReadiness[cargo] = 35;
    game.UnitCargo[fleet] = cargo;
    coast = getHexNeighbour(5, 5, 3);
    select(5, 5, 1);
    clickUnload();
  }

  // As a map click does, the clicked hex is the one last drawn with the selection mark.
  FleetOrderEnd unloadAt(HexXY h) {
    select(h.x, h.y, 0);
    game.PrevSelX = h.x;
    game.PrevSelY = h.y;
    // Returns Pending while the order is refused or waiting, and Done once it has ended.
    return unloadOrder(report);
  }

  // The selection and its mark are back on the fleet.
  static void markBackOnFleet() {
    EXPECT_EQ((HexXY{game.SelX, game.SelY}), (HexXY{5, 5}));
    EXPECT_EQ((HexXY{game.PrevSelX, game.PrevSelY}), (HexXY{5, 5}));
  }

  int32_t fleet = 0, cargo = 0;
  HexXY coast{};
  BattleRecorder report;
};

// Each change is undone before the next attempt, and the cargo never leaves the fleet. Five
// refusals give only four messages, because the last one, with landscape 6 on the coast, is
// refused without a message.
TEST_F(FleetOrdersTest, Refusals) {
  game.UnitTheater[cargo] = 2;
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Pending);
  game.UnitTheater[cargo] = 0;
  EXPECT_EQ(unloadAt({5, 5}), FleetOrderEnd::Pending);
  EXPECT_EQ(unloadAt({8, 5}), FleetOrderEnd::Pending);
  // The coast is given to regime 3, whose refusal message says regime 1 is at peace with it.
  ownHex(coast.x, coast.y, 3);
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Pending);
  ownHex(coast.x, coast.y, 0);
  game.HexLandscape[coast.x][coast.y] = 6;
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Pending);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"You can only unload an air unit inside a town.",
                                                      "You can only unload on a land hex. Select a land hex to unload.",
                                                      "Distance must be 1",
                                                      "You can't invade a regime you are at peace with."}));
  EXPECT_EQ(game.OrderUnload, 1);
  EXPECT_EQ(game.UnitCargo[fleet], cargo);
}

// The lander takes slot 1 and the hex, empties the fleet and loses all its MP. The order ends with
// the selection back on the fleet's slot 1.
TEST_F(FleetOrdersTest, LandingOnEmptyNeutralCoastTakesItAtACost) {
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Done);
  EXPECT_EQ(game.HexUnit[coast.x][coast.y][1], cargo);
  EXPECT_EQ(game.HexOwner[coast.x][coast.y], 1);
  EXPECT_EQ(game.UnitCargo[fleet], 0);
  EXPECT_EQ(game.UnitMP[cargo], 0);
  EXPECT_EQ(game.UnitReadiness[cargo], 10);  // 35 - 30, not below 10
  EXPECT_EQ(game.OrderUnload, 0);
  markBackOnFleet();
  EXPECT_EQ(game.SelSlot, 1);
}

// Readiness a file may set at the lowest 32-bit value: the landing's loss
// stops at the floor of 10 instead of wrapping round to a high readiness.
TEST_F(FleetOrdersTest, LandingReadinessAtTheLowest32BitValueStopsAtTen) {
  game.UnitReadiness[cargo] = INT32_MIN;
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Done);
  EXPECT_EQ(game.UnitReadiness[cargo], 10);
}

TEST_F(FleetOrdersTest, LandingOnOwnCoastCostsOnlyMovementPoints) {
  ownHex(coast.x, coast.y, 1);
  // The unit already there keeps slot 1, so the lander goes into slot 2.
  const int32_t there = infantry(1, coast.x, coast.y);
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Done);
  EXPECT_EQ(game.HexUnit[coast.x][coast.y][1], there);
  EXPECT_EQ(game.HexUnit[coast.x][coast.y][2], cargo);
  EXPECT_EQ(game.UnitMP[cargo], 0);
  EXPECT_EQ(game.UnitReadiness[cargo], 35);
  // After a landing on an own coast, the selection ends on the coast instead of going back to the
  // fleet.
  EXPECT_EQ(game.SelX, coast.x);
}

TEST_F(FleetOrdersTest, FullOwnCoastLeavesTheOrderPending) {
  ownHex(coast.x, coast.y, 1);
  // With these, slots 1 to 3 are full, so there is no room to land; the refusal is silent and the
  // cargo stays aboard.
  for (int i = 0; i < 3; ++i) infantry(1, coast.x, coast.y);
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Pending);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.UnitCargo[fleet], cargo);
}

TEST_F(FleetOrdersTest, EmptyFleetLandsNothing) {
  game.UnitCargo[fleet] = 0;
  // With no cargo, the order waits and the coast's owner is unchanged.
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Pending);
  EXPECT_EQ(game.HexOwner[coast.x][coast.y], 0);
}

TEST_F(FleetOrdersTest, InvasionOfAPortWithWarshipsIsRefused) {
  ownHex(coast.x, coast.y, 2);
  const int32_t enemyFleet = addTestUnit(2, 1, coast.x, coast.y);
  setTestTroops(enemyFleet, 1, types.warship, 1);
  // An enemy port holding a warship fleet refuses the invasion before any battle is opened.
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Pending);
  EXPECT_EQ(ui.messages(), std::vector<std::string>{"You cannot invade town with warships in port"});
}

// Whatever the battle's outcome, a survivor is never put beside a defender,
// and it is never lost from both fleet and map.
TEST_F(FleetOrdersTest, InvasionEndsWithoutOverwritingADefender) {
  ownHex(coast.x, coast.y, 2);
  const int32_t enemyFleet = addTestUnit(2, 1, coast.x, coast.y);  // no warships: no bar
  const int32_t defender = infantry(2, coast.x, coast.y, 50);
  EXPECT_EQ(unloadAt(coast), FleetOrderEnd::Done);
  EXPECT_EQ(game.OrderUnload, 0);
  markBackOnFleet();
  // The landing opens at least one battle, whichever way it goes.
  EXPECT_GE(report.opened, 1);
  bool landed = false;
  for (int s = 1; s <= 3; ++s) {
    const int32_t u = game.HexUnit[coast.x][coast.y][s];
    if (u == cargo) landed = true;
  }
  // There are three possible outcomes. If the cargo landed, any unit still on the hex must now be
  // regime 1, and the hex and cargo are taken. If the cargo survived without landing, it is back
  // aboard and the coast stays regime 2's. Otherwise it is gone from the fleet too.
  if (landed) {
    for (int32_t d : {enemyFleet, defender}) {
      for (int s = 1; s <= 3; ++s)
        if (game.HexUnit[coast.x][coast.y][s] == d) EXPECT_EQ(game.UnitRegime[d], 1) << "defender beside lander";
    }
    EXPECT_EQ(game.HexOwner[coast.x][coast.y], 1);
    EXPECT_EQ(game.UnitCargo[fleet], 0);
  } else if (game.UnitRegime[cargo] > 0) {
    EXPECT_EQ(game.UnitCargo[fleet], cargo);
    EXPECT_EQ(game.HexOwner[coast.x][coast.y], 2);
  } else {
    EXPECT_EQ(game.UnitCargo[fleet], 0);
  }
}

// At 5 per troop against a carry of 100, heavy weighs 21 × 5 = 105 and does not fit, b weighs 100
// and fits exactly, and c weighs 5.
TEST_F(FleetOrdersTest, LoadingByWeightAndClosingTheStack) {
  game.OrderUnload = 0;
  game.UnitCargo[fleet] = 0;
  select(5, 5, 1);
  clickLoad();
  ASSERT_EQ(game.OrderLoad, 1);
  // Cargo ship carries 100; infantry weighs 5 a troop.
  const int32_t heavy = infantry(1, coast.x, coast.y, 21);
  const int32_t b = infantry(1, coast.x, coast.y, 20);
  const int32_t c = infantry(1, coast.x, coast.y, 1);
  select(coast.x, coast.y, 1);
  // Slot 1 holds heavy, which is too much weight, so loading is refused without a message.
  EXPECT_EQ(loadOrder(), FleetOrderEnd::Pending);
  EXPECT_TRUE(ui.messages().empty());
  // Swapping slots 1 and 2 puts b first, so the next load takes b.
  game.HexUnit[coast.x][coast.y][1] = b;
  game.HexUnit[coast.x][coast.y][2] = heavy;
  select(coast.x, coast.y, 1);
  game.PrevSelX = coast.x;
  game.PrevSelY = coast.y;
  EXPECT_EQ(loadOrder(), FleetOrderEnd::Done);
  EXPECT_EQ(game.UnitCargo[fleet], b);
  EXPECT_EQ(game.HexUnit[coast.x][coast.y][1], heavy);
  // After b leaves, the stack closes up: heavy moves to slot 1, c to slot 2, and slot 3 is
  // emptied.
  EXPECT_EQ(game.HexUnit[coast.x][coast.y][2], c);
  EXPECT_EQ(game.HexUnit[coast.x][coast.y][3], 0);
  markBackOnFleet();
  EXPECT_EQ(game.OrderLoad, 0);
  // The hex the formation left is drawn again with its neighbours (the fleet's
  // among them), or the corners of its counter and mark would stay on the map.
  using Redraw = ScriptedFrontend::Redraw;
  const auto& r = ui.redraws();
  EXPECT_NE(std::find(r.begin(), r.end(), Redraw{ScriptedFrontend::RedrawKind::HexesAround, coast.x, coast.y}),
            r.end());
}

TEST_F(FleetOrdersTest, WhoCannotBoard) {
  game.OrderUnload = 0;
  game.UnitCargo[fleet] = 0;
  // The load order is armed directly through the order fields, without a click.
  game.OrderHexX = 5;
  game.OrderHexY = 5;
  game.OrderHexSlot = 1;
  game.OrderLoad = 1;
  const int32_t k = infantry(1, coast.x, coast.y, 1);
  struct Case {
    const char* what;
    void (*spoil)(int32_t k, int32_t fleet);
  } cases[] = {
      {"other regime", [](int32_t u, int32_t) { game.UnitRegime[u] = 2; }},
      {"a fleet", [](int32_t u, int32_t) { game.UnitTheater[u] = 1; }},
      {"no movement points", [](int32_t u, int32_t) { game.UnitMP[u] = 0; }},
      {"fleet loaded", [](int32_t, int32_t f) { game.UnitCargo[f] = 77; }},
      {"an SHQ", [](int32_t u, int32_t) { game.UnitSHQSlot[u] = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils one condition and expects a silent refusal. The lines after it reset every
    // field touched, so each case fails only on its own condition.
    c.spoil(k, fleet);
    select(coast.x, coast.y, 1);
    EXPECT_EQ(loadOrder(), FleetOrderEnd::Pending);
    EXPECT_TRUE(ui.messages().empty());
    game.UnitRegime[k] = 1;
    game.UnitTheater[k] = 0;
    game.UnitMP[k] = 5;
    game.UnitCargo[fleet] = 0;
    game.UnitSHQSlot[k] = 0;
  }
  // With every condition restored, the same formation boards.
  EXPECT_EQ(loadOrder(), FleetOrderEnd::Done);
}

// A formation boards from the fleet's hex or a neighbouring one; from farther
// away it is told so and the order waits for another choice.
TEST_F(FleetOrdersTest, BoardingOnlyFromBesideTheFleet) {
  const HexXY twoAway = getHexNeighbour(coast.x, coast.y, 3);
  // This case checks that a hex two steps away is refused, not only far ones.
  ASSERT_EQ(calcHexDistance(5, 5, twoAway.x, twoAway.y), 2);
  struct Case {
    HexXY from;
    FleetOrderEnd end;
    std::vector<std::string> messages;
  };
  for (const Case& c : {Case{{5, 5}, FleetOrderEnd::Done, {}}, Case{coast, FleetOrderEnd::Done, {}},
                        Case{twoAway, FleetOrderEnd::Pending, {"Distance must be 1"}},
                        Case{{9, 9}, FleetOrderEnd::Pending, {"Distance must be 1"}}}) {
    SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y);
    game.OrderUnload = 0;
    game.UnitCargo[fleet] = 0;
    select(5, 5, 1);
    clickLoad();
    ASSERT_EQ(game.OrderLoad, 1);
    const int32_t k = infantry(1, c.from.x, c.from.y, 1);
    // On the fleet's own hex 5,5, the fleet holds slot 1, so the new formation sits in slot 2.
    select(c.from.x, c.from.y, game.HexUnit[c.from.x][c.from.y][2] == k ? 2 : 1);
    // Clearing here means each case's messages are only its own.
    ui.clearShown();
    EXPECT_EQ(loadOrder(), c.end);
    EXPECT_EQ(ui.messages(), c.messages);
    if (c.end == FleetOrderEnd::Done) {
      EXPECT_EQ(game.UnitCargo[fleet], k);
      EXPECT_EQ(game.OrderLoad, 0);
    } else {
      EXPECT_EQ(game.UnitCargo[fleet], 0);
      EXPECT_EQ(game.HexUnit[c.from.x][c.from.y][1], k) << "the formation stays where it stands";
      EXPECT_EQ(game.OrderLoad, 1) << "the order stays pending";
      // The refused formation is taken off the hex and its regime zeroed, so the next case finds
      // no leftover formation.
      leaveStack(c.from.x, c.from.y, 1);
      game.UnitRegime[k] = 0;
    }
  }
}

}  // namespace
