#include <gtest/gtest.h>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/range_overlay.h"

namespace {

// The origin (5, 5) lies in an odd row: its right-hand neighbour (direction 3)
// is (6, 5), its lower-right neighbour (direction 4) is (6, 6).
constexpr int kOx = 5;
constexpr int kOy = 5;

class MoveRangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetTurnTestGame(10, 10);
    ownWholeMap(1);
    types = addStockTypes();
    game.TypeData[types.infantry][4] = 10;   // soft attack
    game.TypeData[types.infantry][15] = 20;  // hit points
  }

  // A land unit of regime 1 at the origin, armed as for a plain move.
  int32_t landUnit(int32_t mp, bool trucks = false) {
    const int32_t u = addTestUnit(1, 0, kOx, kOy);
    setTestTroops(u, 1, types.infantry, 100);  // soft attack 1000
    if (trucks) setTestTroops(u, 2, types.trucks, 100);
    game.UnitMP[u] = mp;
    arm(kOx, kOy, 1);
    return u;
  }

  void arm(int x, int y, int slot) {
    game.OrderHexX = game.SelX = x;
    game.OrderHexY = game.SelY = y;
    game.OrderHexSlot = slot;
  }

  int cost(int x, int y) const { return game.HexRangeCost[x][y]; }

  StockTypes types{};
  ScriptedFrontend frontend;
};

struct StepCase {
  const char* name;
  int landscape;     // of (6, 5)
  bool roadFrom;     // road on the origin
  bool roadTo;       // road on (6, 5)
  bool originUrban;  // the origin is a town
  bool river;        // river on the origin's side facing (6, 5)
  bool trucks;
  int expected;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class LandStepCost : public MoveRangeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LandStepCost, IntoTheNeighbour) {
  const StepCase& c = GetParam();
  // Mountains all round, so that only the direct step can reach (6, 5).
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) game.HexLandscape[x][y] = 6;
  }
  game.HexLandscape[kOx][kOy] = 1;
  game.HexLandscape[6][5] = c.landscape;
  game.HexRoad[kOx][kOy] = c.roadFrom;
  game.HexRoad[6][5] = c.roadTo;
  if (c.originUrban) game.HexLandscape[kOx][kOy] = 3;
  game.HexRiver[kOx][kOy][3] = c.river;
  landUnit(10, c.trucks);
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Landscapes, LandStepCost,
    ::testing::Values(StepCase{"Plains", 1, false, false, false, false, false, 1},
                      StepCase{"ForestOnFoot", 2, false, false, false, false, false, 2},
                      StepCase{"ForestMotorised", 2, false, false, false, false, true, 4},
                      StepCase{"Town", 3, false, false, false, false, false, 1},
                      StepCase{"Sea", 4, false, false, false, false, false, 999},
                      StepCase{"SwampOnFoot", 5, false, false, false, false, false, 2},
                      StepCase{"SwampWithTrucks", 5, false, false, false, false, true, 999},
                      StepCase{"RoadIntoSwampWithTrucks", 5, true, true, false, false, true, 1},
                      StepCase{"Mountains", 6, false, false, false, false, false, 999},
                      StepCase{"RiverAddsTwo", 1, false, false, false, true, false, 3},
                      StepCase{"RoadsCrossTheRiver", 1, true, true, false, true, false, 1},
                      StepCase{"RoadIntoTown", 3, true, false, false, false, false, 1},
                      StepCase{"TownOntoRoadInForest", 2, false, true, true, false, false, 1},
                      StepCase{"RoadOnOneSideOnly", 2, true, false, false, false, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveRangeTest, ForeignLandCostsExtraAndNeedsStrengthAndNoDefender) {
  game.HexOwner[6][5] = 0;  // neutral
  game.HexOwner[6][6] = 2;  // enemy, at war
  addTestUnit(2, 0, 6, 6);
  const int32_t u = landUnit(10);
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 2);    // plains 1 + engine variable 9
  EXPECT_EQ(cost(6, 6), 999);  // held

  setTestTroops(u, 1, types.infantry, 1);  // soft attack 10, below 250
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 999);
  EXPECT_EQ(cost(4, 5), 1);  // own land needs no strength
}

TEST_F(MoveRangeTest, AnotherRegimesUnitsBarAnOwnHexToFormationsAndAirWings) {
  // A garrison of regime 2 on regime 1's land, as a scenario may place it;
  // regime 1's own formation stands beside it at (6, 6).
  addTestUnit(2, 0, 6, 5);
  addTestUnit(1, 0, 6, 6);
  for (const int32_t theater : {0, 2}) {
    SCOPED_TRACE(theater);
    game.HexUnit[kOx][kOy] = {};
    const int32_t u = landUnit(10);
    game.UnitTheater[u] = theater;
    calcMoveRange(true);
    EXPECT_EQ(cost(6, 5), 999);
    EXPECT_LT(cost(6, 6), 999) << "among its own regime's units";
    game.UnitRegime[u] = 0;
  }
}

