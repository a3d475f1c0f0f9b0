/*
 * Tests the computer player's sea and front routines on small text maps from buildAiMap, with
 * clearAIMaps run right after each build. Everything goes through the shared game and ai globals.
 * ThreatMap checks what buildThreatMap writes into HexWorkValue and HexRangeCost around the towns
 * of an area. BestHexMove checks that moveUnitToBestHex weighs a hex's work value against the cost
 * that calcMoveRange charges for it. Landing runs doFrontOperations with a transport fleet and
 * checks where its cargo goes ashore, using the fight log and the AI log that the fixture's
 * ScriptedFrontend collects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/decision_tests.h"
#include "ai/front_operations.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "support/unit_fixtures.h"
#include "support/ai_front_fixture.h"
#include "turn/range_overlay.h"

namespace {

TEST(NegateBool, TrueAndFalseSwapAndAnythingElseIsFalse) {
  EXPECT_EQ(negateBool(kFlagTrue), kFlagFalse);
  EXPECT_EQ(negateBool(kFlagFalse), kFlagTrue);
  EXPECT_EQ(negateBool(1), kFlagFalse);
}

class ThreatMap : public ::testing::Test {
protected:
  ScriptedFrontend ui;
};

TEST_F(ThreatMap, ValuesFallATenthAStepFromTheTowns) {
  struct Row {
    int step;
    int toEnemy;
    int toOwn;
  };
  // Each row is a step, then the value seeded from the enemy area's town and the value seeded from
  // the own area's town. Each step keeps nine tenths of the last value, cut down to a whole
  // number: 90 × 0.9 = 81, 81 × 0.9 = 72.9 → 72, 145.8 → 145. The enemy value reaches 0 at step
  // 29, but the own value is still 7 there.
  const Row rows[] = {{1, 100, 200}, {2, 90, 180}, {3, 81, 162}, {4, 72, 145}, {5, 64, 130}, {10, 36, 75},
                      {15, 19, 43},  {20, 9, 24},  {25, 4, 12},  {28, 1, 8},   {29, 0, 7},   {31, 0, 5}};
  // One row of 40 hexes with the town in column 1, so column x lies x steps from it, the town
  // itself counting as step 1.
  buildAiMap({"*" + std::string(39, '.')});
  clearAIMaps();
  areasByColumn("2");
  game.HexArea[1][1] = 2;
  const int32_t f = addTestFront(1, 2, 2, false);
  buildThreatMap(f, 1);
  for (const Row& r : rows) {
    EXPECT_EQ(game.HexWorkValue[r.step][1], r.toEnemy) << r.step;
    EXPECT_EQ(game.HexRangeCost[r.step][1], r.step);
  }
  // The town is step 1 and 30 further passes reach column 31, so column 32 is never costed.
  EXPECT_EQ(game.HexRangeCost[32][1], 0) << "30 passes";
  // Making area 2 the front's own area and passing 2 doubles the seed, from 100 to 200, as the
  // toOwn column shows.
  ai.FrontOwnArea.at(f) = 2;
  buildThreatMap(f, 2);
  for (const Row& r : rows) EXPECT_EQ(game.HexWorkValue[r.step][1], r.toOwn) << r.step;
}

// Towns at (2,1) and (4,2) both lie in area 2, the mountain stands at (3,1), and a regime 2 fleet
// sits in the town at (4,2).
TEST_F(ThreatMap, MountainsBlockAndAWarshipPortOfTheLastTownIsWorthNothing) {
  buildAiMap({".*^..", "...*."});
  clearAIMaps();
  game.HexArea[2][1] = 2;
  game.HexArea[4][2] = 2;
  const int32_t f = addTestFront(1, 2, 2, false);
  placeAiFleet(2, 4, 2);
  buildThreatMap(f, 1);
  EXPECT_EQ(game.HexRangeCost[3][1], 0);
  EXPECT_EQ(game.HexWorkValue[3][1], 0) << "mountain";
  EXPECT_EQ(game.HexWorkValue[2][1], 100);
  // The town with warships is reached at step 1 but keeps no value of its own, while its neighbour
  // (5,2) still gets the one-step value 90.
  EXPECT_EQ(game.HexWorkValue[4][2], 0) << "warships in the last town";
  EXPECT_EQ(game.HexRangeCost[4][2], 1);
  EXPECT_EQ(game.HexWorkValue[5][2], 90);
}

// The leftover 7 placed at (3,1) comes back as 0, so buildThreatMap clears the value map even when
// no town seeds it.
TEST_F(ThreatMap, AnAreaWithoutTownsSeedsNothing) {
  buildAiMap({"....."});
  clearAIMaps();
  areasByColumn("22222");
  const int32_t f = addTestFront(1, 2, 2, false);
  game.HexWorkValue[3][1] = 7;
  buildThreatMap(f, 1);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(game.HexWorkValue[x][1], 0);
}

class BestHexMove : public ::testing::Test {
protected:
  // An all-sea row of eight hexes, fully visible, with a regime 1 fleet of 40 movement points at
  // (1,1).
  void SetUp() override {
    buildAiMap({"~~~~~~~~"});
    clearAIMaps();
    seeWholeMap();
    fleet = placeAiFleet(1, 1, 1);
    game.UnitMP[fleet] = 40;
  }
  // What the move range charges for a hex.
  int costTo(int x) {
    game.OrderHexX = 1;
    game.OrderHexY = 1;
    game.OrderHexSlot = 1;
    calcMoveRange(true);
    const int c = game.HexRangeCost[x][1];
    clearRange(true);
    return c;
  }
  int32_t fleet = 0;
  ScriptedFrontend ui;
};

TEST_F(BestHexMove, AHexIsTakenOnlyWhenItsValueBeatsItsCost) {
  const int c = costTo(5);
  ASSERT_GT(c, 0);
  ASSERT_LT(c, 999);
  // SetUp runs again on every pass so that the second case starts from a fresh map and an unmoved
  // fleet. With a value equal to the cost the fleet stays where it is; one point more and it
  // moves.
  for (int extra : {0, 1}) {
    SetUp();
    game.HexWorkValue[5][1] = int16_t(c + extra);
    moveUnitToBestHex(fleet, 1, 1, 1);
    EXPECT_EQ(game.HexUnit[5][1][1] == fleet, extra == 1) << extra;
    // A cleared range holds 999 in HexRangeCost, which is also why costTo requires a cost below
    // 999.
    EXPECT_EQ(game.HexRangeCost[5][1], 999) << "range cleared";
  }
}

// The 500 on the fleet's own hex is ignored. (3,1) and (5,1) both score 100 over their cost, and
// the tie goes to column 3.
TEST_F(BestHexMove, TheOwnHexIsNoCandidateAndEqualScoresGoToTheLowerX) {
  game.HexWorkValue[1][1] = 500;
  const int c3 = costTo(3);
  const int c5 = costTo(5);
  game.HexWorkValue[3][1] = int16_t(100 + c3);
  game.HexWorkValue[5][1] = int16_t(100 + c5);
  moveUnitToBestHex(fleet, 1, 1, 1);
  EXPECT_EQ(game.HexUnit[3][1][1], fleet);
  const int k = 2 * 0;  // a fleet in open sea: strength of its warships
  (void)k;
  EXPECT_LT(game.HexWorkValue[3][1], 100 + c3 + 1);
}

// Own town column 1, sea column 2, enemy land columns 3 and 4 with the enemy
// town at (4,1); a loaded fleet at (2,1) without movement points faces (3,1)
// (right) and (3,2) (lower right).
class Landing : public ::testing::Test {
protected:
  void SetUp() override {
    // Column areas 1, 0, 2, 2 put the sea column outside any area; the area centres are the own
    // town (1,1) and the enemy town (4,1).
    buildAiMap({"A~2B", "1~22", "1~22"});
    clearAIMaps();
    areasByColumn("1022");
    ai.AreaX.at(1) = 1;
    ai.AreaY.at(1) = 1;
    ai.AreaX.at(2) = 4;
    ai.AreaY.at(2) = 1;
    recordFights();
    front = addTestFront(1, 2, 3, false);
    // A naval class 2 type with no weight, a carrying capacity of 100 and 30 movement.
    cargoShips = addTestType({.theater = kNaval, .typeClass = 2, .weight = 0, .carryCap = 100, .movementCap = 30});
  }
  void TearDown() override { setAIBattleReport(nullptr); }

  // Places a regime 1 fleet holding 10 cargo ships in slot 2 and attaches it to the test front.
  int32_t transport(int x, int y) {
    const int32_t u = placeAiFleet(1, x, y);
    setTestTroops(u, 2, cargoShips, 10);
    game.UnitFront[u] = front;
    return u;
  }
  // A formation aboard the fleet.
  int32_t aboard(int32_t fleet) {
    // The formation of strength 20 is placed at (1,2) and then taken off that hex, so that it
    // exists only as the fleet's cargo.
    const int32_t p = placeAiFormation(1, 1, 2, 20);
    game.HexUnit[1][2][1] = 0;
    game.UnitCargo[fleet] = p;
    return p;
  }
  int32_t front = 0;
  int32_t cargoShips = 0;
  ScriptedFrontend ui;
};

// The landing leaves the formation with no movement points and readiness 70, makes the coast hex
// regime 1's and opens no fight.
TEST_F(Landing, AnEmptyCoastIsTakenWithTheLowerDirectionFirst) {
  const int32_t fleet = transport(2, 1);
  const int32_t p = aboard(fleet);
  doFrontOperations();
  EXPECT_EQ(game.HexUnit[3][1][1], p);
  EXPECT_EQ(game.HexOwner[3][1], 1);
  EXPECT_EQ(game.UnitCargo[fleet], 0);
  EXPECT_EQ(game.UnitMP[p], 0);
  EXPECT_EQ(game.UnitReadiness[p], 70);
  EXPECT_EQ(fightLog().opened, 0);
  // The transport's maps were the last: the front shows no targets.
  EXPECT_EQ(ui.aiLog().back(), "AREAFRONT( 1) :  0- 0= 0)");
}

// The fleet starts at (2,3) with 40 movement points and a formation of strength 30 waiting in the
// own town. Either outcome is accepted: still aboard, or already ashore on one of the two coast
// hexes.
TEST_F(Landing, AnEmptyFleetHeadsHomeTakesAFormationAboardAndSailsForTheEnemy) {
  const int32_t fleet = transport(2, 3);
  game.UnitMP[fleet] = 40;
  const int32_t p = placeAiFormation(1, 1, 1, 30);
  doFrontOperations();
  EXPECT_NE(game.HexUnit[1][1][1], p) << "gone aboard";
  const bool aboard = game.UnitCargo[fleet] == p;
  const bool ashore = game.HexUnit[3][1][1] == p || game.HexUnit[3][2][1] == p;
  EXPECT_TRUE(aboard || ashore);
  EXPECT_FALSE(game.HexUnit[2][3][1] == fleet) << "the fleet left its hex";
}

// An enemy formation of strength 5 on (3,1) sends the landing to the empty (3,2) instead.
TEST_F(Landing, TheCoastWithTheWeakerDefenceIsChosen) {
  const int32_t fleet = transport(2, 1);
  const int32_t p = aboard(fleet);
  placeAiFormation(2, 3, 1, 5);
  doFrontOperations();
  EXPECT_EQ(game.HexUnit[3][2][1], p);
  EXPECT_EQ(game.UnitCargo[fleet], 0);
}

TEST_F(Landing, NobodyLandsOnARegimeAtPeaceAndTheFleetLeavesTheFront) {
  // A relation of 1 in both directions is peace, so the cargo stays aboard and the fleet's front
  // is reset to 0.
  game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 1;
  const int32_t fleet = transport(2, 1);
  const int32_t p = aboard(fleet);
  doFrontOperations();
  EXPECT_EQ(game.UnitCargo[fleet], p);
  EXPECT_EQ(game.UnitFront[fleet], 0);
  EXPECT_EQ(game.HexOwner[3][1], 2);
}

TEST_F(Landing, ACoastWhereOwnOrPartnerUnitsStandIsPassedOver) {
  // (3,1) is the weaker coast and comes first; (3,2) holds an enemy of 9.
  // Regime 3 is at peace with the computer.
  struct Case {
    const char* name;
    int32_t owner;   // of (3,1)
    int32_t regime;  // of the formation of strength 1 standing there
  };
  const Case cases[] = {
      {"a partner's garrison on own land", 1, 3},
      {"a partner's formation on the enemy's land", 2, 3},
      {"an own formation on neutral land", 0, 1},
  };
  for (const Case& c : cases) {
    // SetUp repeats for every case so that each one starts from a fresh map and a fresh fight log.
    SetUp();
    game.RegimeCount = 3;
    game.RegimeRelation[1][3] = game.RegimeRelation[3][1] = 1;
    game.HexOwner[3][1] = c.owner;
    const int32_t stander = placeAiFormation(c.regime, 3, 1, 1);
    placeAiFormation(2, 3, 2, 9);
    const int32_t fleet = transport(2, 1);
    aboard(fleet);
    doFrontOperations();
    EXPECT_EQ(game.HexUnit[3][1][1], stander) << c.name;
    EXPECT_EQ(game.HexUnit[3][1][2], 0) << c.name;
    EXPECT_EQ(game.UnitInfQty[stander], 1) << c.name;
    EXPECT_EQ(game.HexOwner[3][1], c.owner) << c.name;
    // The stander, its hex and its strength are left untouched, and exactly one fight opens, at
    // the order hex in row 2, which is the enemy's (3,2).
    ASSERT_EQ(fightLog().opened, 1) << c.name << ": the enemy's coast is stormed instead";
    EXPECT_EQ(game.OrderHexY, 2) << c.name;
  }
}

TEST_F(Landing, WarshipsInTheChosenPortStopThatLandingWithALogLineOnly) {
  // Makes (3,1) an urban town of 1000 people holding a regime 2 fleet.
  game.HexLandscape[3][1] = kUrban;
  game.HexPopulation[3][1] = 1000;
  placeAiFleet(2, 3, 1);
  const int32_t fleet = transport(2, 1);
  const int32_t p = aboard(fleet);
  doFrontOperations();
  // The cargo stays aboard, no fight opens and no message reaches the player; only a line in the
  // AI log records the refusal.
  EXPECT_EQ(game.UnitCargo[fleet], p);
  EXPECT_EQ(fightLog().opened, 0);
  EXPECT_TRUE(ui.messages().empty());
  const auto log = ui.aiLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "AI cannot invade town with warships. yep this is bug."), log.end());
  EXPECT_EQ(log.back().rfind("AREAFRONT(", 0), 0u) << "the front still ends with its line";
}

TEST_F(Landing, AFormationBoardsOnlyWithASoftAttackAboveEngineVariable101) {
  // With soft attack 20 × 250 = 5000, a minimum of 5000 keeps the formation ashore and 4999 lets
  // it board, so the soft attack must be strictly above the minimum. SetUp resets the map for each
  // pass.
  for (int32_t minimum : {5000, 4999}) {
    SetUp();
    setEngineVar(Ev::MinSoftAttackToOccupy, minimum);
    const int32_t fleet = transport(1, 1);
    const int32_t p = placeAiFormation(1, 1, 1, 20);  // soft attack 20 x 250
    doFrontOperations();
    EXPECT_EQ(game.UnitCargo[fleet] == p, minimum == 4999) << minimum;
  }
}

}  // namespace
