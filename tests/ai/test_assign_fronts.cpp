#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "state/game_state.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"

namespace {

// Regime 3's town (area 1) in the south-west, regime 1's coastal town (area 2)
// to its north, regime 2's town (area 3) across the water: a land front 1
// (2 <> 1) and a sea front 2 (2 <> 3).
const std::vector<std::string> kCoast = {
    "1111~~~~2222", "111A~~~~B222", "1111~~~~2222", "1111~~~~2222", "1111~~~~2222",
    "1~11~~~~2222", "1111~~~~2222", "3333~~~~2222", "33C3~~~~2222", "3333~~~~2222",
};

TEST(AssignFronts, FormationsOfAnAreaAreDealtOutOverItsFrontsInTurn) {
  buildAiMap(kTwoNeighbours);
  const int32_t a = placeAiFormation(1, 1, 3);
  const int32_t b = placeAiFormation(1, 1, 5);
  const int32_t c = placeAiFormation(1, 2, 1);
  const int32_t wing = placeAiWing(1, 3, 3);
  const int32_t hq = placeAiTHQ(1, 3, 4);
  analyseToFronts();
  ASSERT_EQ(ai.FrontCount, 2);
  assignFronts();
  EXPECT_EQ(game.UnitFront[a], 1);
  EXPECT_EQ(game.UnitFront[b], 2);
  EXPECT_EQ(game.UnitFront[c], 1);
  EXPECT_EQ(game.UnitFront[wing], 2) << "air wings are dealt like land formations";
  EXPECT_EQ(game.UnitFront[hq], 0) << "headquarters get their fronts elsewhere";
  EXPECT_EQ(game.UnitFrontOwnArea[b], 1);
  EXPECT_EQ(game.UnitFrontEnemyArea[b], 3);
  EXPECT_EQ(ai.FrontNeed[1], 500);
  EXPECT_EQ(ai.FrontNeed[2], 500);
}

TEST(AssignFronts, AFormationFindsLastTurnsFrontByItsAreas) {
  buildAiMap(kTwoNeighbours);
  const int32_t a = placeAiFormation(1, 1, 3);
  const int32_t b = placeAiFormation(1, 1, 5);
  const int32_t hq = placeAiTHQ(1, 3, 4);
  const int32_t stale = placeAiFormation(1, 3, 5);
  game.UnitFrontOwnArea[a] = 1;
  game.UnitFrontEnemyArea[a] = 3;
  game.UnitFrontOwnArea[hq] = 1;
  game.UnitFrontEnemyArea[hq] = 2;
  game.UnitFrontOwnArea[stale] = 1;
  game.UnitFrontEnemyArea[stale] = 9;  // a front that is no more
  analyseToFronts();
  assignFronts();
  EXPECT_EQ(game.UnitFront[a], 2);
  EXPECT_EQ(game.UnitFront[hq], 1);
  EXPECT_EQ(game.UnitFront[b], 1) << "the first unplaced formation takes the first front";
  EXPECT_EQ(game.UnitFront[stale], 2);
  EXPECT_EQ(game.UnitFrontEnemyArea[stale], 3);
}

TEST(AssignFronts, WhereTwoFrontsShareTheAreasTheLaterOneIsFound) {
  buildAiMap(kTwoNeighbours);
  const int32_t u = placeAiFormation(1, 1, 3, 0);  // of no strength, so no front wants it
  game.UnitFrontOwnArea[u] = 1;
  game.UnitFrontEnemyArea[u] = 2;
  analyseToFronts();
  // A second front for the same pair, as a front across the sea would be.
  ai.FrontCount = 3;
  ai.FrontOwnArea.at(3) = 1;
  ai.FrontEnemyArea.at(3) = 2;
  assignFronts();
  EXPECT_EQ(game.UnitFront[u], 3);
}

TEST(AssignFronts, AFormationOutsideItsAreasGoesToTheNearestFrontOnItsLandmass) {
  buildAiMap({
      "111111222222", "1A1111222B22", "111111222222", "111111222^22", "111111222^^^",
      "111111222^22", "111111222^22", "~~~~~~~~~~~~", "222222222222", "22B222222222",
  });
  const int32_t inEnemyArea = placeAiFormation(1, 8, 3);
  const int32_t onMountain = placeAiFormation(1, 10, 4);
  const int32_t onIsland = placeAiFormation(1, 6, 9);
  analyseToFronts();
  ASSERT_EQ(ai.AreaCount, 3);
  ASSERT_EQ(ai.FrontCount, 1);
  assignFronts();
  EXPECT_EQ(game.UnitFront[inEnemyArea], 1);
  EXPECT_EQ(game.UnitFrontOwnArea[inEnemyArea], 1);
  EXPECT_EQ(game.UnitFront[onMountain], 0) << "no landmass";
  EXPECT_EQ(game.UnitFront[onIsland], 0) << "no own area on its landmass";
}

TEST(AssignFronts, AFleetTakesAFrontAcrossTheWaterNeverOneOverLand) {
  buildAiMap(kCoast);
  const int32_t nearby = placeAiFleet(1, 5, 2);
  const int32_t onTheLake = placeAiFleet(1, 2, 6);
  analyseToFronts();
  ASSERT_EQ(ai.AreaCount, 3);
  ASSERT_EQ(ai.FrontCount, 2);
  ASSERT_EQ(ai.FrontEnemyArea[1], 1);
  ASSERT_EQ(ai.FrontEnemyArea[2], 3);
  assignFronts();
  EXPECT_EQ(game.UnitFront[nearby], 2);
  EXPECT_EQ(game.UnitFrontOwnArea[nearby], 2);
  EXPECT_EQ(game.UnitFrontEnemyArea[nearby], 3);
  EXPECT_EQ(game.HexArea[2][6], 0);
  EXPECT_EQ(game.UnitFront[onTheLake], 2) << "water in no area is at no distance";
}

TEST(AssignFronts, AShortFrontTakesTheNearestFormationAFrontCanSpare) {
  ScriptedFrontend ui;
  buildAiMap(kTwoNeighbours);
  // Dealt in turn: 30, 30, 30 to front 1, the two of 1 to front 2.
  const int32_t first = placeAiFormation(1, 1, 1, 30);
  placeAiFormation(1, 1, 2, 1);
  placeAiFormation(1, 1, 3, 30);
  placeAiFormation(1, 1, 4, 1);
  placeAiFormation(1, 1, 5, 30);
  analyseToFronts();
  assignFronts();
  // S = 93: shares 322 and 10. Front 2 (20 of 500) takes the first of the
  // two formations of front 1 nearest to its own centre, (2, 2); the next
  // would leave front 1 below its need.
  EXPECT_EQ(game.UnitFront[first], 2);
  EXPECT_EQ(ai.FrontStrengthShare[1], 644);
  EXPECT_EQ(ai.FrontStrengthShare[2], 342);
  EXPECT_EQ(ai.FrontStrengthSum[1], 90) << "sums stay as dealt";
  EXPECT_EQ(ai.FrontStrengthSum[2], 2);
  const std::vector<std::string> expected = {
      "Unit 1 shifted from  1 to  2.",
      "",
      "OPERATIONS:",
      "Unused land strength:  14",
      "---------------",
      "Fr( 644/ 500) :X2Y2<>X10Y2",
      "FULL OFFENSIVE",
      "->Unit 3( 322",
      "->Unit 5( 322",
      "Fr( 342/ 500) :X2Y2<>X10Y8",
      "*EVEN STEVEN*",
      "->Unit 1( 322",
      "->Unit 2( 10",
      "->Unit 4( 10",
  };
  const auto log = ui.aiLog();
  ASSERT_GE(log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log.end() - long(expected.size()), log.end()), expected);
}