TEST_F(MoveRangeTest, PeaceClosesAHexToEveryTheater) {
  game.HexOwner[6][5] = 2;
  game.RegimeRelation[1][2] = game.RegimeRelation[2][1] = 1;
  for (int theater = 0; theater <= 2; ++theater) {
    SCOPED_TRACE(theater);
    game.HexLandscape[6][5] = theater == 1 ? 4 : 1;
    game.HexLandscape[kOx][kOy] = theater == 1 ? 4 : 1;
    game.HexUnit[kOx][kOy] = {};
    const int32_t u = landUnit(10);
    game.UnitTheater[u] = theater;
    calcMoveRange(true);
    EXPECT_GE(cost(6, 5), 999);  // a fleet's closed water carries the shore mark
    game.UnitRegime[u] = 0;
  }
}

TEST_F(MoveRangeTest, FullStackAndHiddenHexes) {
  for (int k = 0; k < 3; ++k) addTestUnit(1, 0, 6, 5);
  game.HexVisible[4][5] = 0;
  game.HexVisible[3][5] = 1;
  landUnit(10);
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 999);
  EXPECT_EQ(cost(4, 5), 999);
  // A person cannot walk through the hidden hex: (3, 5) is reached round it.
  EXPECT_EQ(cost(3, 5), 3);

  // The computer may plan through it, but never stop in it.
  game.RegimeAI[1] = 1;
  calcMoveRange(true);
  EXPECT_EQ(cost(4, 5), 999);
  EXPECT_EQ(cost(3, 5), 2);
}

TEST_F(MoveRangeTest, NoRouteLongerThanFifteenHexes) {
  resetTurnTestGame(40, 3);
  ownWholeMap(1);
  types = addStockTypes();
  for (int x = 1; x <= 40; ++x) {
    for (int y = 1; y <= 3; ++y) game.HexRoad[x][y] = 1;
  }
  const int32_t u = addTestUnit(1, 0, 1, 2);
  setTestTroops(u, 1, types.infantry, 1);
  game.UnitMP[u] = 30;
  arm(1, 2, 1);
  calcMoveRange(true);
  EXPECT_EQ(cost(16, 2), 15);
  EXPECT_EQ(game.HexRangeStep[16][2], 16);
  EXPECT_EQ(cost(17, 2), 999);
}

TEST_F(MoveRangeTest, ZeroPointsReachOnlyAHexJustWon) {
  const int32_t u = landUnit(0);
  game.UnitAttackX[u] = 6;
  game.UnitAttackY[u] = 5;
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 0);
  EXPECT_EQ(cost(4, 5), 999);
  EXPECT_EQ(cost(kOx, kOy), 0);

  for (int k = 0; k < 3; ++k) addTestUnit(1, 0, 6, 5);
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 999);
}

TEST_F(MoveRangeTest, FirstSHQMovesAtOnePointAHex) {
  game.HexLandscape[6][5] = 2;  // forest
  game.HexLandscape[6][6] = 6;  // mountains stay closed
  const int32_t u = landUnit(10);
  game.UnitSHQSlot[u] = 1;
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 1);
  EXPECT_EQ(cost(6, 6), 999);
  game.UnitSHQSlot[u] = 2;
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 2);
}

TEST_F(MoveRangeTest, RouteEntriesLeadFromTheOrigin) {
  landUnit(3);
  calcMoveRange(true);
  ASSERT_EQ(cost(8, 5), 3);
  EXPECT_EQ(game.HexRangeStep[8][5], 4);
  const auto& route = game.HexRangePath[8][5];
  EXPECT_EQ(route[1], (HexXY{5, 5}));
  EXPECT_EQ(route[2], (HexXY{6, 5}));
  EXPECT_EQ(route[3], (HexXY{7, 5}));
  EXPECT_EQ(route[4], (HexXY{0, 0}));
  EXPECT_EQ(game.HexRangeStep[kOx][kOy], 1);
  EXPECT_EQ(game.HexRangePath[kOx][kOy][1], (HexXY{0, 0}));

  // The next fill starts from an empty route table.
  game.UnitMP[game.HexUnit[kOx][kOy][1]] = 1;
  calcMoveRange(true);
  EXPECT_EQ(game.HexRangeStep[8][5], 999);
  for (int i = 0; i <= kMaxRoutePath; ++i) EXPECT_EQ(game.HexRangePath[8][5][i], (HexXY{0, 0}));
  EXPECT_EQ(game.HexRangePath[6][5][1], (HexXY{5, 5}));
  EXPECT_EQ(game.HexRangePath[6][5][2], (HexXY{0, 0}));
}

