/*
 * Tests the organisation steps of a computer turn for one regime: the cargo-room check, SHQ zones
 * and town supply, splits and merges of formations, founding SHQs and THQs, attaching units to
 * headquarters, reinforcing each troop slot from SHQ pools, and cargo fleets, then a whole doAI
 * turn. The fixture builds a 10 x 6 map of regime 1 in two bordering areas, and every SHQ supply
 * cost starts at 999 so no SHQ reaches a hex until a test lowers it. All state lives in the global
 * game and ai tables, so each looping test calls SetUp again on every pass. Outcomes are read from
 * those tables and from the ScriptedFrontend's message windows and AI log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/ai_turn.h"
#include "ai/decision_tests.h"
#include "ai/organisation_steps.h"
#include "combat/carry_capacity.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/ai_front_fixture.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"

namespace {

// Regime 1's land, 10 x 6, cut into two areas by columns (area 1 x 1..5,
// area 2 x 6..10) that border each other; no SHQ reaches anything until a
// test says so.
class Organisation : public ::testing::Test {
protected:
  void SetUp() override {
    buildAiMap(std::vector<std::string>(6, std::string(10, '1')));
    // Cleared right after the map is built so that the area data set below is not wiped; it also
    // empties the zones, as a turn does when it begins.
    clearAIMaps();
    ai.AreaCount = 2;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 6; ++y) {
        // Columns 1..5 form area 1 and columns 6..10 form area 2.
        game.HexArea[x][y] = int16_t(x <= 5 ? 1 : 2);
        // 999 stands for out of reach in every SHQ slot; reachAll or a direct write lowers it.
        for (int k = 1; k <= kMaxSHQSlots; ++k) game.HexSHQSupplyCost[x][y][k] = 999;
      }
    for (int a = 1; a <= 2; ++a) {
      ai.AreaSide.at(a) = 1;
      ai.AreaX.at(a) = a == 1 ? 3 : 8;
      ai.AreaY.at(a) = 3;
      // Each area is at distance 2 from itself and at distance 1 from the other.
      for (int b = 1; b <= 2; ++b) ai.AreaDistLand.set(a, b, int16_t(a == b ? 2 : 1));
    }
    // Adjacency is set both ways so that either area can see the other as a land neighbour.
    ai.AreaAdjLand.set(1, 2, 2);
    ai.AreaAdjLand.set(2, 1, 2);
    types = addStockTypes();
  }

  // A front whose enemy area (9 when it has one) does not matter here.
  static int32_t addFront(int32_t own, int32_t posture, int32_t shortfall = 0) {
    // Posture 0, which the tests call a garrison front, gets enemy area 0; any other posture faces
    // area 9.
    return addTestFront(own, posture == 0 ? 0 : 9, posture, false, shortfall);
  }

  // Lets SHQ slot k reach every hex of the map at the given cost.
  static void reachAll(int32_t k, int16_t cost) {
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 6; ++y) game.HexSHQSupplyCost[x][y][k] = cost;
  }

  static void makeTown(int x, int y, int32_t population) {
    game.HexLandscape[x][y] = kUrban;
    game.HexPopulation[x][y] = population;
  }

  StockTypes types{};
  ScriptedFrontend ui;
};

// ---- decision test -------------------------------------------------------

TEST_F(Organisation, CargoShipsInTheZonesPoolAreCountedOnlyForCargoTypes) {
  // Area 1 has no SHQ yet, so it has no zone and counts nothing.
  EXPECT_EQ(checkHQRoom(1), 0) << "no zone";
  const int32_t s = placeAiSHQ(1, 2, 2, 1);
  ai.AreaSHQ.at(1) = s;
  setAiPool(1, 1, types.warship, 5);
  setAiPool(1, 2, types.carrier, 5);
  EXPECT_EQ(checkHQRoom(1), 0);
  setAiPool(1, 3, types.cargoShip, 3);
  setAiPool(1, 5, types.cargoShip, 4);
  // Only the cargo ships count: 3 in pool slot 3 plus 4 in pool slot 5 is 7, while the 5 warships
  // and 5 carriers add nothing.
  EXPECT_EQ(checkHQRoom(1), 7);
  // Area 2 was given no SHQ, so it still counts 0.
  EXPECT_EQ(checkHQRoom(2), 0);
}

// ---- zones and town supply -------------------------------------------------

TEST_F(Organisation, AnSHQClaimsItsAreaByTownValueAndTheZoneGrowsOverLand) {
  struct Case {
    int16_t cost;
    int32_t population;
    bool secondWins;
  };
  // The first SHQ is worth 83 / 8 = 10.375, stored as 10.
  for (const Case c : {Case{11, 30, true}, Case{12, 30, false}, Case{12, 31, true}, Case{24, 31, false}}) {
    // Resets the global map and tables, so each case starts from the same state.
    SetUp();
    // Without a front the zone step changes nothing, as the next test shows.
    addFront(1, 2);
    const int32_t first = placeAiSHQ(1, 1, 1, 1);
    const int32_t second = placeAiSHQ(1, 2, 1, 2);
    makeTown(4, 4, 83);
    makeTown(4, 5, c.population);
    game.HexSHQSupplyCost[4][4][1] = 24;
    // Only the second SHQ reaches the second town. Its cost and population decide the cases: with
    // 30 people it wins at cost 11 and loses at 12, and with 31 people it wins at 12 and loses at
    // 24.
    game.HexSHQSupplyCost[4][5][2] = c.cost;
    assignSHQZones();
    EXPECT_EQ(ai.AreaSHQ[1], c.secondWins ? second : first) << c.cost << " " << c.population;
    // Area 2 has no town of its own, so it takes area 1's SHQ through the land border.
    EXPECT_EQ(ai.AreaSHQ[2], ai.AreaSHQ[1]) << "grown one step";
  }
}

// The step itself touches no zone without fronts; what it finds is what the
// turn left before it (clearAIMaps clears the zones as the turn begins).
TEST_F(Organisation, WithoutFrontsTheZonesStayAsTheyWere) {
  // Stands for a zone that the turn left in place before the step runs.
  ai.AreaSHQ.at(2) = 77;
  placeAiSHQ(1, 1, 1, 1);
  assignSHQZones();
  EXPECT_EQ(ai.AreaSHQ[2], 77);
}

// A hex in no area lies in no zone: neither a town nor an SHQ standing there
// names an SHQ for it, and what another regime's turn left there is gone, so
// a THQ placed there is linked to no SHQ rather than to another regime's.
TEST_F(Organisation, AHexInNoAreaReadsNoSHQ) {
  ai.AreaSHQ.at(0) = 77;
  addFront(1, 2);
  // Column 5 is taken out of both areas, so the SHQ at (5,1) and the town at (5,3) lie in no area.
  for (int y = 1; y <= 6; ++y) game.HexArea[5][y] = 0;
  const int32_t s = placeAiSHQ(1, 5, 1, 1);
  game.UnitSupplyNeedTotal[s] = 100;
  makeTown(5, 3, 1000);
  reachAll(1, 5);
  assignSHQZones();
  // Row 0 is reset even though the SHQ standing in that row's hexes reaches everything.
  EXPECT_EQ(ai.AreaSHQ[0], 0) << "another regime's SHQ carried over";
  calcTownSupply();
  // Supply to the town does not depend on the town lying in an area.
  EXPECT_EQ(game.HexSupplySHQ[5][3], s) << "the town is still supplied";
  // Town supply writes area entries only for real areas, so row 0 stays 0.
  EXPECT_EQ(ai.AreaSHQ[0], 0);
  assignSHQZones();
  EXPECT_EQ(ai.AreaSHQ[0], 0);
}

// The zones are one regime's: a regime without fronts, whose zone step
// returns before it assigns any, reads no zone of the regime that played
// before it by its own area numbers, nor by row 0 (hexes in no area), so its
// THQs name no other regime's SHQ.
TEST_F(Organisation, ARegimeWithoutFrontsReadsNoZoneOfTheRegimeBefore) {
  addFront(1, 2);
  const int32_t s = placeAiSHQ(1, 1, 1, 1);
  game.UnitSupplyNeedTotal[s] = 100;
  makeTown(3, 3, 1000);
  // A town of regime 1 in no area.
  for (int y = 1; y <= 6; ++y) game.HexArea[5][y] = 0;
  makeTown(5, 3, 1000);
  reachAll(1, 5);
  // Regime 1's own turn: its zone and its town supply are set up first, and the ASSERTs check that
  // they were.
  assignSHQZones();
  calcTownSupply();
  ASSERT_EQ(ai.AreaSHQ[1], s);
  ASSERT_EQ(game.HexSupplySHQ[5][3], s);
  // The town's SHQ may be named in row 0, the row of hexes in no area; what
  // regime 1's turn leaves there is regime 1's.
  ai.AreaSHQ.at(0) = s;

  // Regime 2's turn, on the land east of regime 1's: one THQ stands in what
  // its own areas number 1, one on a hex in no area.
  addTestRegime(2, {.colour = 2, .computer = true});
  for (int x = 6; x <= 10; ++x)
    for (int y = 1; y <= 6; ++y) game.HexOwner[x][y] = 2;
  // Switches the steps below to regime 2; they read CurrentRegime.
  game.CurrentRegime = 2;
  const int32_t t = placeAiTHQ(2, 8, 4);
  const int32_t outside = placeAiTHQ(2, 10, 6);
  // Regime 2's areas are then numbered over its own land, so its area 1 reuses a number that
  // regime 1 had filled.
  clearAIMaps();
  for (int x = 6; x <= 10; ++x)
    for (int y = 1; y <= 6; ++y) game.HexArea[x][y] = 1;
  // The second THQ's hex (10,6) is placed in no area.
  game.HexArea[10][6] = 0;
  ai.AreaCount = 1;
  // Regime 2 has no fronts, so this returns before it assigns any zone. The checks below show that
  // the leftover entries were still cleared.
  assignSHQZones();
  attachUnitsToTHQ();
  EXPECT_EQ(ai.AreaSHQ[1], 0);
  EXPECT_EQ(game.UnitHQ[t], 0) << "regime 1's SHQ";
  EXPECT_EQ(ai.AreaSHQ[0], 0);
  EXPECT_EQ(game.UnitHQ[outside], 0) << "regime 1's SHQ, by the row of hexes in no area";
}

TEST_F(Organisation, TownsGoToTheSHQWithTheLargestNeedForSupply) {
  struct Case {
    int32_t firstTown;
    // The value 1 expects the first SHQ (a) and the value 2 expects the second (b).
    int32_t secondTownTo;  // 1: the first SHQ, 2: the second
  };
  // Equal ratios go to the later SHQ; a town of 50 yields Int(5 / 10) = 0,
  // so that SHQ still counts as having nothing.
  for (const Case c : {Case{1000, 1}, Case{50, 2}}) {
    SetUp();
    const int32_t a = placeAiSHQ(1, 1, 1, 1);
    const int32_t b = placeAiSHQ(1, 2, 1, 2);
    game.UnitSupplyNeedTotal[a] = 100;
    game.UnitSupplyNeedTotal[b] = 100;
    makeTown(3, 3, c.firstTown);
    makeTown(7, 3, 1000);
    makeTown(9, 6, 1000);
    reachAll(1, 5);
    reachAll(2, 5);
    // This town is out of reach of both SHQs.
    game.HexSHQSupplyCost[9][6][1] = game.HexSHQSupplyCost[9][6][2] = 999;
    // A stale link that calcTownSupply must clear when no SHQ reaches the town.
    game.HexSupplySHQ[9][6] = 55;
    calcTownSupply();
    // Both SHQs have nothing yet, so the tie goes to the later one, b. In the case with a town of
    // 50 people, b gains 0 from it and still counts as empty.
    EXPECT_EQ(game.HexSupplySHQ[3][3], b);
    // After a town of 1000, b has supply and a has the larger need, so a wins. After a town of 50,
    // the second town ties again and goes to b.
    EXPECT_EQ(game.HexSupplySHQ[7][3], c.secondTownTo == 1 ? a : b);
    EXPECT_EQ(ai.AreaSHQ[2], 0) << "the last town of area 2 is out of reach";
    EXPECT_EQ(game.HexSupplySHQ[9][6], 0);
    // The area entry follows the SHQ of the area's town, which is b in both cases.
    EXPECT_EQ(ai.AreaSHQ[1], b);
  }
}

TEST_F(Organisation, ARouteOverSeaDoesNotSupplyATown) {
  const int32_t a = placeAiSHQ(1, 1, 1, 1);
  makeTown(3, 3, 1000);
  reachAll(1, 5);
  // Marks slot 1's route to (3,3) as having a sea leg.
  game.HexSHQSeaLeg[3][3][1] = 1;
  // A previous link, which the sea route must remove.
  game.HexSupplySHQ[3][3] = a;
  calcTownSupply();
  EXPECT_EQ(game.HexSupplySHQ[3][3], 0);
}

// ---- splits and merges -----------------------------------------------------

TEST_F(Organisation, AStrongLoneFormationOfAGarrisonFrontSplitsInHalves) {
  const int32_t f = addFront(1, 0);
  // The split test compares this share with five times the front's need, and the need is 0 here.
  ai.FrontStrengthShare.at(f) = 1;  // more than five times a need of 0
  // A lone formation holding 9 infantry.
  const int32_t u = placeAiFormation(1, 2, 2, 9);
  setTestTroops(u, 2, types.trucks, 5);
  setTestTroops(u, 3, types.artillery, 4);
  setTestTroops(u, 4, types.tanks, 3);
  game.UnitFront[u] = f;
  game.UnitHQ[u] = 1234;
  reorganizeUnits();
  const int32_t w = game.HexUnit[2][2][2];
  ASSERT_GT(w, 0);
  // The new unit takes Int(n / 2) of each slot except artillery: 4 of the 9 infantry, 2 of the 5
  // trucks and 1 of the 3 tanks.
  EXPECT_EQ(game.UnitInfQty[w], 4);
  EXPECT_EQ(game.UnitMobQty[w], 2);
  EXPECT_EQ(game.UnitArtQty[w], 0);
  EXPECT_EQ(game.UnitArmQty[w], 1);
  EXPECT_EQ(game.UnitInfQty[u], 5);
  // The original keeps 5 infantry and all 4 guns.
  EXPECT_EQ(game.UnitArtQty[u], 4);
  // The split inherits the original's headquarters and front.
  EXPECT_EQ(game.UnitHQ[w], 1234);
  EXPECT_EQ(game.UnitFront[w], f);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Organisation, ASplitFromATHQServesUnderItAndOneTroopEachMakesNoSplit) {
  // A front of posture 3 with a shortfall of 2.
  const int32_t f = addFront(1, 3, 2);
  ai.FrontStrengthShare.at(f) = 1;
  const int32_t t = placeAiTHQ(1, 2, 2);
  // The THQ's 10 rifles are enough for a split.
  setTestTroops(t, 1, aiRifles(), 10);
  game.UnitFront[t] = f;
  const int32_t small = placeAiFormation(1, 4, 4, 1);
  // One troop in each slot gives Int(1 / 2) = 0, so this formation does not split.
  setTestTroops(small, 2, types.trucks, 1);
  setTestTroops(small, 4, types.tanks, 1);
  game.UnitFront[small] = f;
  reorganizeUnits();
  ASSERT_GT(game.HexUnit[2][2][2], 0);
  // The split made from the THQ is put under that THQ.
  EXPECT_EQ(game.UnitHQ[game.HexUnit[2][2][2]], t);
  EXPECT_EQ(game.HexUnit[4][4][2], 0);
}

TEST_F(Organisation, AFullUnitTableSkipsTheSplitsWithOneLogLineForTheStep) {
  // Two garrison fronts, each with a lone formation it would split.
  int32_t lone[2] = {};
  for (int i = 0; i < 2; ++i) {
    const int32_t f = addFront(1 + i, 0);
    ai.FrontStrengthShare.at(f) = 1;
    lone[i] = placeAiFormation(1, 2 + 5 * i, 2, 9);
    game.UnitFront[lone[i]] = f;
  }
  // Every free unit row is given to regime 2, so the table has no room for a new unit.
  for (int32_t v = 1; v <= kMaxUnits; ++v)
    if (game.UnitRegime[v] == 0) game.UnitRegime[v] = 2;
  reorganizeUnits();
  for (const int32_t u : lone) EXPECT_EQ(game.UnitInfQty[u], 9);
  EXPECT_EQ(game.HexUnit[2][2][2], 0);
  EXPECT_EQ(game.HexUnit[7][2][2], 0);
  EXPECT_TRUE(ui.messages().empty());
  // Two splits are skipped but the log gets one line for the whole step, not one per front.
  ASSERT_EQ(ui.aiLog().size(), 1u);
  EXPECT_NE(ui.aiLog()[0].find("It is not possible to create another unit"), std::string::npos);
}

TEST_F(Organisation, SmallFormationsMergeUpToTheWeightLimit) {
  struct Case {
    int32_t slack;  // EV102 = 4 x (combined weight + slack)
    bool merges;
  };
  for (const Case c : {Case{0, true}, Case{-1, false}}) {
    SetUp();
    // The inline note gives the front's m and divisor, here 2 and 4.
    const int32_t f = addFront(1, 2, -1);  // m = 2, divisor 4
    const int32_t a = placeAiFormation(1, 3, 3, 6);
    const int32_t b = placeAiFormation(1, 3, 3, 4);
    game.UnitFront[a] = f;
    // The limit is set so that a quarter of it equals the pair's combined weight plus the slack.
    setEngineVar(Ev::MaxUnitWeight, 4 * (calcWeight(a) + calcWeight(b) + c.slack));
    reorganizeUnits();
    // With slack 0 the weights sit exactly at the limit and the pair merges into b, giving 6 + 4 =
    // 10. With slack -1 the limit is one short and nothing moves.
    EXPECT_EQ(game.UnitInfQty[b], c.merges ? 10 : 4) << c.slack;
    EXPECT_EQ(game.UnitInfQty[a], c.merges ? 0 : 6);
  }
}

TEST_F(Organisation, DifferentTypesInOneSlotOrLongRangeArtilleryNeverMerge) {
  const int32_t f = addFront(1, 2, -1);
  const int32_t a = placeAiFormation(1, 3, 3, 6);
  // Another unit on the same hex, whose first slot holds a different infantry type from the
  // formation's.
  const int32_t b = addTestUnit(1, kLand, 3, 3);
  setTestTroops(b, 1, types.infantry, 4);
  game.UnitFront[a] = f;
  const int32_t c = placeAiFormation(1, 5, 5, 6);
  const int32_t d = placeAiFormation(1, 5, 5, 2);
  setTestTroops(d, 3, types.artillery, 1);  // range 3
  game.UnitFront[c] = f;
  const int32_t e = placeAiFormation(1, 4, 4, 6);
  const int32_t g = addTestUnit(1, kLand, 4, 4);  // no infantry at all
  setTestTroops(g, 2, types.trucks, 2);
  game.UnitFront[e] = f;
  reorganizeUnits();
  // Two infantry types never share one slot, so a keeps its 6.
  EXPECT_EQ(game.UnitInfQty[a], 6);
  // d's range-3 artillery keeps d from merging with c.
  EXPECT_EQ(game.UnitInfQty[c], 6);
  EXPECT_EQ(game.UnitInfQty[e], 0);
  // g has an empty infantry slot, so e's 6 infantry move into it.
  EXPECT_EQ(game.UnitInfQty[g], 6);
}

// ---- strategic headquarters ------------------------------------------------

TEST_F(Organisation, ARegimeWithoutSHQsFoundsOneInItsFirstTownAreaNamedAfterTheTown) {
  makeTown(3, 3, 1000);
  makeTown(8, 3, 1000);
  // Longer than the name field that the SHQ name uses.
  game.HexName[3][3] = "Abcdefghijklmnopqrst";
  placeSHQ();
  const int32_t u = game.HexUnit[3][3][1];
  ASSERT_GT(u, 0);
  // The name is "SHQ " followed by the first 12 characters of the town's hex name.
  EXPECT_EQ(game.UnitName[u], "SHQ Abcdefghijkl");
  EXPECT_GT(game.UnitSHQSlot[u], 0);
  // The SHQ gets a slot above 0, and the regime's SHQ table records the unit in that slot.
  EXPECT_EQ(game.RegimeSHQ[1][game.UnitSHQSlot[u]], u);
  // The second town also qualifies, but each call founds a single SHQ.
  EXPECT_EQ(game.HexUnit[8][3][1], 0) << "one a turn";
}

TEST_F(Organisation, NoSHQBesideAnotherRegimeOrNearAnOwnSHQ) {
  // The town at (3,3) borders a regime 2 hex at (4,3).
  buildAiMap({"1111111111", "1111111111", "11A2111111", "1111111111", "1111111111", "1111111111"});
  ai.AreaCount = 1;
  ai.AreaSide.at(1) = 1;
  ai.AreaX.at(1) = 3;
  ai.AreaY.at(1) = 3;
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 6; ++y) game.HexArea[x][y] = 1;
  placeSHQ();
  EXPECT_EQ(game.HexUnit[3][3][1], 0) << "a foreign neighbour";
  // The foreign neighbour is removed, and an own SHQ is added at (10,1) to block the site instead.
  game.HexOwner[4][3] = 1;
  const int32_t near = addTestUnit(1, kLand, 10, 1);
  game.UnitSHQSlot[near] = 1;
  placeSHQ();
  EXPECT_EQ(game.HexUnit[3][3][1], 0) << "an own SHQ 7 columns away";
}

TEST_F(Organisation, AFullSHQTableFoundsNothingAndShowsNoWindow) {
  makeTown(3, 3, 1000);
  // Fills every SHQ slot of regime 1 with a placeholder unit.
  for (int32_t k = 1; k <= kMaxSHQSlots; ++k) {
    const int32_t u = addTestUnit(1, kLand, 0, 0);
    game.UnitSHQSlot[u] = k;
    game.RegimeSHQ[1][k] = u;
  }
  placeSHQ();
  EXPECT_EQ(game.HexUnit[3][3][1], 0);
  EXPECT_TRUE(ui.messages().empty());
  // The full table is reported in the AI log only.
  EXPECT_EQ(ui.aiLog().size(), 1u);
}

// ---- tactical headquarters -------------------------------------------------

TEST_F(Organisation, ATHQIsFoundedOnlyWhenTheSHQHoldsSixteenInfantry) {
  for (const int32_t infantry : {15, 16}) {
    SetUp();
    makeTown(3, 3, 1000);
    const int32_t f = addFront(1, 2);
    const int32_t s = placeAiSHQ(1, 1, 1, 1);
    ai.AreaSHQ.at(1) = ai.AreaSHQ.at(2) = s;
    reachAll(1, 5);
    // Gives the SHQ enough mobile capacity, so transport does not decide the case.
    game.SHQPoolMobCap[1][1] = 100;
    setAiPool(1, 1, aiRifles(), infantry);
    // Influence on the town and on (6,3), just across the border in area 2, decides which hex gets
    // the THQ.
    ai.HexAreaInfluence[3][3] = 100;
    ai.HexAreaInfluence[6][3] = 100;
    placeTHQ();
    const int32_t t = game.HexUnit[3][3][1];
    if (infantry == 15) {
      EXPECT_EQ(t, 0);
      EXPECT_TRUE(ui.aiLog().empty());
      // With 15 infantry there is no THQ and no log line, so the remaining checks do not apply.
      continue;
    }
    ASSERT_GT(t, 0);
    EXPECT_GT(game.UnitIsTHQ[t], 0);
    EXPECT_EQ(game.UnitHQ[t], s);
    EXPECT_EQ(game.UnitFront[t], f);
    // The log text has two spaces before the coordinates.
    EXPECT_EQ(ui.aiLog(), std::vector<std::string>{"New THQ placed  3, 3"}) << "1600 in the front's area against 1100 beside it";
  }
}

TEST_F(Organisation, NoTHQForAGarrisonOrAnAreaAlreadyServed) {
  makeTown(3, 3, 1000);
  addFront(1, 0);
  const int32_t s = placeAiSHQ(1, 1, 1, 1);
  ai.AreaSHQ.at(1) = ai.AreaSHQ.at(2) = s;
  reachAll(1, 5);
  game.SHQPoolMobCap[1][1] = 100;
  setAiPool(1, 1, aiRifles(), 50);
  // A garrison front gets no THQ even with 50 rifles in the pool.
  placeTHQ();
  EXPECT_TRUE(ui.aiLog().empty());
  const int32_t f = addFront(1, 3);
  const int32_t old = placeAiTHQ(1, 9, 6);
  // This front already has a THQ, so it gets none of its own either.
  game.UnitFront[old] = f;
  placeTHQ();
  EXPECT_TRUE(ui.aiLog().empty());
}

TEST_F(Organisation, AnSHQWithoutTransportHasItsTHQFoundedOnItsOwnHex) {
  makeTown(3, 3, 1000);
  addFront(1, 2);
  // No mobile capacity is set for this SHQ.
  const int32_t s = placeAiSHQ(1, 8, 2, 1);
  ai.AreaSHQ.at(1) = ai.AreaSHQ.at(2) = s;
  reachAll(1, 5);
  ai.HexAreaInfluence[3][3] = 100;
  setAiPool(1, 1, aiRifles(), 50);
  placeTHQ();
  // The THQ goes into hex slot 2, because the SHQ holds slot 1.
  EXPECT_GT(game.HexUnit[8][2][2], 0) << "3500 there, every other hex of the zone -2500";
  EXPECT_EQ(ui.aiLog(), std::vector<std::string>{"New THQ placed  8, 2"});
}

// ---- attachment -------------------------------------------------------------

TEST_F(Organisation, AFormationKeepsAHeadquartersFourAwayAndTakesTheBestBeyond) {
  const int32_t far = placeAiTHQ(1, 1, 1);
  const int32_t near = placeAiTHQ(1, 6, 6);
  // Distance is the whole part of the Euclidean distance: dx 3 and dy 3 give sqrt 18 = 4.24, so 4.
  const int32_t keeps = placeAiFormation(1, 4, 4);  // d = Int(sqrt 18) = 4
  const int32_t moves = placeAiFormation(1, 4, 5);  // d = 5
  game.UnitHQ[keeps] = far;
  game.UnitHQ[moves] = far;
  attachUnitsToTHQ();
  EXPECT_EQ(game.UnitHQ[keeps], far);
  // At 5 away the formation drops its THQ and takes the best one, the THQ at (6,6).
  EXPECT_EQ(game.UnitHQ[moves], near);
}

TEST_F(Organisation, AFormationWithAFrontPrefersATHQOfItsOwnArea) {
  // The inline scores give 78 at distance 2 and 77 at distance 3.
  const int32_t closer = placeAiTHQ(1, 7, 3);   // d = 2, area 2: 78
  const int32_t sameArea = placeAiTHQ(1, 2, 3); // d = 3, area 1: 77 + 20
  const int32_t u = placeAiFormation(1, 5, 3);
  // A formation with a front gets 20 more for a THQ in its own area, so 97 beats 78.
  game.UnitFront[u] = 1;
  attachUnitsToTHQ();
  EXPECT_EQ(game.UnitHQ[u], sameArea);
  // Without a front there is no bonus, so the nearer THQ wins.
  game.UnitFront[u] = 0;
  game.UnitHQ[u] = 0;
  attachUnitsToTHQ();
  EXPECT_EQ(game.UnitHQ[u], closer);
}

TEST_F(Organisation, ATHQGoesUnderTheSHQOfItsZoneWhenItsSupplyReaches) {
  const int32_t s = placeAiSHQ(1, 1, 1, 1);
  const int32_t t = placeAiTHQ(1, 3, 3);
  // A previous headquarters, which must stay while the SHQ cannot reach.
  game.UnitHQ[t] = 4321;
  ai.AreaSHQ.at(1) = s;
  attachUnitsToTHQ();
  EXPECT_EQ(game.UnitHQ[t], 4321) << "out of reach";
  // Slot 1, the SHQ's slot, now reaches the THQ's hex.
  game.HexSHQSupplyCost[3][3][1] = 10;
  attachUnitsToTHQ();
  EXPECT_EQ(game.UnitHQ[t], s);
  // The SHQ itself is never put under another headquarters.
  EXPECT_EQ(game.UnitHQ[s], 0);
}

// ---- reinforcement -----------------------------------------------------------

TEST_F(Organisation, InfantryKeepsTwentyBackForFormationsButNotForTHQs) {
  struct Case {
    bool thq;
    int32_t pool;
    int32_t gets;
  };
  // A formation keeps 20 back: a pool of 20 gives nothing and a pool of 21 gives 1. A THQ has no
  // such reserve and takes all 3.
  for (const Case c : {Case{false, 20, 0}, Case{false, 21, 1}, Case{true, 3, 3}}) {
    SetUp();
    addFront(1, 2);
    const int32_t s = placeAiSHQ(1, 3, 3, 1);
    // Every hex costs 1, so supply never stops a transfer.
    reachAll(1, 1);
    ai.AiBestType[kLand][1] = aiRifles();
    const int32_t u = c.thq ? placeAiTHQ(1, 3, 3) : placeAiFormation(1, 3, 3, 10);
    // Supply is set above zero on the unit being reinforced, both here and in the tests below.
    game.UnitSupply[u] = 10;
    setAiPool(1, 1, aiRifles(), c.pool);
    reinforceInfSlot();
    EXPECT_EQ(game.UnitInfQty[u], (c.thq ? 0 : 10) + c.gets) << c.pool;
    EXPECT_EQ(game.SHQPoolQty[1][1][1], c.pool - c.gets);
    // Only the formation case gets nothing, and it keeps its rifle type.
    if (c.gets == 0) EXPECT_EQ(game.UnitInfType[u], aiRifles());
    (void)s;
  }
}

TEST_F(Organisation, ATypePresetForAnEmptySlotIsClearedWhenNothingComes) {
  addFront(1, 2);
  placeAiSHQ(1, 3, 3, 1);
  reachAll(1, 1);
  ai.AreaImportance.at(1) = 1;
  // The step may preset tanks in the empty armour slot, but the pool holds none.
  ai.AiBestType[kLand][4] = types.tanks;
  const int32_t u = placeAiFormation(1, 3, 3, 10);
  game.UnitSupply[u] = 10;
  game.SHQPoolMobCap[1][1] = 100;
  reinforceArmSlot();
  // With nothing delivered, the preset type is cleared again.
  EXPECT_EQ(game.UnitArmType[u], 0);
  EXPECT_EQ(game.UnitArmQty[u], 0);
}

TEST_F(Organisation, ArmourComesATwentiethPlusOneAtATimeForTwentyAttempts) {
  struct Case {
    int32_t pool;
    int32_t gets;
  };
  // 40: 3, nine times 2, ten times 1.
  for (const Case c : {Case{19, 19}, Case{40, 31}}) {
    SetUp();
    addFront(1, 2);
    placeAiSHQ(1, 3, 3, 1);
    reachAll(1, 1);
    ai.AreaImportance.at(1) = 1;
    const int32_t u = placeAiFormation(1, 3, 3, 10);
    setTestTroops(u, 4, types.tanks, 1);
    game.UnitSupply[u] = 10;
    game.SHQPoolMobCap[1][1] = 100;
    setAiPool(1, 1, types.tanks, c.pool);
    reinforceArmSlot();
    EXPECT_EQ(game.UnitArmQty[u], 1 + c.gets) << c.pool;
  }
}

TEST_F(Organisation, ArtilleryTakesTheWholePoolSlotOnceAndNeverTheSHQItself) {
  addFront(1, 2);
  const int32_t s = placeAiSHQ(1, 3, 3, 1);
  reachAll(1, 1);
  ai.AiBestType[kLand][3] = types.artillery;
  const int32_t a = placeAiFormation(1, 3, 3, 10);
  const int32_t b = placeAiFormation(1, 4, 3, 10);
  game.SHQPoolMobCap[1][1] = 100;
  setAiPool(1, 1, types.artillery, 12);
  reinforceArtSlot();
  // The whole pool slot of 12 goes to a single formation, and to no other this step.
  EXPECT_EQ(game.UnitArtQty[a] + game.UnitArtQty[b], 12);
  // The SHQ stands on the same hex but gets neither the guns nor the type.
  EXPECT_EQ(game.UnitArtQty[s], 0);
  EXPECT_EQ(game.UnitArtType[s], 0);
}

TEST_F(Organisation, TrucksMoveOnlyWithinTheReserveKeptForTheTownsInfantry) {
  struct Case {
    bool foot;  // production plans infantry: the SHQ keeps a reserve of 10
    int32_t pool;
    int32_t gets;
  };
  // The formation's 50 rifles weigh 50: it asks for 1 + 50 / 10 = 6 trucks.
  for (const Case c : {Case{true, 11, 6}, Case{true, 10, 0}, Case{false, 11, 0}}) {
    SetUp();
    addFront(1, 2);
    const int32_t s = placeAiSHQ(1, 3, 3, 1);
    reachAll(1, 1);
    setEngineVar(Ev::TransferLandDivider, 10);
    // The town's production of 100 rifles a turn needs 10 trucks, so the reserve is 10.
    makeTown(4, 4, 1000);  // Int(1000 / 10 x 10 / 10) = 100 rifles a turn, carried by 10 trucks
    game.HexSupplySHQ[4][4] = s;
    game.TypeCost[aiRifles()] = 10;
    // Without infantry planned, the reserve is 0.
    ai.AiBestType[kLand][1] = c.foot ? aiRifles() : 0;
    ai.AiBestType[kLand][2] = types.trucks;
    const int32_t u = placeAiFormation(1, 3, 3, 50);
    game.UnitSupply[u] = 10;
    setAiPool(1, 1, types.trucks, c.pool);
    reinforceMobSlot();
    // With infantry planned, a pool of 11 delivers the 6 trucks asked for and a pool of 10
    // delivers none. Without infantry planned, a pool of 11 also delivers none.
    EXPECT_EQ(game.UnitMobQty[u], c.gets) << c.foot << " " << c.pool;
    // A formation that receives nothing is left with no truck type.
    EXPECT_EQ(game.UnitMobType[u], c.gets > 0 ? types.trucks : 0);
    EXPECT_EQ(ai.AiMobileReserve, c.foot ? 10 : 0);
  }
}

// ---- cargo fleets -------------------------------------------------------------

TEST_F(Organisation, CargoShipsGoToAFleetOfTheFrontAcrossTheWater) {
  // Area 2's front faces area 3 over the sea.
  const int32_t f = addFront(2, 2);
  // Area 3 lies across the water from the front's own area 2.
  ai.FrontEnemyArea.at(f) = 3;
  ai.FrontStrengthShare.at(f) = 100;
  const int32_t s = placeAiSHQ(1, 2, 2, 1);
  ai.AreaSHQ.at(1) = ai.AreaSHQ.at(2) = s;
  makeTown(7, 2, 1000);
  const int32_t fleet = placeAiFleet(1, 9, 5);
  // The pool slot holds the cargo type but a quantity of 0.
  setAiPool(1, 1, types.cargoShip, 0);
  makeCargoFleets();
  EXPECT_EQ(game.HexUnit[7][2][1], 0) << "an empty pool slot makes no fleet";
  setAiPool(1, 1, types.cargoShip, 6);
  makeCargoFleets();
  // The existing fleet takes all 6 ships, and no new fleet is founded in the town.
  EXPECT_EQ(game.UnitMobQty[fleet], 6) << "a fleet is preferred to a town";
  EXPECT_EQ(game.SHQPoolQty[1][1][1], 0);
  EXPECT_EQ(game.HexUnit[7][2][1], 0);
}

TEST_F(Organisation, AFleetHoldingAnotherCargoTypeIsPassedOver) {
  const int32_t f = addFront(2, 2);
  ai.FrontEnemyArea.at(f) = 3;
  ai.FrontStrengthShare.at(f) = 100;
  const int32_t s = placeAiSHQ(1, 2, 2, 1);
  ai.AreaSHQ.at(1) = ai.AreaSHQ.at(2) = s;
  makeTown(7, 2, 1000);
  // A second cargo type, which the fleet already holds.
  const int32_t oldShips = addTestType({.theater = kNaval, .typeClass = 2, .weight = 0, .carryCap = 100});
  const int32_t fleet = placeAiFleet(1, 9, 5);
  setTestTroops(fleet, 2, oldShips, 4);
  setAiPool(1, 1, types.cargoShip, 6);
  makeCargoFleets();
  // The fleet keeps its old ships and gets none of the new ones.
  EXPECT_EQ(game.UnitMobType[fleet], oldShips);
  EXPECT_EQ(game.UnitMobQty[fleet], 4);
  const int32_t made = game.HexUnit[7][2][1];
  ASSERT_GT(made, 0) << "a new fleet in the town takes the ships";
  EXPECT_EQ(game.UnitMobType[made], types.cargoShip);
  EXPECT_EQ(game.UnitMobQty[made], 6);
  EXPECT_EQ(game.SHQPoolQty[1][1][1], 0);
}

TEST_F(Organisation, NoTHQOrFleetIsFoundedAmongAnotherRegimesUnits) {
  // A garrison of regime 2 holds the THQ's best hex, then the only town of
  // the front across the water.
  makeTown(3, 3, 1000);
  const int32_t f = addFront(1, 2);
  const int32_t s = placeAiSHQ(1, 1, 1, 1);
  ai.AreaSHQ.at(1) = ai.AreaSHQ.at(2) = s;
  reachAll(1, 5);
  game.SHQPoolMobCap[1][1] = 100;
  setAiPool(1, 1, aiRifles(), 16);
  ai.HexAreaInfluence[3][3] = 100;
  // A regime 2 unit on the town hex, which has the highest influence.
  const int32_t garrison = placeAiFormation(2, 3, 3, 5);
  placeTHQ();
  EXPECT_EQ(game.HexUnit[3][3][1], garrison);
  // Hex slot 2 stays empty, so the THQ was not stacked onto the foreign unit.
  EXPECT_EQ(game.HexUnit[3][3][2], 0) << "the THQ goes elsewhere";

  ai.FrontEnemyArea.at(f) = 3;
  ai.FrontOwnArea.at(f) = 2;
  ai.FrontStrengthShare.at(f) = 100;
  makeTown(7, 2, 1000);
  const int32_t port = placeAiFormation(2, 7, 2, 5);
  setAiPool(1, 2, types.cargoShip, 6);
  makeCargoFleets();
  EXPECT_EQ(game.HexUnit[7][2][1], port);
  EXPECT_EQ(game.HexUnit[7][2][2], 0);
  // The only town of the front across the water holds a regime 2 unit, so the 6 ships stay in the
  // pool.
  EXPECT_EQ(game.SHQPoolQty[1][1][2], 6);
}

// ---- a whole computer turn ---------------------------------------------------

TEST(OrganisationTurn, AComputerTurnFoundsAnSHQAndPutsItsFormationsUnderHeadquarters) {
  ScriptedFrontend ui;
  // A map of 11 columns by 4 rows, shared between regime 1 and regime 2.
  buildAiMap({"11111112222", "1A111112B22", "11111112222", "11111112222"});
  const int32_t u = placeAiFormation(1, 5, 3, 20);
  const int32_t t = placeAiTHQ(1, 4, 4);
  placeAiFormation(2, 9, 3, 20);
  // Runs a whole computer turn from this start.
  doAI();
  // Regime 1 starts with no SHQ, so the turn founds one in its town at (2,2).
  const int32_t s = game.HexUnit[2][2][1];
  ASSERT_GT(s, 0);
  EXPECT_GT(game.UnitSHQSlot[s], 0);
  EXPECT_EQ(game.UnitRegime[s], 1);
  // The formation ends under the THQ placed for it.
  EXPECT_EQ(game.UnitHQ[u], t);
  EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
