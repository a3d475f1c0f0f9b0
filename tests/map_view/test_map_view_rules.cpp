/*
 * Checks two map-view rules on a 10 x 10 test game: which hex a map pixel falls in, with 0 for a
 * pixel past the map, and which base sprite a hex's terrain draws for different owners, while
 * drawing leaves the stored owner as it was.
 */
#include <gtest/gtest.h>

#include "map_view/hex_terrain_rules.h"
#include "map_view/map_view_rules.h"
#include "state/game_state.h"
#include "support/unit_fixtures.h"

namespace {

TEST(HexAtMapPixel, CentresAndTheMapEdge) {
  resetUnitTestGame(10, 10);
  // A hex's centre lies at (42 x + 21 on odd rows, 30 y).
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) {
      const HexXY hex = hexAtMapPixel(42 * x + (y % 2 != 0 ? 21 : 0), 30 * y);
      EXPECT_EQ(hex.x, x) << x << "," << y;
      EXPECT_EQ(hex.y, y) << x << "," << y;
    }
  // Column 11 lies past a 10-wide map, so its pixel gives x 0; row 12 likewise gives y 0.
  EXPECT_EQ(hexAtMapPixel(42 * 11, 30 * 2).x, 0);
  EXPECT_EQ(hexAtMapPixel(42 * 2, 30 * 12).y, 0);
}

TEST(HexTerrainLayers, OwnersOutsideTheRegimeTablesDrawNeutralAndStayAsStored) {
  resetUnitTestGame(10, 10);
  addTestRegime(1);
  game.HexLandscape[4][4] = 1;
  const int32_t own = game.RegimeBaseHexSprite[1] + 20;
  struct Case {
    int32_t owner, base;
  };
  // Owners 99, 21 and -3 draw the neutral base 1; only regime 1 draws its own base sprite plus 20.
  const Case cases[] = {{99, 1}, {21, 1}, {-3, 1}, {1, own}};
  for (const Case& c : cases) {
    game.HexOwner[4][4] = c.owner;
    const HexTerrainLayers layers = hexTerrainLayers(4, 4, 0, 3);
    ASSERT_GE(layers.count, 1);
    EXPECT_EQ(layers.sprite[0], c.base) << c.owner;
    EXPECT_EQ(game.HexOwner[4][4], c.owner) << "drawing changes nothing";
  }
}

}  // namespace
