/*
 * Checks the step that turns analysed areas into fronts. Each front keeps its own area, the enemy
 * area, a need and a posture, and the AI log gets a header followed by one line per front. Each
 * test builds a map from character rows with buildAiMap and runs analyseToFronts. It then reads
 * the shared ai arrays through fronts(). Several tests change regime relations and call
 * analyseToFronts again, so the needs can be compared with the worked formulas in the comments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "ai/decision_tests.h"
#include "state/game_state.h"
#include "support/ai_map_builder.h"
#include "support/scripted_frontend.h"

namespace {

// Regime 1's town and regime 2's face each other across a strait.
const std::vector<std::string> kStrait = {
    "111A~~~~B222", "1111~~~~2222", "1111~~~~2222", "1111~~~~2222", "1111~~~~2222",
    "1111~~~~2222", "1111~~~~2222", "1111~~~~2222", "1111~~~~2222", "1111~~~~2222",
};

// All four values of one front are compared at once through the defaulted ==, so a mismatch shows
// every row.
struct FrontRow {
  int32_t own, enemy, need, posture;
  bool operator==(const FrontRow&) const = default;
};

// Fronts are numbered from 1 to ai.FrontCount and slot 0 is skipped. A run with no fronts gives an
// empty vector.
std::vector<FrontRow> fronts() {
  std::vector<FrontRow> rows;
  for (int32_t f = 1; f <= ai.FrontCount; ++f)
    rows.push_back({ai.FrontOwnArea[f], ai.FrontEnemyArea[f], ai.FrontNeed[f], ai.FrontPosture[f]});
  return rows;
}

// gtest finds this overload by argument-dependent lookup, so failed comparisons print fronts as
// readable rows.
void PrintTo(const FrontRow& r, std::ostream* os) {
  *os << "(" << r.own << "<>" << r.enemy << " need " << r.need << " posture " << r.posture << ")";
}

// kTwoNeighbours gives three areas, and the fronts follow the faced areas 2 and 3. Each log line
// puts the need in parentheses between the two area centres.
TEST(BuildFronts, LandFrontsComeInTheOrderOfTheAreasTheyFaceAndAreLogged) {
  ScriptedFrontend ui;
  buildAiMap(kTwoNeighbours);
  analyseToFronts();
  ASSERT_EQ(ai.AreaCount, 3);
  // base = Int(1000 x 100 / 1000) twice + Int(Sqr(1000 / 200)) = 202
  EXPECT_EQ(fronts(), (std::vector<FrontRow>{{1, 2, 202, 0}, {1, 3, 202, 0}}));
  EXPECT_EQ(ui.aiLog(), (std::vector<std::string>{"", "OPERATIONS:", "---------------",
                                                  "FRONT ( 202) :X2Y2 <--> X10Y2",
                                                  "FRONT ( 202) :X2Y2 <--> X10Y8"}));
}

// Relation 1 is peace. Here cost 999 yields Int(202 / 10) = 20 and cost 998 yields Int(202 / 5) =
// 40.
TEST(BuildFronts, ANeighbourAtPeaceAsksATenthOrAFifth) {
  buildAiMap(kTwoNeighbours);
  game.RegimeRelation[1][2] = 1;
  game.RegimeRelationCost[1][2] = 999;
  game.RegimeRelation[1][3] = 1;
  game.RegimeRelationCost[1][3] = 998;
  analyseToFronts();
  EXPECT_EQ(fronts(), (std::vector<FrontRow>{{1, 2, 20, 0}, {1, 3, 40, 0}}));

  // Only the front facing regime 3 goes back to war. The other front keeps its peace value.
  game.RegimeRelation[1][3] = 0;
  analyseToFronts();
  EXPECT_EQ(ai.FrontNeed[2], 202) << "at war";
}

// Turning regime 3 and town C into '.' and '*' leaves area 3 with owner 0, so a peace entry for
// regime 0 changes no need.
TEST(BuildFronts, ANeutralTownIsNobodyToBeAtPeaceWith) {
  auto rows = kTwoNeighbours;
  for (auto& row : rows)
    for (char& c : row) c = c == '3' ? '.' : c == 'C' ? '*' : c;
  buildAiMap(rows);
  game.RegimeRelation[1][0] = 1;
  game.RegimeRelationCost[1][0] = 999;
  analyseToFronts();
  EXPECT_EQ(fronts(), (std::vector<FrontRow>{{1, 2, 202, 0}, {1, 3, 202, 0}}));
}

// Posture 99 marks the sea front, and the log names the two centres. At peace the divisor grows
// from 55 to 105, so 20200 / 105 gives 192.
TEST(BuildFronts, AFrontAcrossTheSeaAsksLessTheFartherTheCentresLie) {
  ScriptedFrontend ui;
  buildAiMap(kStrait);
  analyseToFronts();
  ASSERT_EQ(ai.AreaCount, 2);
  // dist = |4 - 9| + 0 = 5: Int(202 x 100 / 55)
  EXPECT_EQ(fronts(), (std::vector<FrontRow>{{1, 2, 367, 99}}));
  EXPECT_EQ(ui.aiLog().back(), "FRONT ( 367) :X4Y1 <--> X9Y1");

  game.RegimeRelation[1][2] = 1;
  analyseToFronts();
  EXPECT_EQ(ai.FrontNeed[1], 192) << "at peace: Int(20200 / 105)";
}

// Strength 11 against 2 x 5 makes the enemy area weak and halves the need: Int(367 / 2) = 183.
TEST(BuildFronts, AWeakEnemyAcrossTheSeaAsksHalf) {
  buildAiMap(kStrait);
  placeAiFormation(1, 2, 2, 11);  // own strength 11 against target value 2 x 5
  analyseToFronts();
  EXPECT_EQ(ai.FrontNeed[1], 183);
  EXPECT_EQ(isEnemyAreaWeak(1), 1);

  buildAiMap(kStrait);
  placeAiFormation(1, 2, 2, 10);  // 10 is not above 10
  analyseToFronts();
  EXPECT_EQ(ai.FrontNeed[1], 367);
  EXPECT_EQ(isEnemyAreaWeak(1), 0);
  // Clearing the owner of the enemy centre at (9,1) makes the area count as weak even though the
  // strength is unchanged.
  game.HexOwner[9][1] = 0;
  EXPECT_EQ(isEnemyAreaWeak(1), 1) << "a centre nobody owns";
}

// The last row joins both sides by land, so the sea contact gives no posture-99 front and the need
// stays 202.
TEST(BuildFronts, WaterBetweenAreasOfOneLandmassMakesNoSeaFront) {
  auto rows = kStrait;
  rows.back() = "111111222222";
  buildAiMap(rows);
  analyseToFronts();
  ASSERT_GT(ai.AreaAdjSea(1, 2), 0);
  EXPECT_EQ(fronts(), (std::vector<FrontRow>{{1, 2, 202, 0}}));
}

// One regime with two towns gives two own areas that face no enemy, so enemy is 0 and each gets a
// garrison front.
TEST(BuildFronts, AnOwnAreaFacingNobodyGetsAGarrisonFront) {
  ScriptedFrontend ui;
  buildAiMap({
      "111111111111", "1A11111111A1", "111111111111", "111111111111", "111111111111",
      "111111111111", "111111111111", "111111111111", "111111111111", "111111111111",
  });
  game.HexPopulation[11][2] = 2000;
  // For the second area, (1500 + 2000) / 2 = 1750 and Int(1750 x 100 / 1000 / 3) = 58.
  analyseToFronts();
  // Values average to 1500 and (1500 + 2000) / 2: Int(value x 100 / 1000 / 3)
  EXPECT_EQ(fronts(), (std::vector<FrontRow>{{1, 0, 50, 0}, {2, 0, 58, 0}}));
  EXPECT_EQ(ui.aiLog().back(), "GARRISON ( 58) :X11Y2");
}

// The map has no area of regime 1, so the log holds only the header's three lines.
TEST(BuildFronts, WithoutAnOwnAreaThereIsNoFrontAndOnlyTheHeader) {
  ScriptedFrontend ui;
  buildAiMap({
      "222222222222", "2B2222222222", "222222222222", "222222222222", "222222222222",
      "222222222222", "222222222222", "222222222222", "222222222222", "222222222222",
  });
  analyseToFronts();
  EXPECT_EQ(ai.FrontCount, 0);
  EXPECT_EQ(ui.aiLog(), (std::vector<std::string>{"", "OPERATIONS:", "---------------"}));
}

// kTwoNeighbours makes two fronts, so stored front numbers 7 and 3 are reset to 0 whatever the
// unit's regime, while 2 survives.
TEST(BuildFronts, FrontNumbersPastTheNewListPointNowhereForEveryRegime) {
  buildAiMap(kTwoNeighbours);
  const int32_t own = placeAiFormation(1, 2, 3);
  const int32_t other = placeAiFormation(2, 9, 3);
  const int32_t kept = placeAiFormation(3, 9, 8);
  game.UnitFront[own] = 7;
  game.UnitFront[other] = 3;
  game.UnitFront[kept] = 2;
  analyseToFronts();
  EXPECT_EQ(game.UnitFront[own], 0);
  EXPECT_EQ(game.UnitFront[other], 0);
  EXPECT_EQ(game.UnitFront[kept], 2);
}

// With 1 in place of 0, each population term becomes Int(1000 x 100 / 1) = 100000. The square-root
// term stays 2.
TEST(BuildFronts, AVictoryPopulationOfNothingWeighsAsOne) {
  buildAiMap(kTwoNeighbours);
  game.GameEndPop = 0;
  analyseToFronts();
  EXPECT_EQ(ai.FrontNeed[1], 100000 + 100000 + 2);
}

}  // namespace
