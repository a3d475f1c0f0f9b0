// The land of a random map: a sea with islands grown one after the other from
// random seed hexes, in waves that spread less and less far.

#include "platform/numbers.h"
#include "platform/random.h"
#include "setup/random_phases.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"

namespace {

void growIsland(int32_t waves) {
  const double plains = 0.2 * rnd() + 0.2;
  const double mountains = 0.1 * rnd() + 0.05;
  forInnerArea([](int32_t x, int32_t y) { game.HexWorkValue[x][y] = 0; });
  const int32_t x0 = floorToInt(rnd() * (game.MapWidth - 3)) + 2;
  const int32_t y0 = floorToInt(rnd() * (game.MapHeight - 3)) + 2;
  game.HexWorkValue[x0][y0] = 1;

  for (int32_t k = 1; k <= waves; ++k) {
    forInnerArea([&](int32_t x, int32_t y) {
      // Land of an earlier island stops this one: it neither changes nor spreads.
      if (game.HexWorkValue[x][y] != k || game.HexLandscape[x][y] != kSea) return;
      const double r = rnd();
      game.HexLandscape[x][y] = r > plains ? kGrass : r > mountains ? kForest : kMountains;
      for (int32_t d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (n.x <= 0 || n.y <= 0) continue;
        if (floorToInt(rnd() * waves) < waves + 1 - k) game.HexWorkValue[n.x][n.y] = static_cast<int16_t>(k + 1);
      }
    });
  }
}

}  // namespace

int32_t islandCount(double mapSize, double landShare) { return floorToInt((mapSize + landShare) / 10); }

int32_t waveCount(double mapSize, double landShare) {
  return floorToInt(mapSize / 4) - 5 + floorToInt(landShare / 10);
}

void makeRandomLand(double mapSize, double landShare, TownNames& names) {
  game.MapWidth = game.MapHeight = roundHalfEven(mapSize);
  game.Turn = 0;
  game.EditMode = 0;
  const int32_t islands = islandCount(mapSize, landShare);
  const int32_t waves = waveCount(mapSize, landShare);
  for (int32_t x = 1; x <= game.MapWidth; ++x)
    for (int32_t y = 1; y <= game.MapHeight; ++y) game.HexLandscape[x][y] = kSea;

  for (int32_t s = 1; s <= islands; ++s) {
    growIsland(waves);
    placeIslandTowns(names);
  }
}
