/*
 * Checks buildTargetMap on small hand-built maps. It reads back each hex's work value, the ring it
 * was reached on, and the front's target and unit counts. Each test calls start first. start
 * builds the map from its rows, clears the AI tables and then lays areas one character per column,
 * so "1122" puts area 1 on columns 1 and 2 and area 2 on columns 3 and 4. A front is then added,
 * and its map is built with a penalty and a mode as the last two arguments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/front_operations.h"
#include "state/engine_vars.h"
#include "state/hex_geometry.h"
#include "state/game_state.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"
#include "support/ai_front_fixture.h"

namespace {

class TargetMap : public ::testing::Test {
protected:
  void start(const std::vector<std::string>& rows, const std::string& areas) {
    buildAiMap(rows);
    clearAIMaps();
    areasByColumn(areas);
  }
  // value is the field as built; ring is the pass that reached a hex, 1 for targets and 0 for a
  // hex never reached.
  static int value(int x, int y) { return game.HexWorkValue[x][y]; }
  static int ring(int x, int y) { return game.HexRangeCost[x][y]; }
  ScriptedFrontend ui;
};

TEST_F(TargetMap, BorderTargetsTakeBases101102100InScanOrder) {
  start({"1122", "1122", "1122"}, "1122");
  const int32_t f = addTestFront(1, 2, 1);
  buildTargetMap(f, 0, 1);
  // Border targets are numbered in scan order, down each column, and take 100 plus their number
  // modulo 3: 101, 102, then 100. No influence is set, so nothing is added on top.
  EXPECT_EQ(value(2, 1), 101);
  EXPECT_EQ(value(2, 2), 102);
  EXPECT_EQ(value(2, 3), 100);
  for (int y = 1; y <= 3; ++y) EXPECT_EQ(ring(2, y), 1);
  EXPECT_EQ(ai.FrontTargetCount[f], 3);
  EXPECT_EQ(ai.FrontUnitCount[f], 0);
}

// One row: own area x 1..2, enemy area x 3..4; the border hex (2,1) faces
// (3,1) alone. Own influence 50, enemy 80.
struct BorderCase {
  const char* name;
  int32_t posture;
  int32_t ownLandscape;
  int32_t enemyLandscape;
  int32_t enemyStrength;  // a formation on (3,1), 0 for none
  int expected;           // after the first ring adds influence / 5 = 10
};

TEST_F(TargetMap, ABorderHexWeighsBothInfluencesByPostureTownsSwampAndEnemies) {
  // Posture 1 weighs own to enemy influence 10:0, so 500 / 30 = 16. Posture 4 weighs 1:9, (50 +
  // 720) / 30 = 25. Posture 0 keeps the own 50. An own town lifts own influence to 70 first, (280
  // + 480) / 30 = 25; an enemy town lifts it to 60, (420 + 240) / 30 = 22. Swamp halves 117 to 58
  // before the first ring's 10.
  const BorderCase cases[] = {
      {"defensive 10:0", 1, kGrass, kGrass, 0, 101 + 16 + 10},
      {"full offensive 1:9", 4, kGrass, kGrass, 0, 101 + 25 + 10},
      {"garrison: own influence", 0, kGrass, kGrass, 0, 101 + 50 + 10},
      {"offensive, own town x1.4", 3, kUrban, kGrass, 0, 101 + 25 + 10},
      {"even, enemy town x1.2", 2, kGrass, kUrban, 0, 101 + 22 + 10},
      {"swamp halves", 1, kSwamp, kGrass, 0, 117 / 2 + 10},
      {"enemy formation adds its strength", 1, kGrass, kGrass, 7, 101 + 16 + 7 + 10},
  };
  for (const BorderCase& c : cases) {
    start({"1122"}, "1122");
    game.HexLandscape[2][1] = c.ownLandscape;
    game.HexLandscape[3][1] = c.enemyLandscape;
    ai.HexAreaInfluence[2][1] = 50;
    ai.HexAreaInfluence[3][1] = 80;
    if (c.enemyStrength > 0) placeAiFormation(2, 3, 1, c.enemyStrength);
    const int32_t f = addTestFront(1, 2, c.posture);
    buildTargetMap(f, 0, 1);
    EXPECT_EQ(value(2, 1), c.expected) << c.name;
  }
}

TEST_F(TargetMap, ABorderHexFacingTheEnemyTwiceCountsOnceButAddsEveryEnemy) {
  // Odd rows lie half a hex to the right: (2,1) faces (3,1) and (3,2); (2,3)
  // faces (3,2) and (3,3).
  start({"1122", "1122", "1122"}, "1122");
  placeAiFormation(2, 3, 2, 5);
  placeAiFormation(2, 3, 3, 4);
  const int32_t f = addTestFront(1, 2, 1);
  buildTargetMap(f, 0, 1);
  // Each target counts once, but every enemy formation beside it adds its strength: (2,2) sees
  // only (3,2), while (2,3) sees both 5 and 4.
  EXPECT_EQ(ai.FrontTargetCount[f], 3);
  EXPECT_EQ(value(2, 1), 101 + 5);
  EXPECT_EQ(value(2, 2), 102 + 5);
  EXPECT_EQ(value(2, 3), 100 + 5 + 4);
}

TEST_F(TargetMap, TheFieldSpreadsOverOwnLandAndIntoEmptyEnemyLandUntilAFormationStopsIt) {
  start({"1111222"}, "1111222");
  ai.HexAreaInfluence[5][1] = 30;
  const int32_t own = placeAiFormation(1, 3, 1, 10);
  placeAiFormation(2, 7, 1, 10);
  const int32_t f = addTestFront(1, 2, 1);
  game.UnitFront[own] = f;
  buildTargetMap(f, 7, 1);
  // (4,1) is the one target. Pass 1 reaches (5,1) with 30 / 3 + 101 - 7 = 104 and own (3,1) with
  // 101 x 0.85 = 85. Pass 2 takes (6,1) to 98 + 15. (3,1) hands 85 x 0.85 = 72 to (2,1) before its
  // own formation takes 2 x 10 off it.
  EXPECT_EQ(value(4, 1), 101);
  EXPECT_EQ(value(5, 1), 30 / 3 + 101 - 7) << "first step into enemy land";
  EXPECT_EQ(value(6, 1), (104 * 95) / 100 + 15) << "second pass adds 15";
  EXPECT_EQ(ring(7, 1), 0) << "a defended enemy hex stops the spread";
  EXPECT_EQ(value(7, 1), 0);
  EXPECT_EQ(value(3, 1), 85 - 2 * 10) << "own formation lowers its hex";
  EXPECT_EQ(value(2, 1), 72) << "spread from the value before the formation was taken off";
  EXPECT_EQ(ai.FrontUnitCount[f], 1);
}

TEST_F(TargetMap, TheSpreadStopsAfterEngineVariable230Passes) {
  // The border target (39,1) sits on ring 1, and each of the 30 passes moves the field one column
  // back, so (9,1) gets ring 31 and (8,1) is never reached.
  start({std::string(39, '1') + "2"}, std::string(39, '1') + "2");
  setEngineVar(Ev::ShqRange, 30);
  const int32_t f = addTestFront(1, 2, 1);
  buildTargetMap(f, 0, 1);
  EXPECT_EQ(ring(39, 1), 1);
  EXPECT_EQ(ring(9, 1), 31);
  EXPECT_EQ(ring(8, 1), 0);
  EXPECT_EQ(value(8, 1), 0);
}

TEST_F(TargetMap, AGarrisonHoldsItsTownAndTheOwnHexesRoundIt) {
  for (int stack : {0, 1, 2}) {
    start({"11111", "11A11", "11111"}, "11111");
    ai.AreaX.at(1) = 3;
    ai.AreaY.at(1) = 2;
    if (stack == 1) {
      const int32_t fleet = placeAiFleet(1, 3, 2);
      game.UnitMobQty[fleet] = 1;
    }
    if (stack == 2)
      for (int i = 0; i < 3; ++i) placeAiFormation(1, 3, 2, 0);
    // With no enemy area the front holds the town at AreaX/AreaY instead. It is worth 200 bare,
    // 120 with cargo aboard a fleet, and 80 when the third stack slot is full. The count is set to
    // 1.
    const int32_t f = addTestFront(1, 0, 0);
    buildTargetMap(f, 0, 1);
    const int expected[] = {200, 120, 80};
    EXPECT_EQ(value(3, 2), expected[stack]) << stack;
    EXPECT_EQ(ai.FrontTargetCount[f], 1);
    for (int d = 1; d <= 6; ++d) {
      const HexXY n = getHexNeighbour(3, 2, d);
      EXPECT_EQ(ring(n.x, n.y), 1);
      EXPECT_EQ(value(n.x, n.y), 100);
    }
  }
}

TEST_F(TargetMap, StrategicHeadquartersGetNoNegativeValueAndNothingOffOwnLand) {
  start({"1A1122", "111122"}, "111122");
  const int32_t f = addTestFront(1, 2, 1);
  placeAiFormation(1, 4, 1, 99);
  // The 99-strength enemy formation drives its own border hex (4,1) below zero, and mode 3 raises
  // that hex back to 0.
  buildTargetMap(f, 0, 3);
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 2; ++y) {
      EXPECT_GE(value(x, y), 0);
      if (game.HexOwner[x][y] != 1) EXPECT_EQ(value(x, y), 0);
    }
  // The second border target (4,2) faces one foreign hex: x0.6.
  EXPECT_EQ(value(4, 2), (102 * 6) / 10);
  // The town two steps back: 72, x1.4 as a town of a defensive front, its
  // two town sides x0.4, then halved.
  EXPECT_EQ(value(2, 1), ((101 * 4) / 10) / 2);
}

TEST_F(TargetMap, AirWingsSeeAtMost50) {
  start({"1122"}, "1122");
  const int32_t f = addTestFront(1, 2, 1);
  // Mode 4 caps own hexes at 50 and zeroes every foreign hex.
  buildTargetMap(f, 0, 4);
  EXPECT_EQ(value(2, 1), 50);
  EXPECT_EQ(value(3, 1), 0);
}

}  // namespace