TEST_F(MoveRangeTest, FleetPortsOpenSeaAndShoreMarks) {
  paintTestLandscape({"..........",
                      "..........",
                      "..~~~~~...",
                      "..~~~~~u..",
                      "..~~~~~u..",
                      "..~~~~~...",
                      "..........",
                      "..........",
                      "..........",
                      ".........."});
  ownWholeMap(1);
  game.HexOwner[8][5] = 2;  // a foreign port
  setEngineVar(Ev::SeaUnitMoveUrban, 3);   // towns
  setEngineVar(Ev::SeaUnitMoveSea, 1);   // sea
  addTestUnit(2, 1, 3, 5);  // an enemy ship
  const int32_t fleet = addTestUnit(1, 1, kOx, kOy);
  game.UnitMP[fleet] = 5;
  arm(kOx, kOy, 1);
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 1);
  EXPECT_EQ(cost(7, 4), 2);
  EXPECT_EQ(cost(3, 4), 3);
  EXPECT_EQ(cost(8, 4), 5);  // own port: two sea hexes, then the town
  // Closed hexes next to the reachable water carry the shore mark.
  EXPECT_EQ(cost(8, 5), 9999);  // foreign port
  EXPECT_EQ(cost(3, 5), 9999);  // the enemy ship's hex
  EXPECT_EQ(cost(5, 2), 9999);  // land
  EXPECT_EQ(cost(1, 5), 999);   // not next to reachable water
}

TEST_F(MoveRangeTest, AirRebasingNeedsOwnOpenGroundWithRoom) {
  game.HexLandscape[6][5] = 2;  // forest
  game.HexOwner[4][5] = 2;      // enemy plains
  for (int k = 0; k < 3; ++k) addTestUnit(1, 0, 6, 6);
  game.HexLandscape[5][4] = 3;  // own town
  const int32_t wing = addTestUnit(1, 2, kOx, kOy);
  addTestUnit(1, 0, kOx, kOy);
  addTestUnit(1, 0, kOx, kOy);  // its own hex is full
  game.UnitMP[wing] = 5;
  arm(kOx, kOy, 1);
  calcMoveRange(true);
  EXPECT_EQ(cost(kOx, kOy), 0);
  EXPECT_EQ(cost(6, 5), 999);
  EXPECT_EQ(cost(4, 5), 999);
  EXPECT_EQ(cost(6, 6), 999);
  EXPECT_EQ(cost(5, 4), 1);
  EXPECT_EQ(cost(5, 7), 2);
}

TEST_F(MoveRangeTest, AirdropTargets) {
  ownWholeMap(2);
  game.HexOwner[kOx][kOy] = 1;
  game.FogOfExploration = 1;
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      game.HexVisible[x][y] = 0;
      game.HexExplored[x][y][1] = 1;
    }
  }
  game.HexExplored[4][5][1] = 0;
  game.HexLandscape[6][6] = 6;
  game.HexLandscape[5][4] = 4;
  const int32_t wing = addTestUnit(1, 2, kOx, kOy);
  game.UnitMP[wing] = 5;
  arm(kOx, kOy, 1);
  game.OrderAirlift = 1;
  game.AirliftNoParadrop = 0;
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 1);    // hidden, but explored: a target
  EXPECT_EQ(cost(4, 5), 999);  // unexplored
  EXPECT_EQ(cost(6, 6), 999);  // mountains
  EXPECT_EQ(cost(5, 4), 999);  // sea

  // Without paradrop the airlift needs an own base, like rebasing, and sight.
  game.AirliftNoParadrop = 1;
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 999);
}

TEST_F(MoveRangeTest, AirSupplyOnlyOverOwnLand) {
  game.HexOwner[6][5] = 2;
  game.HexLandscape[4][5] = 6;
  const int32_t wing = addTestUnit(1, 2, kOx, kOy);
  game.UnitMP[wing] = 5;
  arm(kOx, kOy, 1);
  game.OrderAirSupply = 1;
  calcMoveRange(true);
  EXPECT_EQ(cost(6, 5), 999);
  EXPECT_EQ(cost(4, 5), 999);
  EXPECT_EQ(cost(6, 6), 1);
}

TEST_F(MoveRangeTest, EditingReachesEverythingAndDrawsNothing) {
  game.EditMode = 1;
  game.HexLandscape[6][5] = 6;
  landUnit(1);
  calcMoveRange(false);
  EXPECT_EQ(cost(6, 5), 0);
  EXPECT_EQ(cost(10, 10), 0);
  EXPECT_TRUE(frontend.redraws().empty());
}

TEST_F(MoveRangeTest, RedrawsTheReachedHexesAndClearRangeTakesThemOff) {
  landUnit(1);
  calcMoveRange(false);
  EXPECT_EQ(frontend.redraws().size(), 7u);  // origin and six neighbours
  frontend.clearRedraws();

  game.HexRangeLandLeg[2][2] = 4;
  game.HexRangePortX[2][2] = -1;
  noteRangeTablesWritten({2, 2, 2, 2});
  clearRange(false);
  EXPECT_EQ(frontend.redraws().size(), 7u);
  EXPECT_EQ(cost(6, 5), 999);
  EXPECT_EQ(game.HexRangeLandLeg[2][2], 0);
  EXPECT_EQ(game.HexRangePortX[2][2], 0);
  // Step and route survive for the move that follows.
  EXPECT_EQ(game.HexRangeStep[6][5], 2);
  EXPECT_EQ(game.HexRangePath[6][5][1], (HexXY{5, 5}));

  frontend.clearRedraws();
  landUnit(1);
  calcMoveRange(true);
  clearRange(true);
  EXPECT_TRUE(frontend.redraws().empty());
}

}  // namespace
