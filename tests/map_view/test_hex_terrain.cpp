#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "map_view/hex_terrain.h"
#include "map_view/picture_buffers.h"
#include "map_view/sprites.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "support/new_game_fixture.h"

namespace {

// ------------------------------------------------------------------ transBlt

QImage filled(int w, int h, QRgb colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

TEST(TransBlt, KeyPixelsLeaveTheDestinationOthersReplaceIt) {
  const QRgb below = qRgb(10, 20, 30);
  const QRgb cyan = qRgb(0, 255, 255);
  const QRgb black = qRgb(0, 0, 0);
  const QRgb paint = qRgb(200, 100, 50);
  QImage source = filled(4, 1, paint);
  source.setPixel(1, 0, black);
  source.setPixel(2, 0, cyan);

  struct Case {
    std::uint32_t key;  // as the game passes it: 0x00BBGGRR
    std::vector<QRgb> expected;
  };
  const Case cases[] = {
      {0x000000, {paint, below, cyan, paint}},
      {0xFFFF00, {paint, black, below, paint}},  // the editor's views: blue and green full, red none
  };
  for (const Case& c : cases) {
    QImage destination = filled(6, 3, below);
    transBlt(destination, 1, 1, 4, 1, source, 0, 0, 4, 1, c.key);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(destination.pixel(1 + x, 1), c.expected[static_cast<size_t>(x)]) << std::hex << c.key << " x " << x;
    EXPECT_EQ(destination.pixel(0, 1), below);
    EXPECT_EQ(destination.pixel(5, 1), below);
    EXPECT_EQ(destination.pixel(2, 0), below);
  }
}

TEST(TransBlt, CopiesOnlyTheGivenSizeFromTheSourceCorner) {
  const QRgb below = qRgb(1, 2, 3);
  QImage source = filled(4, 4, qRgb(9, 9, 9));
  source.setPixel(0, 0, qRgb(50, 60, 70));
  QImage destination = filled(6, 6, below);
  // the unused places carry nonsense on purpose: only the last size counts
  transBlt(destination, 2, 2, 99, 99, source, 3, 3, 2, 3, 0);
  EXPECT_EQ(destination.pixel(2, 2), qRgb(50, 60, 70));
  EXPECT_EQ(destination.pixel(3, 4), qRgb(9, 9, 9));
  EXPECT_EQ(destination.pixel(4, 2), below);  // beyond the width of 2
  EXPECT_EQ(destination.pixel(2, 5), below);  // beyond the height of 3
}

TEST(TransBlt, EmptySpriteDrawsNothing) {
  QImage destination = filled(3, 3, qRgb(4, 5, 6));
  transBlt(destination, 0, 0, 43, 41, SpritePic[1800], 0, 0, 43, 41, 0);
  transBlt(destination, 0, 0, 43, 41, SpritePic[-5], 0, 0, 43, 41, 0);
  transBlt(destination, 0, 0, 43, 41, SpritePic[999999], 0, 0, 43, 41, 0);
  EXPECT_EQ(destination, filled(3, 3, qRgb(4, 5, 6)));
}

// ------------------------------------------------------------ drawHexTerrain

// Every sprite gets a colour of its own. The sprites a case expects get
// narrower in the order they should be drawn, so that column 42 - i of the
// cell shows the (i+1)-th layer when the order is right; every other sprite
// covers the whole cell and shows up wherever it is drawn by mistake.
QRgb colourOf(int sprite) { return qRgb(10 + sprite / 256, sprite % 256, 200); }

int spriteOf(QRgb colour) { return (qRed(colour) - 10) * 256 + qGreen(colour); }

class HexTerrain : public NewGameTest {
protected:
  HexTerrain() : NewGameTest({.width = 10, .height = 10}) {}

  void SetUp() override {
    NewGameTest::SetUp();
    game.CurrentRegime = 1;
    game.EditMode = 0;
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y) game.HexRangeCost[x][y] = 999;
    map = filled(43, 41, qRgb(0, 0, 1));
    panel = filled(43, 41, qRgb(0, 0, 2));
    pictureBuffers.picmap = &map;
    pictureBuffers.Picture2 = &panel;
  }

  void TearDown() override {
    pictureBuffers = PictureBuffers{};
    for (int n = 0; n <= kMaxSprites; ++n) SpritePic.clear(n);
  }

  void prepareSprites(const std::vector<int>& expected) {
    // the full-size pictures are made once; copies of a QImage share its pixels
    static const std::vector<QImage> fullSize = [] {
      std::vector<QImage> all;
      for (int n = 0; n <= kMaxSprites; ++n) all.push_back(filled(43, 41, colourOf(n)));
      return all;
    }();
    for (int n = 0; n <= kMaxSprites; ++n) SpritePic.set(n, fullSize[static_cast<size_t>(n)]);
    for (size_t i = 0; i < expected.size(); ++i)
      SpritePic.set(expected[i], filled(43 - static_cast<int>(i), 41, colourOf(expected[i])));
  }

  // The layers as the cell shows them, back to front.
  static std::vector<int> layersIn(const QImage& cell, QRgb untouched) {
    std::vector<int> layers;
    QRgb previous = untouched;
    for (int x = 42; x >= 0; --x) {
      const QRgb c = cell.pixel(x, 20);
      if (c != previous && c != untouched) layers.push_back(spriteOf(c));
      previous = c;
    }
    return layers;
  }

  std::vector<int> drawn(int x, int y, const std::vector<int>& expected, int highlight = 0, int target = 1) {
    prepareSprites(expected);
    drawHexTerrain(x, y, 0, 0, highlight, target);
    return target == 2 ? layersIn(panel, qRgb(0, 0, 2)) : layersIn(map, qRgb(0, 0, 1));
  }

  void expectLayers(int x, int y, const std::vector<int>& expected, int highlight = 0, int target = 1) {
    map = filled(43, 41, qRgb(0, 0, 1));
    panel = filled(43, 41, qRgb(0, 0, 2));
    EXPECT_EQ(drawn(x, y, expected, highlight, target), expected);
  }

  static HexXY side(int x, int y, int k) { return getHexNeighbour(x, y, k); }

  QImage map;
  QImage panel;
};

TEST_F(HexTerrain, UnexploredHexUnderFogOfExplorationShowsOnlyWhite) {
  game.HexLandscape[5][5] = 2;
  game.SelX = 5;
  game.SelY = 5;
  game.FogOfExploration = 1;
  game.HexExplored[5][5][1] = 0;
  expectLayers(5, 5, {804});

  game.HexExplored[5][5][2] = 1;  // another regime's exploration does not count
  expectLayers(5, 5, {804});

  game.EditMode = 1;
  expectLayers(5, 5, {1, 1500, 801});

  game.EditMode = 0;
  game.FogOfExploration = 0;
  expectLayers(5, 5, {1, 1500, 801});

  game.FogOfExploration = 1;
  game.HexExplored[5][5][1] = 1;
  expectLayers(5, 5, {1, 1500, 801});
}

TEST_F(HexTerrain, TownsBySizeAgainstTheEngineVariables) {
  game.HexLandscape[4][4] = 3;
  // the defaults: exactly 6000 is not above the largest threshold
  game.HexPopulation[4][4] = 6000;
  expectLayers(4, 4, {1, 1522});
  game.HexPopulation[4][4] = 6001;
  expectLayers(4, 4, {1, 1521});

  setEngineVar(Ev::TownSpritePop1, 10);
  setEngineVar(Ev::TownSpritePop2, 20);
  setEngineVar(Ev::TownSpritePop3, 30);
  setEngineVar(Ev::TownSpritePop4, 40);
  setEngineVar(Ev::TownSpritePop5, 50);
  const struct {
    int population;
    int sprite;
  } towns[] = {{51, 1521}, {50, 1522}, {41, 1522}, {40, 1523}, {31, 1523}, {30, 1524}, {21, 1524},
               {20, 1525}, {11, 1525}, {10, 1526}, {1, 1526}};
  for (const auto& t : towns) {
    game.HexPopulation[4][4] = t.population;
    SCOPED_TRACE(t.population);
    expectLayers(4, 4, {1, t.sprite});
  }
  game.HexPopulation[4][4] = 0;
  expectLayers(4, 4, {1});
}

TEST_F(HexTerrain, DecorationByLandscape) {
  const struct {
    int landscape;
    std::vector<int> layers;
  } cases[] = {{1, {1}}, {2, {1, 1500}}, {4, {4}}, {5, {1, 1601}}, {6, {1, 1611}}};
  for (const auto& c : cases) {
    game.HexLandscape[3][3] = c.landscape;
    SCOPED_TRACE(c.landscape);
    expectLayers(3, 3, c.layers);
  }
}

TEST_F(HexTerrain, RiversAndRoadsOnTheirSides) {
  const int x = 5, y = 5;
  game.HexRiver[x][y][2] = 1;
  game.HexRiver[x][y][5] = 1;
  game.HexRiver[x][y][6] = 2;  // only 1 is a river
  game.HexRoad[x][y] = 1;
  for (int k : {1, 3}) {
    const HexXY n = side(x, y, k);
    game.HexRoad[n.x][n.y] = 1;
  }
  expectLayers(x, y, {1, 1542, 1545, 1621, 1623});

  // while a move is pending, a river beside a hex in reach is drawn highlighted
  const HexXY across2 = side(x, y, 2);
  game.HexRangeCost[across2.x][across2.y] = 3;
  expectLayers(x, y, {1, 1542, 1545, 1621, 1623});
  game.OrderMove = 1;
  expectLayers(x, y, {1, 1562, 1545, 1621, 1623});
  game.OrderMove = 0;
  game.OrderStratBomb = 1;
  expectLayers(x, y, {1, 1562, 1545, 1621, 1623});

  // without its own road flag a hex draws no road pieces
  game.OrderStratBomb = 0;
  game.HexRoad[x][y] = 0;
  expectLayers(x, y, {1, 1542, 1545});
}

TEST_F(HexTerrain, TownsDrawNoRoadPiecesButTheirNeighboursDo) {
  game.HexLandscape[5][5] = 3;
  game.HexPopulation[5][5] = 100;
  game.HexRoad[5][5] = 1;
  const HexXY right = side(5, 5, 3);
  game.HexRoad[right.x][right.y] = 1;
  expectLayers(5, 5, {1, 1526});
  expectLayers(right.x, right.y, {1, 1626});
}

TEST_F(HexTerrain, RoadsStopAtTheMapEdge) {
  game.HexRoad[1][2] = 1;
  game.HexRoad[0][2] = 1;  // outside the map, never a neighbour
  expectLayers(1, 2, {1});
}

TEST_F(HexTerrain, ForestAndSeaFringes) {
  const int x = 5, y = 5;
  const HexXY forestRight = side(x, y, 3);
  const HexXY forestLeft = side(x, y, 6);
  const HexXY sea = side(x, y, 4);
  game.HexLandscape[forestRight.x][forestRight.y] = 2;
  game.HexLandscape[forestLeft.x][forestLeft.y] = 2;
  game.HexLandscape[sea.x][sea.y] = 4;
  game.HexRiver[x][y][6] = 1;  // a river along the forest hides its fringe
  expectLayers(x, y, {1, 1546, 1503, 1544});

  game.HexLandscape[x][y] = 3;  // towns take forest fringes too
  game.HexPopulation[x][y] = 1;
  expectLayers(x, y, {1, 1526, 1546, 1503, 1544});

  game.HexLandscape[x][y] = 6;  // other land only the sea
  expectLayers(x, y, {1, 1611, 1546, 1544});

  // the sea fringe follows the highlight of the sea hex under an interdiction
  game.HexLandscape[x][y] = 1;
  game.HexRangeCost[sea.x][sea.y] = 0;
  game.OrderInterdict = 1;
  expectLayers(x, y, {1, 1546, 1503, 1564});
}

TEST_F(HexTerrain, SeaHexesShowNothingOnTheirSides) {
  const int x = 5, y = 5;
  game.HexLandscape[x][y] = 4;
  game.HexRiver[x][y][1] = 1;
  game.HexRoad[x][y] = 1;
  game.HexEntrench[x][y][2] = 1;
  game.HexVisible[x][y] = 1;
  const HexXY n = side(x, y, 1);
  game.HexLandscape[n.x][n.y] = 2;
  game.SelX = x;
  game.SelY = y;
  expectLayers(x, y, {4, 801});
  // and the land beside it shows the sea along the shared side
  expectLayers(n.x, n.y, {1, 1500, 1544});
}

TEST_F(HexTerrain, EntrenchmentsOnlyWhereTheHexIsSeen) {
  const int x = 5, y = 5;
  game.HexEntrench[x][y][1] = 1;
  game.HexEntrench[x][y][2] = 2;
  game.HexEntrench[x][y][3] = 3;
  game.HexEntrench[x][y][4] = 4;
  game.HexVisible[x][y] = 0;
  expectLayers(x, y, {1});
  game.HexVisible[x][y] = 1;
  expectLayers(x, y, {1, 1101, 1112, 1123});
}

TEST_F(HexTerrain, SelectionMarkOnlyOnTheMap) {
  game.SelX = 2;
  game.SelY = 7;
  expectLayers(2, 7, {1, 801}, 0, 1);
  expectLayers(2, 7, {1}, 0, 2);
  expectLayers(7, 2, {1}, 0, 1);
}

TEST_F(HexTerrain, OwnedHexesTakeTheRegimeColourAndTheHighlight) {
  game.RegimeBaseHexSprite[2] = 7;
  game.HexOwner[3][3] = 2;
  expectLayers(3, 3, {27});
  expectLayers(3, 3, {1027}, 1);
  game.HexLandscape[3][3] = 4;  // an owned sea hex too
  expectLayers(3, 3, {27});
  game.HexOwner[3][3] = 0;
  expectLayers(3, 3, {1004}, 1);
  expectLayers(3, 3, {4}, 2);  // only 1 highlights
}

TEST_F(HexTerrain, OwnerNinetyNineDrawsNeutralAndStaysAsStored) {
  game.HexOwner[6][6] = 99;
  expectLayers(6, 6, {1});
  EXPECT_EQ(game.HexOwner[6][6], 99) << "drawing leaves the game as it is";
}

TEST_F(HexTerrain, CoordinatesBelowOneDrawNothing) {
  prepareSprites({});
  const QImage before = map;
  drawHexTerrain(0, 3, 0, 0, 0, 1);
  drawHexTerrain(3, 0, 0, 0, 0, 1);
  drawHexTerrain(-1, -1, 0, 0, 0, 1);
  EXPECT_EQ(map, before);
}

}  // namespace
