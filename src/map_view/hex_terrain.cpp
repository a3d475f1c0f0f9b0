#include "map_view/hex_terrain.h"

#include <algorithm>
#include <array>

#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "platform/qt/blit.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/engine_vars.h"

PictureBuffers pictureBuffers;

namespace {

constexpr int kSpriteWidth = 43;
constexpr int kSpriteHeight = 41;

QImage* targetPicture(int target) {
  if (target == 1) return pictureBuffers.picmap;
  if (target == 2) return pictureBuffers.Picture2;
  return nullptr;
}

// Rivers and sea fringes follow the range highlight only while these orders
// show a reach over the map.
bool rangeShownOnSides() { return game.OrderMove > 0 || game.OrderInterdict > 0 || game.OrderStratBomb > 0; }

bool onMap(const HexXY& hex) { return hex.x > 0 && hex.y > 0; }

bool inReach(const HexXY& hex) { return onMap(hex) && game.HexRangeCost[hex.x][hex.y] < 999; }

int townSprite(int population) {
  if (population > engineVar(Ev::TownSpritePop5)) return 1521;
  if (population > engineVar(Ev::TownSpritePop4)) return 1522;
  if (population > engineVar(Ev::TownSpritePop3)) return 1523;
  if (population > engineVar(Ev::TownSpritePop2)) return 1524;
  if (population > engineVar(Ev::TownSpritePop1)) return 1525;
  if (population > 0) return 1526;
  return 0;
}

}  // namespace

void transBlt(QImage& destination, int left, int top, int /*unusedWidth*/, int /*unusedHeight*/, const QImage& source,
              int /*unusedSourceLeft*/, int /*unusedSourceTop*/, int width, int height, std::uint32_t key) {
  if (source.isNull() || width <= 0 || height <= 0) return;
  const QRgb keyColour = qRgb(static_cast<int>(key & 0xFF), static_cast<int>((key >> 8) & 0xFF),
                              static_cast<int>((key >> 16) & 0xFF));
  if (width >= source.width() && height >= source.height()) {
    ::transBlt(destination, left, top, source, keyColour);
    return;
  }
  // A window on the source's own pixels: the copy takes its top-left corner only.
  const QImage corner(source.constBits(), std::min(width, source.width()), std::min(height, source.height()),
                      source.bytesPerLine(), source.format());
  ::transBlt(destination, left, top, corner, keyColour);
}

void drawHexTerrain(int x, int y, int left, int top, int highlight, int target) {
  if (x < 1 || y < 1 || x > kMaxMap || y > kMaxMap) return;
  QImage* picture = targetPicture(target);
  const auto draw = [picture, left, top](int sprite) {
    if (picture) transBlt(*picture, left, top, kSpriteWidth, kSpriteHeight, SpritePic[sprite], 0, 0, kSpriteWidth,
                          kSpriteHeight, 0);
  };

  const int regime = game.CurrentRegime;
  const int explored = regime >= 0 && regime <= kMaxRegimes ? game.HexExplored[x][y][regime] : 0;
  if (explored <= 0 && game.FogOfExploration != 0 && game.EditMode != 1) {
    draw(804);
    return;
  }

  const int landscape = game.HexLandscape[x][y];
  if (game.HexOwner[x][y] == 99) game.HexOwner[x][y] = 0;
  const int owner = game.HexOwner[x][y];
  int base = landscape == 4 ? 4 : 1;
  if (owner > 0 && owner <= kMaxRegimeIndex) base = game.RegimeBaseHexSprite[owner] + 20;
  if (highlight == 1) base += 1000;
  draw(base);

  switch (landscape) {
    case 2: draw(1500); break;
    case 5: draw(1601); break;
    case 6: draw(1611); break;
    case 3:
      if (const int town = townSprite(game.HexPopulation[x][y]); town > 0) draw(town);
      break;
    default: break;
  }

  if (landscape != 4) {
    std::array<HexXY, kHexSides + 1> neighbour{};
    for (int k = 1; k <= kHexSides; ++k) neighbour[k] = getHexNeighbour(x, y, k);
    game.NeighbourHex = neighbour[kHexSides];
    const bool sidesFollowRange = rangeShownOnSides();

    for (int k = 1; k <= kHexSides; ++k) {
      if (game.HexRiver[x][y][k] != 1) continue;
      draw(sidesFollowRange && inReach(neighbour[k]) ? 1560 + k : 1540 + k);
    }
    if (game.HexRoad[x][y] == 1 && landscape != 3) {
      for (int k = 1; k <= kHexSides; ++k) {
        const HexXY& n = neighbour[k];
        if (onMap(n) && game.HexRoad[n.x][n.y] == 1) draw(1620 + k);
      }
    }
    if (landscape == 1 || landscape == 3) {
      for (int k = 1; k <= kHexSides; ++k) {
        const HexXY& n = neighbour[k];
        if (onMap(n) && game.HexLandscape[n.x][n.y] == 2 && game.HexRiver[x][y][k] <= 0) draw(1500 + k);
      }
    }
    for (int k = 1; k <= kHexSides; ++k) {
      const HexXY& n = neighbour[k];
      if (!onMap(n) || game.HexLandscape[n.x][n.y] != 4) continue;
      draw(sidesFollowRange && inReach(n) ? 1560 + k : 1540 + k);
    }
    if (game.HexVisible[x][y] > 0) {
      for (int k = 1; k <= kHexSides; ++k) {
        const int level = game.HexEntrench[x][y][k];
        if (level >= 1 && level <= 3) draw(1100 + k + 10 * (level - 1));
      }
    }
  }

  if (target == 1 && x == game.SelX && y == game.SelY) draw(801);
}
