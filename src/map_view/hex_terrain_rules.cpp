/*
 * Works out the sprites of a hex's ground in drawing order. An unexplored hex under fog gets one
 * sprite alone. Otherwise the hex gets an owner-coloured base and a landscape decoration. Land
 * hexes then add river, road, forest and sea fringes on their sides, and entrenchments. The
 * selection mark goes last.
 */
#include "map_view/hex_terrain_rules.h"

#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"

namespace {

constexpr int32_t kUnexplored = 804;
constexpr int32_t kSelectionMark = 801;
constexpr int32_t kHighlighted = 1000;

// Rivers and sea fringes follow the range highlight only while these orders
// show a reach over the map.
bool rangeShownOnSides() { return game.OrderMove > 0 || game.OrderInterdict > 0 || game.OrderStratBomb > 0; }

bool hasNeighbour(const HexXY& hex) { return hex.x > 0 && hex.y > 0; }

// A range cost of 999 or more counts as out of reach.
bool inReach(const HexXY& hex) { return hasNeighbour(hex) && game.HexRangeCost[hex.x][hex.y] < 999; }

}  // namespace

// The first threshold exceeded, checked from Pop5 down, picks the picture. A population above Pop3
// but not Pop4 gives 1523; zero or less gives 0, meaning no layer.
int32_t townSprite(int32_t population) {
  if (population > engineVar(Ev::TownSpritePop5)) return 1521;
  if (population > engineVar(Ev::TownSpritePop4)) return 1522;
  if (population > engineVar(Ev::TownSpritePop3)) return 1523;
  if (population > engineVar(Ev::TownSpritePop2)) return 1524;
  if (population > engineVar(Ev::TownSpritePop1)) return 1525;
  if (population > 0) return 1526;
  return 0;
}

HexTerrainLayers hexTerrainLayers(int x, int y, int highlight, int target) {
  HexTerrainLayers layers;
  if (!isMapHex(x, y)) return layers;

  const int regime = game.CurrentRegime;
  // A regime number outside the table counts as unexplored.
  const int explored = regime >= 0 && regime <= kMaxRegimes ? game.HexExplored[x][y][regime] : 0;
  if (explored <= 0 && game.FogOfExploration != 0 && game.EditMode != 1) {
    layers.add(kUnexplored);
    return layers;
  }

  const int landscape = game.HexLandscape[x][y];
  const int owner = regimeRow(game.HexOwner[x][y]);
  int base = landscape == kSea ? 4 : 1;
  // An owned hex takes its regime's colour whatever the landscape. A base sprite of 3 gives 23, or
  // 1023 when highlighted.
  if (owner > 0) base = game.RegimeBaseHexSprite[owner] + 20;
  if (highlight == 1) base += kHighlighted;
  layers.add(base);

  switch (landscape) {
    case 2: layers.add(1500); break;
    case 5: layers.add(1601); break;
    case 6: layers.add(1611); break;
    case 3:
      if (const int town = townSprite(game.HexPopulation[x][y]); town > 0) layers.add(town);
      break;
    default: break;
  }

  if (landscape != kSea) {
    std::array<HexXY, kHexSides + 1> neighbour{};
    for (int k = 1; k <= kHexSides; ++k) neighbour[k] = getHexNeighbour(x, y, k);
    const bool sidesFollowRange = rangeShownOnSides();

    for (int k = 1; k <= kHexSides; ++k) {
      if (game.HexRiver[x][y][k] != 1) continue;
      // Sprites 1560+k are the set's alternative side pictures (sea<k>b), chosen when the
      // neighbour on that side lies within the shown reach.
      layers.add(sidesFollowRange && inReach(neighbour[k]) ? 1560 + k : 1540 + k);
    }
    // Towns get no road pictures, and a road is drawn only toward neighbours that also have one.
    if (game.HexRoad[x][y] == 1 && landscape != 3) {
      for (int k = 1; k <= kHexSides; ++k) {
        const HexXY& n = neighbour[k];
        if (hasNeighbour(n) && game.HexRoad[n.x][n.y] == 1) layers.add(1620 + k);
      }
    }
    if (landscape == 1 || landscape == 3) {
      for (int k = 1; k <= kHexSides; ++k) {
        const HexXY& n = neighbour[k];
        // No forest fringe is drawn on a side that carries a river.
        if (hasNeighbour(n) && game.HexLandscape[n.x][n.y] == 2 && game.HexRiver[x][y][k] <= 0) layers.add(1500 + k);
      }
    }
    for (int k = 1; k <= kHexSides; ++k) {
      const HexXY& n = neighbour[k];
      if (!hasNeighbour(n) || game.HexLandscape[n.x][n.y] != kSea) continue;
      layers.add(sidesFollowRange && inReach(n) ? 1560 + k : 1540 + k);
    }
    if (game.HexVisible[x][y] > 0) {
      for (int k = 1; k <= kHexSides; ++k) {
        const int level = game.HexEntrench[x][y][k];
        // The level picks the row, so side 3 at level 2 gives 1113.
        if (level >= 1 && level <= 3) layers.add(1100 + k + 10 * (level - 1));
      }
    }
  }

  // The selection mark is drawn only on the map picture, above every other layer.
  if (target == 1 && x == game.SelX && y == game.SelY) layers.add(kSelectionMark);
  return layers;
}
