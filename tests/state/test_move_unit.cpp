/*
 * Tests doMoveUnit, which moves the unit in the ordered hex and slot to the selected hex, and
 * calcSoftAttackStrength. The fixture builds three regimes and the stock unit types, makes regime
 * 1 current and puts its hex (5,5) in area 7. Each test lays a route with setRoute the way a range
 * fill would, places a mover with moverAt and sets the pending order with order. It then calls
 * doMoveUnit and checks the stacks, movement points, readiness, hex owners and areas, and the
 * redraws the scripted frontend recorded. Loops over cases either reset the game or empty the two
 * hexes first, because the fixture's state carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "state/game_state.h"
#include "state/move_unit.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

using Redraw = ScriptedFrontend::Redraw;
using RedrawKind = ScriptedFrontend::RedrawKind;

class MoveUnit : public ::testing::Test {
protected:
  void SetUp() override {
    resetUnitTestGame();
    addTestRegime(1, {.colour = 2});
    addTestRegime(2, {.colour = 5, .people = 2, .portraitSet = 2});
    addTestRegime(3, {.colour = 8, .people = 3, .portraitSet = 3});
    types = addStockTypes();
    game.CurrentRegime = 1;
    // Regime 1 holds the unit's starting hex in area 7, so a hex it takes is expected to end up in
    // area 7.
    game.HexOwner[5][5] = 1;
    game.HexArea[5][5] = 7;
  }

  // The route a range fill would leave for the destination: the hexes from
  // the unit's own hex up to the one before the destination.
  void setRoute(HexXY dest, const std::vector<HexXY>& hexes, int16_t cost) {
    // Entry 0 is never written. For a single route hex {5,5} the step is 2 and entry 1 holds
    // (5,5); the destination itself is not stored in the path.
    game.HexRangeStep[dest.x][dest.y] = static_cast<int32_t>(hexes.size()) + 1;
    for (size_t k = 0; k < hexes.size(); ++k) game.HexRangePath[dest.x][dest.y][k + 1] = hexes[k];
    game.HexRangeCost[dest.x][dest.y] = cost;
  }

  // Adds a regime-1 unit with ten troops in slot 1: infantry on land (theater 0), a warship at sea
  // (1) and a fighter otherwise. Readiness starts at 80, so a 5% loss shows as 76.
  int32_t moverAt(int32_t theater, int32_t x, int32_t y, int32_t mp) {
    const int32_t u = addTestUnit(1, theater, x, y);
    setTestTroops(u, 1, theater == 0 ? types.infantry : theater == 1 ? types.warship : types.fighter, 10);
    game.UnitMP[u] = mp;
    game.UnitReadiness[u] = 80;
    return u;
  }

  // Sets the pending order that doMoveUnit reads: the source hex and slot, OrderMove cleared, and
  // the selected hex as the destination.
  void order(int32_t x, int32_t y, int32_t slot, HexXY dest) {
    game.OrderHexX = x;
    game.OrderHexY = y;
    game.OrderHexSlot = slot;
    game.OrderMove = 0;
    game.SelX = dest.x;
    game.SelY = dest.y;
  }

  // Makes a town of the given owner with population 10, production setting 3 and supply HQ 4, so a
  // capture shows as production and supply dropping to 0.
  void town(int32_t x, int32_t y, int32_t owner) {
    game.HexOwner[x][y] = owner;
    game.HexPopulation[x][y] = 10;
    game.HexProdSetting[x][y] = 3;
    game.HexSupplySHQ[x][y] = 4;
  }

  StockTypes types{};
  ScriptedFrontend ui;
};

// Moving a unit out of any slot shifts the units above it down. Moving slot 1 leaves old units 2
// and 3 in slots 1 and 2 with slot 3 empty, and the mover lands in slot 1 of the empty
// destination.
TEST_F(MoveUnit, StackClosesUpBehindTheUnit) {
  struct Case {
    int32_t slot;
    std::array<int, 3> left;  // what stays in slots 1..3, by position in the old stack
  } cases[] = {{1, {2, 3, 0}}, {2, {1, 3, 0}}, {3, {1, 2, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Each case starts from an empty game and a plain regime 1, with three units of 10 points
    // stacked at (5,5).
    resetUnitTestGame();
    addTestRegime(1);
    game.CurrentRegime = 1;
    // Element 0 stays 0 so that stack[s] is the unit placed in slot s.
    int32_t stack[4] = {0};
    for (int s = 1; s <= 3; ++s) {
      stack[s] = addTestUnit(1, 0, 5, 5);
      game.UnitMP[stack[s]] = 10;
    }
    setRoute({6, 5}, {{5, 5}}, 2);
    order(5, 5, c.slot, {6, 5});
    ASSERT_EQ(doMoveUnit(false), kMoveDone);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(game.HexUnit[5][5][s + 1], c.left[s] ? stack[c.left[s]] : 0);
    EXPECT_EQ(game.HexUnit[6][5][1], stack[c.slot]);
  }
}

// The destination already holds one unit, so the mover takes slot 2. The selection slot and the
// pending order's hex and slot follow it there, and OrderMove names the mover.
TEST_F(MoveUnit, SelectionAndOrderFollowTheUnit) {
  const int32_t m = moverAt(0, 5, 5, 6);
  addTestUnit(1, 0, 6, 5);
  setRoute({6, 5}, {{5, 5}}, 2);
  order(5, 5, 1, {6, 5});
  ASSERT_EQ(doMoveUnit(false), kMoveDone);
  EXPECT_EQ(game.HexUnit[6][5][2], m);
  EXPECT_EQ(game.SelSlot, 2);
  EXPECT_EQ(game.SelHexUnits, 1);
  EXPECT_EQ(game.OrderMove, m);
  EXPECT_EQ(game.OrderHexX, 6);
  EXPECT_EQ(game.OrderHexY, 5);
  EXPECT_EQ(game.OrderHexSlot, 2);
}

TEST_F(MoveUnit, MovementPointsAndReadiness) {
  struct Case {
    int32_t mp, cost, mpAfter, readinessAfter;
  } cases[] = {
      {6, 3, 3, 76},  // 80 x 95 / 100
      {6, 6, 0, 72},  // a whole move costs a tenth
      {6, 0, 6, 80},
      {7, 3, 4, 76},  // 80 x (100 - 30 / 7) / 100 = 76.57
  };
  // The readiness loss in percent is ten times the share of points spent, 10 × cost / MP, and the
  // product is truncated; a move that costs nothing loses nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mp << " MP, cost " << c.cost);
    // The fixture is not reset between cases, so both hexes are emptied to keep earlier movers
    // from filling the stacks.
    game.HexUnit[5][5] = {};
    game.HexUnit[6][5] = {};
    const int32_t m = moverAt(0, 5, 5, c.mp);
    // A stored attack target is expected to be cleared after each of these moves, the zero-cost
    // one included.
    game.UnitAttackX[m] = 9;
    game.UnitAttackY[m] = 9;
    setRoute({6, 5}, {{5, 5}}, static_cast<int16_t>(c.cost));
    order(5, 5, 1, {6, 5});
    ASSERT_EQ(doMoveUnit(false), kMoveDone);
    EXPECT_EQ(game.UnitMP[m], c.mpAfter);
    EXPECT_EQ(game.UnitReadiness[m], c.readinessAfter);
    EXPECT_EQ(game.UnitAttackX[m], 0);
    EXPECT_EQ(game.UnitAttackY[m], 0);
    game.UnitRegime[m] = 0;
  }
}

TEST_F(MoveUnit, AirWingRebasing) {
  // The wing has 30 points; the first hop to (8,5) costs 9 and does not end in a town.
  const int32_t wing = moverAt(2, 5, 5, 30);
  game.UnitDisruption[wing] = 90;
  game.UnitAttackX[wing] = 4;
  setRoute({8, 5}, {{5, 5}, {6, 5}, {7, 5}}, 9);
  order(5, 5, 1, {8, 5});
  ASSERT_EQ(doMoveUnit(false), kMoveDone);
  // Outside a town the wing pays no percentage. Instead readiness drops to 10 and disruption rises
  // to 100, while its points fall by the cost, 30 − 9 = 21.
  EXPECT_EQ(game.UnitReadiness[wing], 10);
  EXPECT_EQ(game.UnitDisruption[wing], 100);
  EXPECT_EQ(game.UnitMP[wing], 21);
  EXPECT_EQ(game.UnitAttackX[wing], 4);  // only a unit that pays in readiness forgets its attack

  // Into a town it pays like any other unit.
  game.HexLandscape[11][5] = 3;
  game.UnitDisruption[wing] = 0;
  game.UnitReadiness[wing] = 80;
  game.UnitMP[wing] = 20;
  setRoute({11, 5}, {{8, 5}, {9, 5}, {10, 5}}, 10);
  order(8, 5, 1, {11, 5});
  ASSERT_EQ(doMoveUnit(false), kMoveDone);
  // Spending 10 of 20 points is a 5% loss, 80 × 95 / 100 = 76, and disruption is left at 0.
  EXPECT_EQ(game.UnitReadiness[wing], 76);
  EXPECT_EQ(game.UnitDisruption[wing], 0);
  EXPECT_EQ(game.UnitMP[wing], 10);
}

TEST_F(MoveUnit, LandUnitTakesHexesAndTownsOnTheWay) {
  moverAt(0, 5, 5, 10);
  town(6, 5, 2);
  game.HexLandscape[7][5] = 4;  // sea
  game.HexOwner[7][5] = 2;
  game.HexOwner[8][5] = 2;
  game.HexOwner[9][5] = 1;
  game.HexArea[9][5] = 3;
  town(10, 5, 2);
  // The route holds five hexes from the start. Regime 2 owns (6,5), (7,5), (8,5) and the
  // destination, and the cost of 5 fits the unit's 10 points.
  setRoute({10, 5}, {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}, 5);
  order(5, 5, 1, {10, 5});
  ASSERT_EQ(doMoveUnit(true), kMoveDone);

  EXPECT_EQ(game.HexOwner[6][5], 1);
  EXPECT_EQ(game.HexArea[6][5], 7);
  EXPECT_EQ(game.HexProdSetting[6][5], 0);
  EXPECT_EQ(game.HexSupplySHQ[6][5], 0);
  EXPECT_EQ(game.HexOwner[7][5], 2) << "sea is not taken";
  EXPECT_EQ(game.HexArea[7][5], 0);
  EXPECT_EQ(game.HexOwner[8][5], 1);
  EXPECT_EQ(game.HexArea[8][5], 7);
  EXPECT_EQ(game.HexArea[9][5], 3) << "own hexes keep their area";
  EXPECT_EQ(game.HexOwner[10][5], 1);
  EXPECT_EQ(game.HexProdSetting[10][5], 0);
  EXPECT_EQ(game.HexSupplySHQ[10][5], 0);
  EXPECT_EQ(game.HexArea[10][5], 7) << "the destination joins the area as the route does";
  // The redraws come in route order for (6,5), (8,5) and (9,5), then the start hex. Neither the
  // sea hex nor the destination is expected among them.
  const std::vector<Redraw> expected = {
      {RedrawKind::Hex, 6, 5}, {RedrawKind::Hex, 8, 5}, {RedrawKind::Hex, 9, 5}, {RedrawKind::Hex, 5, 5}};
  EXPECT_EQ(ui.redraws(), expected);
}

// The area number is the computer player's: a hex it takes counts as part of
// the area it was taken from for the rest of the turn.
TEST_F(MoveUnit, ATakenDestinationJoinsTheAreaOfTheUnitsHex) {
  struct Case {
    const char* name;
    int32_t editMode;
    int32_t theater;
    int32_t owner;  // of the destination (6,5), area 3 before the move
    int32_t landscape;
    int16_t areaAfter;
  } cases[] = {
      {"game: an enemy hex", 0, 0, 2, kGrass, 7},
      {"game: a neutral hex", 0, 0, 0, kGrass, 7},
      {"game: an enemy town", 0, 0, 2, kUrban, 7},
      {"game: an air wing's destination", 0, 2, 2, kGrass, 7},
      {"game: an own hex keeps its area", 0, 0, 1, kGrass, 3},
      {"game: sea is not taken", 0, 1, 2, kSea, 3},
      {"editing: another regime's hex", 1, 0, 2, kGrass, 7},
      {"editing: a hex of the regime being edited", 1, 0, 1, kGrass, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.HexUnit[5][5] = {};
    game.HexUnit[6][5] = {};
    // EditMode is set per case; the fixture's current regime 1 is the regime whose own hex keeps
    // its area in edit mode.
    game.EditMode = c.editMode;
    const int32_t m = moverAt(c.theater, 5, 5, 10);
    game.HexOwner[6][5] = c.owner;
    game.HexLandscape[6][5] = c.landscape;
    // Starting the destination in area 3 makes joining visible as a change to 7, the area of
    // (5,5).
    game.HexArea[6][5] = 3;
    setRoute({6, 5}, {{5, 5}}, 2);
    order(5, 5, 1, {6, 5});
    ASSERT_EQ(doMoveUnit(false), kMoveDone);
    EXPECT_EQ(game.HexArea[6][5], c.areaAfter);
    game.UnitRegime[m] = 0;
  }
}

// Own towns on the route and at the destination keep their production and supply HQ. Since no hex
// changes hands, no redraw is recorded.
TEST_F(MoveUnit, OwnTownKeepsItsProduction) {
  moverAt(0, 5, 5, 10);
  town(6, 5, 1);
  town(7, 5, 1);
  setRoute({7, 5}, {{5, 5}, {6, 5}}, 2);
  order(5, 5, 1, {7, 5});
  ASSERT_EQ(doMoveUnit(false), kMoveDone);
  EXPECT_EQ(game.HexProdSetting[6][5], 3);
  EXPECT_EQ(game.HexProdSetting[7][5], 3);
  EXPECT_EQ(game.HexSupplySHQ[7][5], 4);
  EXPECT_TRUE(ui.redraws().empty());
}

TEST_F(MoveUnit, FleetsAndAirWingsTakeOnlyTheirDestination) {
  for (int32_t theater : {1, 2}) {
    SCOPED_TRACE(theater);
    // Each theater starts from a fresh game with only regime 1, so (5,5) has no owner or area
    // here. The route hex (6,5) stays with regime 2, while the destination town is taken and its
    // production reset.
    resetUnitTestGame();
    addTestRegime(1);
    game.CurrentRegime = 1;
    moverAt(theater, 5, 5, 40);
    game.HexOwner[6][5] = 2;
    town(7, 5, 2);
    setRoute({7, 5}, {{5, 5}, {6, 5}}, 4);
    order(5, 5, 1, {7, 5});
    ASSERT_EQ(doMoveUnit(false), kMoveDone);
    EXPECT_EQ(game.HexOwner[6][5], 2);
    EXPECT_EQ(game.HexOwner[7][5], 1);
    EXPECT_EQ(game.HexProdSetting[7][5], 0);
  }
}

// A fleet ending on a sea hex (landscape 4) of regime 2 leaves that hex's owner unchanged.
TEST_F(MoveUnit, FleetAtSeaTakesNothing) {
  game.HexLandscape[6][5] = 4;
  game.HexOwner[6][5] = 2;
  moverAt(1, 5, 5, 40);
  setRoute({6, 5}, {{5, 5}}, 4);
  order(5, 5, 1, {6, 5});
  ASSERT_EQ(doMoveUnit(false), kMoveDone);
  EXPECT_EQ(game.HexOwner[6][5], 2);
}

TEST_F(MoveUnit, RefusedMovesChangeNothing) {
  // Three points against a cost of 4 is refused with kMoveNotEnoughMP. The unit, its points, its
  // readiness and the hex owner stay as they were.
  const int32_t m = moverAt(0, 5, 5, 3);
  setRoute({6, 5}, {{5, 5}}, 4);
  game.HexOwner[6][5] = 2;
  order(5, 5, 1, {6, 5});
  EXPECT_EQ(doMoveUnit(true), kMoveNotEnoughMP);
  EXPECT_EQ(game.HexUnit[5][5][1], m);
  EXPECT_EQ(game.HexUnit[6][5][1], 0);
  EXPECT_EQ(game.HexOwner[6][5], 2);
  EXPECT_EQ(game.UnitMP[m], 3);
  EXPECT_EQ(game.UnitReadiness[m], 80);
  EXPECT_EQ(game.OrderHexX, 5);  // a human's order stays pending
  EXPECT_TRUE(ui.redraws().empty());

  // A hex the fill never reached costs 999.
  game.HexRangeCost[9][9] = 999;
  // With three points the cost of 999 is refused, so nothing reaches (9,9).
  game.HexRangeStep[9][9] = 999;
  order(5, 5, 1, {9, 9});
  EXPECT_EQ(doMoveUnit(false), kMoveNotEnoughMP);
  EXPECT_EQ(game.HexUnit[9][9][1], 0);

  // Three regime-2 units fill all three slots of (6,5), so even with 10 points the move is refused
  // with kMoveHexFull and the mover stays in slot 1.
  for (int i = 0; i < 3; ++i) addTestUnit(2, 0, 6, 5);
  game.UnitMP[m] = 10;
  order(5, 5, 1, {6, 5});
  EXPECT_EQ(doMoveUnit(false), kMoveHexFull);
  EXPECT_EQ(game.HexUnit[5][5][1], m);
}

TEST_F(MoveUnit, ComputerRegimeOrderStateIsAlwaysCleared) {
  // With RegimeAI set, the order's unit, hex and slot are expected to be zero after a refused move
  // and after a completed one, while the selection slot still follows the unit.
  game.RegimeAI[1] = 1;
  const int32_t m = moverAt(0, 5, 5, 3);
  setRoute({6, 5}, {{5, 5}}, 4);
  order(5, 5, 1, {6, 5});
  EXPECT_EQ(doMoveUnit(false), kMoveNotEnoughMP);
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_EQ(game.OrderHexX, 0);
  EXPECT_EQ(game.OrderHexY, 0);
  EXPECT_EQ(game.OrderHexSlot, 0);

  game.UnitMP[m] = 10;
  order(5, 5, 1, {6, 5});
  EXPECT_EQ(doMoveUnit(false), kMoveDone);
  EXPECT_EQ(game.HexUnit[6][5][1], m);
  EXPECT_EQ(game.SelSlot, 1);
  EXPECT_EQ(game.OrderMove, 0);
  EXPECT_EQ(game.OrderHexX, 0);
}

TEST_F(MoveUnit, EditingMovesFreelyAndPaintsTheDestination) {
  // In edit mode with no current regime, a regime-3 unit with 0 points still moves. The
  // destination town is painted regime 3 and area 7 yet keeps production setting 3, the hex in
  // route entry 2 is left alone, and points and readiness are unchanged.
  game.EditMode = 1;
  game.CurrentRegime = 0;
  const int32_t m = addTestUnit(3, 0, 5, 5);
  game.UnitMP[m] = 0;
  game.UnitReadiness[m] = 80;
  game.HexOwner[12][9] = 1;
  town(12, 9, 1);
  game.HexOwner[11][9] = 1;
  game.HexRangeCost[12][9] = 999;  // no range in the editor
  game.HexRangeStep[12][9] = 3;
  game.HexRangePath[12][9][2] = {11, 9};
  order(5, 5, 1, {12, 9});
  ASSERT_EQ(doMoveUnit(true), kMoveDone);
  EXPECT_EQ(game.HexUnit[12][9][1], m);
  EXPECT_EQ(game.HexOwner[12][9], 3);
  EXPECT_EQ(game.HexArea[12][9], 7);
  EXPECT_EQ(game.HexProdSetting[12][9], 3);
  EXPECT_EQ(game.HexOwner[11][9], 1) << "no route in the editor";
  EXPECT_EQ(game.UnitMP[m], 0);
  EXPECT_EQ(game.UnitReadiness[m], 80);

  // A full stack refuses in the editor too: a hex has three slots.
  for (int i = 0; i < 2; ++i) addTestUnit(3, 0, 12, 9);
  // After the first mover left, (5,5) is empty, so the new unit lands in slot 1. It stays there
  // when (12,9), now holding three units, refuses it.
  const int32_t n = addTestUnit(3, 0, 5, 5);
  order(5, 5, 1, {12, 9});
  EXPECT_EQ(doMoveUnit(false), kMoveHexFull);
  EXPECT_EQ(game.HexUnit[5][5][1], n);
}

// A unit without anything to ride in has 999 points and can be sent to a hex
// the fill never reached: its step of 999 must not walk beyond the 40 entries
// of the route.
TEST_F(MoveUnit, UnreachedDestinationWalksAtMostFortyEntries) {
  game.MapWidth = game.MapHeight = 60;
  for (int x = 1; x <= 60; ++x)
    for (int y = 1; y <= 60; ++y) game.HexLandscape[x][y] = 1;
  // 999 points less the cost of 999 leaves the 0 checked at the end.
  const int32_t m = moverAt(0, 5, 5, 999);
  const HexXY dest{50, 20};
  game.HexRangeCost[dest.x][dest.y] = 999;
  game.HexRangeStep[dest.x][dest.y] = 999;
  // Entry k holds (k+5, 30), so entry 2 is (7,30) and entry 40, the last one expected to be taken,
  // is (45,30).
  for (int k = 1; k <= kMaxRoutePath; ++k) {
    game.HexRangePath[dest.x][dest.y][k] = {k + 5, 30};
    game.HexOwner[k + 5][30] = 2;
  }
  // What lies right after the route in memory: the next hex's route.
  game.HexRangePath[dest.x][dest.y + 1][0] = {3, 40};
  game.HexRangePath[dest.x][dest.y + 1][1] = {4, 40};
  game.HexOwner[3][40] = 2;
  game.HexOwner[4][40] = 2;
  order(5, 5, 1, dest);
  ASSERT_EQ(doMoveUnit(false), kMoveDone);
  EXPECT_EQ(game.HexOwner[7][30], 1);
  EXPECT_EQ(game.HexOwner[45][30], 1);
  EXPECT_EQ(game.HexOwner[6][30], 2) << "entry 1 is the unit's own hex and is not visited";
  EXPECT_EQ(game.HexOwner[3][40], 2);
  EXPECT_EQ(game.HexOwner[4][40], 2);
  EXPECT_EQ(game.UnitMP[m], 0);
}

TEST(SoftAttackStrength, ByTheater) {
  resetUnitTestGame();
  const int32_t inf = addTestType({.theater = 0, .typeClass = 1});
  game.TypeData[inf][4] = 30;
  // The expected sums below scale by 0.05 per point of index 15: 10 gives 0.5, 3 gives 0.15 and 1
  // gives 0.05.
  game.TypeData[inf][15] = 10;
  // The class-2 type adds its 4 troops × 5 at index 4 without that factor, giving the + 20 in the
  // expected 170.
  const int32_t mob = addTestType({.theater = 0, .typeClass = 2});
  game.TypeData[mob][4] = 5;
  const int32_t land = addTestUnit(1, 0, 0, 0);
  setTestTroops(land, 1, inf, 10);
  setTestTroops(land, 2, mob, 4);
  EXPECT_EQ(calcSoftAttackStrength(land), 170);  // 10 x 30 x 0.5 + 20

  // Hit points 3 make 10 x 30 x 0.15 = 45 and 4 x 30 x 0.15 = 18 in slot 4.
  game.TypeData[inf][15] = 3;
  // Slot 2 is emptied and slot 4 gets the same infantry type, which is counted like slot 1.
  setTestTroops(land, 2, 0, 0);
  setTestTroops(land, 4, inf, 4);
  EXPECT_EQ(calcSoftAttackStrength(land), 63);
  // 1 x 30 x 0.05 = 1.5 rounds to the even 2; 3 troops give 4.5, rounded to 4.
  game.TypeData[inf][15] = 1;
  setTestTroops(land, 4, 0, 0);
  setTestTroops(land, 1, inf, 1);
  EXPECT_EQ(calcSoftAttackStrength(land), 2);
  setTestTroops(land, 1, inf, 3);
  EXPECT_EQ(calcSoftAttackStrength(land), 4);

  const int32_t ship = addTestType({.theater = 1, .typeClass = 1});
  game.TypeData[ship][15] = 40;
  const int32_t fleet = addTestUnit(1, 1, 0, 0);
  // The fleet's 120 is its three ships, two in slot 1 and one in slot 4, each counting 40 from
  // index 15.
  setTestTroops(fleet, 1, ship, 2);
  setTestTroops(fleet, 4, ship, 1);
  EXPECT_EQ(calcSoftAttackStrength(fleet), 120);

  const int32_t plane = addTestType({.theater = 2, .typeClass = 1});
  game.TypeData[plane][4] = 3;
  game.TypeData[plane][17] = 7;
  game.TypeData[plane][18] = 11;
  const int32_t wing = addTestUnit(1, 2, 0, 0);
  for (int s = 1; s <= 4; ++s) setTestTroops(wing, s, plane, 1);
  // Across the four one-plane slots the expected sum takes the value at index 18 once, the value
  // at index 4 once and the value at index 17 twice.
  EXPECT_EQ(calcSoftAttackStrength(wing), 11 + 3 + 7 + 7);

  // A theater of 5 is expected to give a strength of 0.
  game.UnitTheater[wing] = 5;
  EXPECT_EQ(calcSoftAttackStrength(wing), 0);
}

}  // namespace
