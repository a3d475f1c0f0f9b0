/*
 * Checks assignTHQsToFronts on a map of regime 1's land whose three areas and land distances are
 * set by hand, not built. Fronts are written straight into the ai tables with a posture, and each
 * headquarters is placed with the front it starts from; the tests read the front it ends with and
 * the log line written when one is moved.
 */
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

// Regime 1's land cut into three own areas by columns: area 1 is x 1..4,
// area 2 x 5..8, area 3 x 9..12; 1 and 3 lie two land borders apart.
class THQsToFronts : public ::testing::Test {
protected:
  // A hex's area is 1 + (x − 1) / 4, so x = 9 gives area 3; an area's distance to itself is 2, as
  // built tables give, otherwise the difference of the numbers.
  void SetUp() override {
    buildAiMap(std::vector<std::string>(10, std::string(12, '1')));
    clearAIMaps();
    ai.AreaCount = 3;
    for (int x = 1; x <= 12; ++x)
      for (int y = 1; y <= 10; ++y) game.HexArea[x][y] = int16_t(1 + (x - 1) / 4);
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b) ai.AreaDistLand.set(a, b, int16_t(a == b ? 2 : a > b ? a - b : b - a));
  }

  // A front of an own area with a posture; the enemy area does not matter here.
  static void addFront(int32_t own, int32_t posture) {
    const int32_t f = ++ai.FrontCount;
    ai.FrontOwnArea.at(f) = own;
    // Posture 0 fronts face area 0, the garrison case; the others face area 9, any number other
    // than 0.
    ai.FrontEnemyArea.at(f) = posture == 0 ? 0 : 9;
    ai.FrontPosture.at(f) = posture;
  }

  static int32_t thq(int x, int y, int32_t front) {
    const int32_t u = placeAiTHQ(1, x, y);
    game.UnitFront[u] = front;
    return u;
  }

  ScriptedFrontend ui;
};

TEST_F(THQsToFronts, WithoutFrontsNothingHappens) {
  const int32_t u = thq(1, 1, 0);
  assignTHQsToFronts();
  EXPECT_EQ(game.UnitFront[u], 0);
  EXPECT_TRUE(ui.aiLog().empty());
}

// Both start on front 1 in area 1; unit 1, placed first, moves to front 2, whose area is one
// border away, while front 3's area is two away.
TEST_F(THQsToFronts, OfTwoInOneAreaTheFirstExaminedMovesToTheNearestAreaWithoutOne) {
  addFront(1, 3);
  addFront(2, 2);
  addFront(3, 1);
  const int32_t first = thq(1, 5, 1);
  const int32_t second = thq(2, 2, 1);
  assignTHQsToFronts();
  EXPECT_EQ(game.UnitFront[first], 2);
  EXPECT_EQ(game.UnitFront[second], 1) << "no longer shares its area";
  EXPECT_EQ(ui.aiLog(), std::vector<std::string>{"Changed THQ Unit 1 to front  2"});
}

TEST_F(THQsToFronts, OneWithoutAFrontTakesTheLowestFrontFacingAnEnemyOneBorderAway) {
  addFront(2, 2);
  addFront(3, 0);
  addFront(3, 1);
  const int32_t u = thq(10, 4, 0);
  assignTHQsToFronts();
  EXPECT_EQ(game.UnitFront[u], 1) << "the neighbour's front has the lower number";
}

TEST_F(THQsToFronts, AGarrisonIsTakenOnlyWhenNoFrontFacingAnEnemyLiesWithinFourBorders) {
  addFront(3, 0);
  addFront(1, 3);
  // Only the distance from area 3 to area 1 changes: at 5 no enemy-facing front is in reach and
  // garrison front 1 is taken; at 4, front 2 is.
  ai.AreaDistLand.set(3, 1, 5);
  const int32_t u = thq(10, 4, 0);
  assignTHQsToFronts();
  EXPECT_EQ(game.UnitFront[u], 1);

  ai.AreaDistLand.set(3, 1, 4);
  game.UnitFront[u] = 0;
  assignTHQsToFronts();
  EXPECT_EQ(game.UnitFront[u], 2);
}

TEST_F(THQsToFronts, OnlyTheRegimesOwnHeadquartersOnItsOwnHexesInAnAreaAreExamined) {
  addFront(1, 3);
  const int32_t onForeignHex = thq(1, 1, 0);
  game.HexOwner[1][1] = 2;
  const int32_t outsideAreas = thq(2, 2, 0);
  game.HexArea[2][2] = 0;
  const int32_t foreign = placeAiTHQ(2, 3, 3);
  assignTHQsToFronts();
  EXPECT_EQ(game.UnitFront[onForeignHex], 0);
  EXPECT_EQ(game.UnitFront[outsideAreas], 0);
  EXPECT_EQ(game.UnitFront[foreign], 0);
  EXPECT_TRUE(ui.aiLog().empty());
}

TEST_F(THQsToFronts, WhenEveryAreaNearbyHasOneAHeadquartersKeepsWhatItHad) {
  addFront(1, 3);
  addFront(2, 3);
  const int32_t a = thq(1, 1, 1);
  const int32_t b = thq(5, 1, 2);
  const int32_t spare = thq(2, 2, 0);
  assignTHQsToFronts();
  EXPECT_EQ(game.UnitFront[a], 1);
  EXPECT_EQ(game.UnitFront[b], 2);
  EXPECT_EQ(game.UnitFront[spare], 0);
}

}  // namespace
