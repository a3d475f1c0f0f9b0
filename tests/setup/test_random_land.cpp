/*
 * Checks the land phase of random generation. islandCount and waveCount turn size and land
 * percentage into counts, and makeRandomLand grows a square map with a sea border and named towns.
 * Each direct test calls setUpRandomRules, resetRandom and then randomize(seed) before
 * makeRandomLand, so the land depends on the seed alone. Tests that call generate check towns
 * across the whole scenario: populations, peoples, unique known names and start towns spaced
 * apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/random.h"
#include "random_fixture.h"
#include "setup/random_phases.h"
#include "state/hex_geometry.h"

namespace {

TEST(RandomLand, IslandsAndWavesFollowSizeAndLand) {
  struct Case {
    double size, land;
    int islands, waves;
  };
  // 30.5 gives what 30 gives, and 10/20 gives -1 waves, which the no-waves test below uses.
  const Case cases[] = {{10, 20, 3, -1}, {30, 60, 9, 8}, {100, 100, 20, 30}, {30.5, 60, 9, 8},
                        {11.9, 39.9, 5, 0}, {16, 20, 3, 1}, {19.9, 19.9, 3, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(islandCount(c.size, c.land), c.islands) << c.size << " " << c.land;
    EXPECT_EQ(waveCount(c.size, c.land), c.waves) << c.size << " " << c.land;
  }
}

struct LandCase {
  double size, land;
  int seed;
};

TEST(RandomLand, TheOuterRingStaysSeaAndIslandsAreOnlyPlainsForestMountainsAndTowns) {
  const LandCase cases[] = {{10, 100, 1}, {30, 60, 7}, {30.5, 60, 3}, {57, 35, 12}, {100, 100, 5}, {100, 20, 9}};
  for (const LandCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << "/" << c.land << " seed " << c.seed);
    setUpRandomRules();
    resetRandom();
    randomize(c.seed);
    TownNames names;
    makeRandomLand(c.size, c.land, names);
    const int n = game.MapWidth;
    // 30.5 is the only fractional case here, and the map takes its integer part as the side.
    EXPECT_EQ(n, static_cast<int>(c.size == 30.5 ? 30 : c.size));
    EXPECT_EQ(game.MapHeight, n);
    EXPECT_EQ(game.EditMode, 0);
    std::set<int> kinds;
    int land = 0, towns = 0;
    for (int x = 1; x <= n; ++x) {
      for (int y = 1; y <= n; ++y) {
        const int l = game.HexLandscape[x][y];
        kinds.insert(l);
        // The outer ring must be sea, and only interior hexes count toward land and towns.
        if (x == 1 || y == 1 || x == n || y == n) {
          EXPECT_EQ(l, kSea) << x << "," << y;
          continue;
        }
        land += l != kSea ? 1 : 0;
        if (l == kUrban) {
          ++towns;
          EXPECT_GT(game.HexPopulation[x][y], 0);
          EXPECT_FALSE(game.HexName[x][y].empty());
        }
      }
    }
    for (int k : kinds) EXPECT_TRUE(k == kGrass || k == kForest || k == kUrban || k == kSea || k == kMountains) << k;
    EXPECT_TRUE(kinds.count(kGrass));
    // Towns are at least 2, at most twice the island count, and fewer than the land hexes.
    EXPECT_GT(land, towns);
    EXPECT_LE(towns, 2 * islandCount(c.size, c.land));
    EXPECT_GE(towns, 2);
  }
}

// For 10/20, waveCount is -1, so no land grows. Only the island seeds remain, each one a town,
// which gives at most islandCount = 3 towns.
TEST(RandomLand, WithoutWavesNoLandGrowsAndTownsStandOnTheSeedHexes) {
  setUpRandomRules();
  resetRandom();
  randomize(4);
  TownNames names;
  makeRandomLand(10, 20, names);
  int towns = 0;
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      const int l = game.HexLandscape[x][y];
      EXPECT_TRUE(l == kSea || l == kUrban) << x << "," << y;
      if (l != kUrban) continue;
      ++towns;
      // Seeds lie in 2..size-2.
      EXPECT_GE(x, 2);
      EXPECT_LE(x, 8);
      EXPECT_GE(y, 2);
      EXPECT_LE(y, 8);
    }
  }
  EXPECT_GE(towns, 1);
  EXPECT_LE(towns, 3);
}

// The lambda returns copies of the landscape and name arrays, so the runs can be compared after
// the global game is overwritten.
TEST(RandomLand, TheSameSeedGrowsTheSameLand) {
  auto land = [](int seed) {
    setUpRandomRules();
    resetRandom();
    randomize(seed);
    TownNames names;
    makeRandomLand(40, 70, names);
    return std::make_pair(game.HexLandscape, game.HexName);
  };
  const auto a = land(3);
  // Draws in between must not matter: the seed decides.
  rnd();
  EXPECT_EQ(land(3), a);
  EXPECT_NE(land(4).first, a.first);
}

// A start town is a populated hex whose slot-1 unit holds an SHQ slot. It has 2500 people and its
// regime's people, and any other town has 500 to 3900 in steps of 100.
TEST_F(RandomScenarioTest, TownsHaveTheirPopulationsPeoplesOwnersAndUniqueNames) {
  for (const char* seed : {"3", "8", "15"}) {
    SCOPED_TRACE(seed);
    generate({.size = "40", .land = "70", .seed = seed, .regimes = 4, .computers = {2, 4}});
    std::set<std::string> names;
    std::set<std::string> known;
    // names() is read from index 1 to kCount.
    for (int i = 1; i <= TownNames::kCount; ++i) known.insert(TownNames::names()[static_cast<std::size_t>(i)]);
    // Indexed by regime 1 to 4, with slot 0 unused.
    std::vector<int> startTowns(5, 0);
    int islandTowns = 0;
    for (int x = 1; x <= game.MapWidth; ++x) {
      for (int y = 1; y <= game.MapHeight; ++y) {
        const int pop = game.HexPopulation[x][y];
        if (pop <= 0) continue;
        EXPECT_EQ(game.HexLandscape[x][y], kUrban);
        const std::string& name = game.HexName[x][y];
        EXPECT_TRUE(known.count(name)) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " given twice";
        const int owner = game.HexOwner[x][y];
        const int unit = game.HexUnit[x][y][1];
        if (owner > 0 && unit > 0 && game.UnitSHQSlot[unit] > 0) {
          EXPECT_EQ(pop, 2500);
          EXPECT_EQ(game.HexPeople[x][y], game.RegimePeople[owner]);
          // A start town never lies in the last column or row.
          EXPECT_LT(x, game.MapWidth);
          EXPECT_LT(y, game.MapHeight);
          ++startTowns[static_cast<std::size_t>(owner)];
          continue;
        }
        ++islandTowns;
        EXPECT_EQ(pop % 100, 0);
        EXPECT_GE(pop, 500);
        EXPECT_LE(pop, 3900);
        EXPECT_GE(game.HexPeople[x][y], 1);
        EXPECT_LE(game.HexPeople[x][y], 3);
        // Only a computer's formation takes an island town, two hexes east of its start town.
        if (owner > 0) EXPECT_EQ(game.RegimeAI[owner], 1);
      }
    }
    // A computer's formation hex may be an island town that it then owns.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(startTowns[static_cast<std::size_t>(r)], 1) << r;
    EXPECT_GE(islandTowns, 4);
  }
}

// Six start towns must lie at least two hexes apart, with no town next to any of them. A neighbour
// with a zero coordinate is skipped.
TEST_F(RandomScenarioTest, StartTownsLieApartOnPlainsWithoutUrbanNeighbours) {
  generate({.size = "60", .land = "60", .seed = "5", .regimes = 6});
  std::vector<HexXY> starts;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y)
      if (game.HexOwner[x][y] > 0 && game.HexUnit[x][y][1] > 0 && game.UnitSHQSlot[game.HexUnit[x][y][1]] > 0)
        starts.push_back({x, y});
  ASSERT_EQ(starts.size(), 6u);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    for (std::size_t j = i + 1; j < starts.size(); ++j)
      EXPECT_GE(calcHexDistance(starts[i].x, starts[i].y, starts[j].x, starts[j].y), 2);
    for (int d = 1; d <= 6; ++d) {
      const HexXY n = getHexNeighbour(starts[i].x, starts[i].y, d);
      if (n.x > 0 && n.y > 0) EXPECT_NE(game.HexLandscape[n.x][n.y], kUrban);
    }
  }
}

}  // namespace
