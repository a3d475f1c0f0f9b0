/*
 * Checks road building. searchRoad fills HexRangeCost, HexRangeStep and HexRangePath out from one
 * town, divideIntoAreas numbers the towns, and makeRandomRoads lays roads as HexRoad 1.
 * RandomRoadsTest draws small maps from strings and reads the roads back as strings, so expected
 * layouts can be written as pictures. The last test compares the search, hex by hex, with a plain
 * step-by-step sweep of the whole map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "random_fixture.h"
#include "setup/random_phases.h"
#include "state/hex_geometry.h"

namespace {

// Maps drawn row by row, one character per hex: '.' sea, 'p' plains,
// 'f' forest, 'm' mountains, 'T' a town.
class RandomRoadsTest : public RandomScenarioTest {
protected:
  // Row strings run from y = 1 down, and all rows must be as long as the first. A character other
  // than '.', 'f', 'm' or 'T' becomes plains, and towns get 1000 people.
  void draw(const std::vector<std::string>& rows) {
    game.MapHeight = static_cast<int>(rows.size());
    game.MapWidth = static_cast<int>(rows[0].size());
    for (int y = 1; y <= game.MapHeight; ++y) {
      for (int x = 1; x <= game.MapWidth; ++x) {
        const char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
        game.HexLandscape[x][y] = c == '.' ? kSea : c == 'f' ? kForest : c == 'm' ? kMountains : c == 'T' ? kUrban : kGrass;
        game.HexPopulation[x][y] = c == 'T' ? 1000 : 0;
        game.HexRoad[x][y] = 0;
      }
    }
  }
  std::vector<std::string> roads() const {
    std::vector<std::string> rows;
    for (int y = 1; y <= game.MapHeight; ++y) {
      std::string row;
      for (int x = 1; x <= game.MapWidth; ++x) row += game.HexRoad[x][y] == 1 ? 'R' : '.';
      rows.push_back(row);
    }
    return rows;
  }
};

// A step onto plains costs 5 and a step onto a town costs 1, so 5 + 1 = 6. The start counts as
// step 1, so two moves reach step 3.
TEST_F(RandomRoadsTest, TwoTownsWithAPlainBetweenAreJoinedAtCostSix) {
  draw({"........",
        ".TpT....",
        "........"});
  EXPECT_TRUE(searchRoad({2, 2}, {4, 2}));
  EXPECT_EQ(game.HexRangeCost[4][2], 6);
  EXPECT_EQ(game.HexRangeStep[4][2], 3);
  makeRandomRoads();
  EXPECT_EQ(roads(), (std::vector<std::string>{"........", ".RRR....", "........"}));
  EXPECT_EQ(game.HexArea[2][2], 1);
  EXPECT_EQ(game.HexArea[4][2], 2);
}

// Every route between towns here crosses sea or a mountain, which cost 999, so no road is laid. A
// lone town forms one area and gets no road.
TEST_F(RandomRoadsTest, SeaAndMountainsKeepTownsApart) {
  draw({"..........",
        ".Tp.pT.pmT",
        ".........."});
  makeRandomRoads();
  for (const std::string& row : roads()) EXPECT_EQ(row, "..........");
  draw({"..........",
        ".T........",
        ".........."});
  const TownAreas areas = divideIntoAreas();
  EXPECT_EQ(areas.count, 1);
  makeRandomRoads();
  EXPECT_EQ(roads()[1], "..........");
}

// With 18 plains the towns are at x 2 and 21; 19 moves reach step 20 and no road is laid. With 17
// plains the far town is at x 20, at step 19, and all 19 hexes become road.
TEST_F(RandomRoadsTest, APathOfTwentyHexesIsTooLong) {
  std::string strip = ".T" + std::string(18, 'p') + "T....";
  draw({std::string(strip.size(), '.'), strip, std::string(strip.size(), '.')});
  makeRandomRoads();
  EXPECT_EQ(game.HexRangeStep[21][2], 20);
  EXPECT_EQ(roads()[1], std::string(strip.size(), '.'));

  strip = ".T" + std::string(17, 'p') + "T.....";
  draw({std::string(strip.size(), '.'), strip, std::string(strip.size(), '.')});
  makeRandomRoads();
  EXPECT_EQ(roads()[1], "." + std::string(19, 'R') + ".....") << "nineteen hexes still make a road";
}

TEST_F(RandomRoadsTest, AMoveAlongARoadCostsOneSoLaterRoadsFollowEarlierOnes) {
  draw({".........",
        ".TpppppT.",
        ".pppppp..",
        "........."});
  EXPECT_TRUE(searchRoad({2, 2}, {8, 2}));
  // Five plains at 5 each and the town at 1 make 26. Once 2..8 are road, each of the 6 moves costs
  // 1.
  EXPECT_EQ(game.HexRangeCost[8][2], 5 * 5 + 1);
  for (int x = 2; x <= 8; ++x) game.HexRoad[x][2] = 1;
  EXPECT_TRUE(searchRoad({2, 2}, {8, 2}));
  EXPECT_EQ(game.HexRangeCost[8][2], 6) << "every step between two road hexes costs 1";
  // Off the road a step costs 5 again.
  for (int x = 2; x <= 7; ++x) EXPECT_GE(game.HexRangeCost[x][3], 5) << x;
}

// Roads are rebuilt on the generated map after clearing, and must match the first roads exactly.
// Road hexes never lie on sea or mountains.
TEST_F(RandomRoadsTest, TheSameMapAlwaysGetsTheSameRoads) {
  generate({.size = "50", .land = "80", .seed = "31", .regimes = 3});
  const auto first = game.HexRoad;
  int roadHexes = 0;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) {
      roadHexes += first[x][y];
      if (first[x][y] == 1) {
        EXPECT_NE(game.HexLandscape[x][y], kSea);
        EXPECT_NE(game.HexLandscape[x][y], kMountains);
      }
    }
  EXPECT_GT(roadHexes, 0);
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) game.HexRoad[x][y] = 0;
  makeRandomRoads();
  EXPECT_EQ(game.HexRoad, first);
}

// The road search as a plain sweep of the whole map in every pass.
void sweepingRoadSearch(HexXY from) {
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) {
      game.HexRangeCost[x][y] = 999;
      game.HexRangeStep[x][y] = 999;
      game.HexRangePath[x][y] = {};
    }
  game.HexRangeCost[from.x][from.y] = 0;
  game.HexRangeStep[from.x][from.y] = 1;
  for (int s = 1; s <= 39; ++s)
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y) {
        if (game.HexRangeStep[x][y] != s) continue;
        for (int d = 1; d <= 6; ++d) {
          const HexXY m = getHexNeighbour(x, y, d);
          if (m.x == 0 || m.y == 0) continue;
          const int l = game.HexLandscape[m.x][m.y];
          int c = game.HexRangeCost[x][y] + 5;
          // Sea and mountains are tested last, so even a road or a town next to them leaves them
          // at 999.
          if (l == kUrban || (game.HexRoad[x][y] == 1 && game.HexRoad[m.x][m.y] == 1)) c = game.HexRangeCost[x][y] + 1;
          if (l == kMountains || l == kSea) c = 999;
          // An equal cost keeps the earlier result, so the tie order of the sweep is part of what
          // the search must match.
          if (c >= game.HexRangeCost[m.x][m.y]) continue;
          game.HexRangeCost[m.x][m.y] = static_cast<int16_t>(c);
          game.HexRangeStep[m.x][m.y] = s + 1;
          for (int k = 1; k < s; ++k) game.HexRangePath[m.x][m.y][k] = game.HexRangePath[x][y][k];
          game.HexRangePath[m.x][m.y][s] = {x, y};
        }
      }
}

TEST_F(RandomRoadsTest, TheSearchFindsWhatSweepingTheWholeMapFinds) {
  generate({.size = "60", .land = "90", .seed = "17", .regimes = 4});
  const TownAreas areas = divideIntoAreas();
  ASSERT_GE(areas.count, 8);
  for (int i = 1; i <= areas.count; i += 3) {
    const HexXY from = areas.town[static_cast<std::size_t>(i)];
    sweepingRoadSearch(from);
    const auto cost = game.HexRangeCost;
    const auto step = game.HexRangeStep;
    std::vector<HexXY> paths;
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y)
        for (int k = 1; k < std::min(step[x][y], 40); ++k) paths.push_back(game.HexRangePath[x][y][k]);
    // The whole map is compared, not just the target town, so the search must fill every hex it
    // reaches the same way the sweep does.
    searchRoad(from, areas.town[1]);
    EXPECT_EQ(game.HexRangeCost, cost) << i;
    EXPECT_EQ(game.HexRangeStep, step) << i;
    std::vector<HexXY> again;
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y)
        for (int k = 1; k < std::min(step[x][y], 40); ++k) again.push_back(game.HexRangePath[x][y][k]);
    EXPECT_EQ(again, paths) << i;
  }
}

}  // namespace