TEST(AssignFronts, AFrontThatWouldFallBelowItsNeedGivesNothing) {
  ScriptedFrontend ui;
  buildAiMap(kTwoNeighbours);
  placeAiFormation(1, 1, 1, 40);
  placeAiFormation(1, 1, 2, 5);
  placeAiFormation(1, 1, 3, 40);
  analyseToFronts();
  assignFronts();
  EXPECT_EQ(ai.FrontStrengthShare[1], 930);
  EXPECT_EQ(ai.FrontStrengthShare[2], 58);
  for (const auto& line : ui.aiLog()) EXPECT_EQ(line.find("shifted"), std::string::npos) << line;
}

// Own strength O on the front against the other side's target value V.
int32_t postureFor(int32_t own, int32_t target) {
  buildAiMap(kTwoNeighbours);
  for (int x = 1; own > 0; ++x)
    for (int slot = 0; slot < 3 && own > 0; ++slot) {
      placeAiFormation(1, x, 1, std::min(own, 99));
      own -= std::min(own, 99);
    }
  // Only the front facing regime 2: regime 3's land becomes regime 1's.
  for (int x = 7; x <= 12; ++x)
    for (int y = 6; y <= 10; ++y) game.HexOwner[x][y] = 1;
  game.HexPopulation[10][8] = 0;
  analyseToFronts();
  EXPECT_EQ(ai.FrontCount, 1);
  ai.AreaTargetValue.at(2) = target;
  assignFronts();
  return ai.FrontPosture[1];
}

