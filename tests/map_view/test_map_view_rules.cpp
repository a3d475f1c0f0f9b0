#include <gtest/gtest.h>

#include "map_view/hex_terrain_rules.h"
#include "map_view/map_view_rules.h"
#include "state/game_state.h"
#include "support/unit_fixtures.h"

namespace {

TEST(ClearRangeForRedraw, KeepsTheReachOnlyWhileAnOrderShowsIt) {
  struct Case {
    const char* what;
    int32_t GameState::*order;
    bool kept;
  };
  const Case cases[] = {{"move", &GameState::OrderMove, true},
                        {"interdiction", &GameState::OrderInterdict, true},
                        {"strategic bombing", &GameState::OrderStratBomb, true},
                        {"airlift", &GameState::OrderAirlift, true},
                        {"air supply", &GameState::OrderAirSupply, true},
                        {"transfer", &GameState::OrderTransfer, false},
                        {"none", nullptr, false}};
  for (const Case& c : cases) {
    resetUnitTestGame(10, 10);
    game.HexRangeCost[3][4] = 5;
    game.HexRangeCost[10][10] = 7;
    if (c.order) game.*c.order = 1;
    clearRangeForRedraw();
    EXPECT_EQ(game.HexRangeCost[3][4], c.kept ? 5 : 999) << c.what;
    EXPECT_EQ(game.HexRangeCost[10][10], c.kept ? 7 : 999) << c.what;
  }
}

TEST(HexAtMapPixel, CentresAndTheMapEdge) {
  resetUnitTestGame(10, 10);
  // A hex's centre lies at (42 x + 21 on odd rows, 30 y).
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) {
      const HexXY hex = hexAtMapPixel(42 * x + (y % 2 != 0 ? 21 : 0), 30 * y);
      EXPECT_EQ(hex.x, x) << x << "," << y;
      EXPECT_EQ(hex.y, y) << x << "," << y;
    }
  EXPECT_EQ(hexAtMapPixel(42 * 11, 30 * 2).x, 0);
  EXPECT_EQ(hexAtMapPixel(42 * 2, 30 * 12).y, 0);
}

TEST(HexTerrainLayers, TheEditorsNeutralOwnerIsStoredBackAndOtherStrangersDrawNeutral) {
  resetUnitTestGame(10, 10);
  addTestRegime(1);
  game.HexLandscape[4][4] = 1;
  const int32_t own = game.RegimeBaseHexSprite[1] + 20;
  struct Case {
    int32_t owner, storedBack, base;
  };
  const Case cases[] = {{99, 0, 1}, {21, 21, 1}, {-3, -3, 1}, {1, 1, own}};
  for (const Case& c : cases) {
    game.HexOwner[4][4] = c.owner;
    const HexTerrainLayers layers = hexTerrainLayers(4, 4, 0, 3);
    ASSERT_GE(layers.count, 1);
    EXPECT_EQ(layers.sprite[0], c.base) << c.owner;
    EXPECT_EQ(game.HexOwner[4][4], c.storedBack) << c.owner;
  }
}

}  // namespace
