#include <gtest/gtest.h>

#include "state/game_state.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/fog_of_war.h"

namespace {

class FogTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetTurnTestGame(12, 12);
    scout = addTestType({.theater = 0, .typeClass = 1, .weight = 1, .movementCap = 8});
    game.FogOfWar = 1;
  }

  // A unit of regime 1 whose reconnaissance totals `recon` (1 is its own eye).
  int32_t unitWithRecon(int32_t theater, int x, int y, int recon) {
    const int32_t u = addTestUnit(1, theater, x, y);
    if (recon > 1) {
      game.TypeData[scout][10] = 1;
      setTestTroops(u, 1, scout, recon - 1);
    }
    return u;
  }

  int visible(int x, int y) const { return game.HexVisible[x][y]; }

  int32_t scout = 0;
};

TEST_F(FogTest, BothOptionsOffShowAndExploreEverything) {
  game.FogOfWar = 0;
  ownWholeMap(2);
  calcFog();
  for (int x = 1; x <= 12; ++x) {
    for (int y = 1; y <= 12; ++y) {
      EXPECT_EQ(visible(x, y), 3);
      EXPECT_EQ(game.HexExplored[x][y][1], 1);
    }
  }
}

TEST_F(FogTest, FogOfWarShowsOwnLandAndWhatUnitsSee) {
  paintTestOwners({"111.........", "111........."});
  unitWithRecon(0, 8, 8, 1);
  game.HexRangeCost[3][3] = 4;
  game.HexWorkMark[3][3] = 7;
  calcFog();
  EXPECT_EQ(visible(2, 2), 1);
  EXPECT_EQ(visible(4, 1), 0);   // territory without a unit looks no farther than itself
  EXPECT_EQ(visible(8, 8), 1);
  EXPECT_EQ(visible(9, 8), 1);   // next to the unit
  EXPECT_EQ(visible(10, 8), 0);
  EXPECT_EQ(visible(12, 12), 0);
  EXPECT_EQ(game.HexExplored[12][12][1], 1);  // no fog of exploration
  EXPECT_EQ(game.HexRangeCost[3][3], 999);
  EXPECT_EQ(game.HexWorkMark[3][3], 0);
}

struct SightCase {
  int recon;
  int farthest;  // farthest hex seen east along the row
};

void PrintTo(const SightCase& c, std::ostream* os) { *os << "recon " << c.recon; }

class FogSight : public FogTest, public ::testing::WithParamInterface<SightCase> {};

// On enemy land every step beyond the first needs 1000 x (k + 1)^2 / 2.
TEST_P(FogSight, GrowsWithTheSquareOfTheDistance) {
  ownWholeMap(2);
  unitWithRecon(0, 2, 6, GetParam().recon);
  calcFog();
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(visible(2 + d, 6), d <= GetParam().farthest ? 1 : 0) << "distance " << d;
  }
}

INSTANTIATE_TEST_SUITE_P(Recon, FogSight,
                         ::testing::Values(SightCase{1, 1}, SightCase{1999, 1}, SightCase{2000, 2},
                                           SightCase{4499, 2}, SightCase{4500, 3}, SightCase{8000, 4}));

TEST_F(FogTest, UnitsOfAStackAddTheirReconnaissance) {
  ownWholeMap(2);
  unitWithRecon(0, 2, 6, 1001);
  calcFog();
  EXPECT_EQ(visible(4, 6), 0);
  unitWithRecon(0, 2, 6, 999);
  calcFog();
  EXPECT_EQ(visible(4, 6), 1);
}

TEST_F(FogTest, FleetInPortLooksOutToSeaNotInland) {
  paintTestLandscape({"............", "............", "......~~~~~~", "......~~~~~~", "......~~~~~~",
                      "......~~~~~~", "............", "............", "............", "............",
                      "............", "............"});
  ownWholeMap(2);
  game.HexOwner[6][4] = 1;
  game.HexLandscape[6][4] = 3;  // own port, sea to the east
  unitWithRecon(1, 6, 4, 1);
  calcFog();
  EXPECT_EQ(visible(6, 4), 1);
  EXPECT_EQ(visible(7, 4), 1);  // sea
  EXPECT_EQ(visible(5, 4), 0);  // land behind the port
  EXPECT_EQ(visible(6, 3), 0);
}

TEST_F(FogTest, LandReconRunsElevenHexesThroughOwnTerritory) {
  // Own land from column 1 to 8 in a row of 12: the border hex (9, 6) is seen.
  for (int x = 1; x <= 8; ++x) game.HexOwner[x][6] = 1;
  for (int x = 9; x <= 12; ++x) game.HexOwner[x][6] = 2;
  for (int y = 1; y <= 12; ++y) {
    if (y != 6) {
      for (int x = 1; x <= 12; ++x) game.HexOwner[x][y] = 2;
    }
  }
  unitWithRecon(0, 1, 6, 1);
  calcFog();
  EXPECT_EQ(visible(9, 6), 1);
  EXPECT_EQ(visible(10, 6), 0);

  // Twelve hexes along own land: the border lies beyond the eleven sweeps.
  resetTurnTestGame(14, 3);
  game.FogOfWar = 1;
  paintTestOwners({"22222222222222", "11111111111112", "22222222222222"});
  addTestUnit(1, 0, 1, 2);
  calcFog();
  EXPECT_EQ(visible(11, 1), 1);  // own territory's neighbours near the unit
  EXPECT_EQ(visible(14, 2), 0);
}

TEST_F(FogTest, ExplorationKeepsWhatWasSeenAndTheBorder) {
  game.FogOfExploration = 1;
  paintTestOwners({"11..........", "11.........."});
  calcFog();
  EXPECT_EQ(game.HexExplored[3][1][1], 1);  // borders own land
  EXPECT_EQ(game.HexExplored[8][8][1], 0);

  const int32_t u = unitWithRecon(0, 8, 8, 1);
  calcFog();
  EXPECT_EQ(game.HexExplored[9][8][1], 1);
  // The unit leaves: what was explored stays explored.
  game.HexUnit[8][8][1] = 0;
  game.UnitRegime[u] = 0;
  calcFog();
  EXPECT_EQ(visible(9, 8), 0);
  EXPECT_EQ(game.HexExplored[9][8][1], 1);
  EXPECT_EQ(game.HexExplored[12][12][1], 0);
}

TEST_F(FogTest, WithoutFogOfWarOwnSightReadsOneAndTheRestThree) {
  game.FogOfWar = 0;
  game.FogOfExploration = 1;
  ownWholeMap(2);
  unitWithRecon(0, 6, 6, 1);
  calcFog();
  EXPECT_EQ(visible(6, 6), 1);
  EXPECT_EQ(visible(7, 6), 1);
  EXPECT_EQ(visible(10, 10), 3);
  EXPECT_EQ(game.HexExplored[10][10][1], 1);
}

}  // namespace