TEST(AssignFronts, ThePostureFollowsTheBalanceOfStrengthAndTarget) {
  struct Case {
    int32_t own, target, posture;
  };
  const Case cases[] = {
      {45, 55, 1},    // d = -10: defensive
      {91, 109, 2},   // -9: even
      {109, 91, 2},   // 9: even
      {55, 45, 3},    // 10: offensive
      {70, 30, 3},    // 40: offensive
      {141, 59, 4},   // 41: full offensive
      {0, 0, 2},      // nothing against nothing: even
      {5, 0, 4},      // 100
      {0, 5, 1},      // -100
      {1, 2, 1},      // 100/3 - 200/3 = -33.3: -34
  };
  for (const Case& c : cases) EXPECT_EQ(postureFor(c.own, c.target), c.posture) << c.own << " against " << c.target;
}

TEST(AssignFronts, FrontsFacingOneAreaPoolTheirStrength) {
  // Two own towns face regime 2's town; each front alone would be even.
  buildAiMap({
      "111111222222", "1A1111222B22", "111111222222", "111111222222", "111111222222",
      "111111222222", "111111222222", "1A1111222222", "111111222222", "111111222222",
  });
  placeAiFormation(1, 1, 1, 20);
  placeAiFormation(1, 1, 9, 20);
  analyseToFronts();
  ASSERT_EQ(ai.FrontCount, 2);
  ai.AreaTargetValue.at(3) = 20;
  assignFronts();
  EXPECT_EQ(ai.FrontPosture[1], 3) << "40 against 20: d = 33";
  EXPECT_EQ(ai.FrontPosture[2], 3);
}

TEST(AssignFronts, GarrisonsAndUnownedTargetsOverrideTheBalance) {
  buildAiMap({
      "111111......", "1A1111...*..", "111111......", "111111......", "111111......",
      "~~~~~~~~~~~~", "~~~~~~~~~~~~", "111111111111", "1111111111A1", "111111111111",
  });
  analyseToFronts();
  ASSERT_EQ(ai.FrontCount, 2);
  ASSERT_EQ(ai.FrontEnemyArea[1], 2);
  ASSERT_EQ(ai.FrontEnemyArea[2], 0);
  ai.AreaTargetValue.at(2) = 50;
  assignFronts();
  EXPECT_EQ(ai.FrontPosture[1], 4) << "nobody owns the town it faces";
  EXPECT_EQ(ai.FrontPosture[2], 0);
}

TEST(AssignFronts, WithoutFrontsTheLogHoldsItsHeaderOnly) {
  ScriptedFrontend ui;
  buildAiMap({
      "222222222222", "2B2222222222", "222222222222", "222222222222", "222222222222",
      "222222222222", "222222222222", "222222222222", "222222222222", "222222222222",
  });
  analyseToFronts();
  ui.clearCalls();
  assignFronts();
  EXPECT_EQ(ui.aiLog(), (std::vector<std::string>{"", "OPERATIONS:", "Unused land strength:  1000", "---------------"}));
}

// Both fronts of area 1 made into fronts across the water (their areas no
// longer touch by land); a fleet standing in area 1 or 2.
int32_t fleetFrontWith(int32_t firstStrength, int32_t secondStrength, int fleetX, int16_t seaSteps) {
  buildAiMap(kTwoNeighbours);
  placeAiFormation(1, 1, 1, firstStrength);   // dealt to front 1
  placeAiFormation(1, 1, 2, secondStrength);  // dealt to front 2
  const int32_t fleet = placeAiFleet(1, fleetX, 5);
  analyseToFronts();
  for (const int enemy : {2, 3}) {
    ai.AreaAdjLand.set(1, enemy, 0);
    ai.AreaAdjLand.set(enemy, 1, 0);
  }
  ai.AreaDistSea.set(2, 1, seaSteps);
  assignFronts();
  return game.UnitFront[fleet];
}

TEST(AssignFronts, OfTwoFrontsAtOneSeaDistanceAFleetTakesTheStrongerThenTheFirst) {
  // A fleet in the fronts' own area, which has no sea at all: the distance
  // 999 weighs alike on both.
  EXPECT_EQ(fleetFrontWith(5, 9, 3, 1), 2);
  EXPECT_EQ(fleetFrontWith(9, 5, 3, 1), 1);
  EXPECT_EQ(fleetFrontWith(7, 7, 3, 1), 1);
}

TEST(AssignFronts, AFleetLooksNoFurtherThanFiveSeaBorders) {
  EXPECT_EQ(fleetFrontWith(5, 9, 9, 5), 2);
  EXPECT_EQ(fleetFrontWith(5, 9, 9, 6), 0);
}

}  // namespace
