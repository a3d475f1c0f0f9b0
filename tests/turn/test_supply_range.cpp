#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "state/engine_vars.h"
#include "state/game_state.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"

namespace {

int cost(int x, int y) { return game.HexRangeCost[x][y]; }

void arm(int x, int y, int slot) {
  game.OrderHexX = game.SelX = x;
  game.OrderHexY = game.SelY = y;
  game.OrderHexSlot = slot;
}

// No hex may keep a cost above the range but the unreachable mark.
void expectNothingBeyond(int range) {
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      const int c = cost(x, y);
      EXPECT_TRUE(c <= range || c == 999) << x << "," << y << " costs " << c;
    }
  }
}

struct ReachCase {
  const char* name;
  bool thq;
  bool shq;
  int mp;
  int range;  // expected reach
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class SupplyReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(SupplyReach, ByKindOfOrigin) {
  const ReachCase& c = GetParam();
  resetTurnTestGame(40, 3);
  ownWholeMap(1);
  setEngineVar(Ev::ShqRange, 12);
  const int32_t u = addTestUnit(1, 0, 1, 2);
  game.UnitIsTHQ[u] = c.thq;
  game.UnitSHQSlot[u] = c.shq;
  game.UnitMP[u] = c.mp;
  arm(1, 2, 1);
  calcSupplyRange(true);
  // Along an even row every step east is one hex and one supply point.
  EXPECT_EQ(cost(1 + c.range, 2), c.range);
  EXPECT_EQ(cost(2 + c.range, 2), 999);
  expectNothingBeyond(c.range);
}

INSTANTIATE_TEST_SUITE_P(Origins, SupplyReach,
                         ::testing::Values(ReachCase{"THQWithFewPoints", true, false, 4, 10},
                                           ReachCase{"THQWithManyPoints", true, false, 25, 25},
                                           ReachCase{"SHQIgnoresPoints", false, true, 3, 12},
                                           ReachCase{"FormationByPoints", false, false, 7, 7},
                                           ReachCase{"NoPointsReachOne", false, false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
  const char* name;
  const char* landscape;  // row 2; rows 1 and 3 are enemy plains
  const char* owners;
  int probeX;  // probe in row 2
  int cost;
  int landLeg;
  int seaLeg;
  int portX;
  int portY;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class SupplyAlongARow : public ::testing::TestWithParam<RowCase> {};

TEST_P(SupplyAlongARow, LegsAndLandings) {
  const RowCase& c = GetParam();
  resetTurnTestGame(10, 3);
  const std::string land = c.landscape;
  const std::string enemyRow(land.size(), '.');
  const std::string enemyOwners(land.size(), '2');
  paintTestLandscape({enemyRow, land, enemyRow});
  paintTestOwners({enemyOwners, c.owners, enemyOwners});
  const int32_t shq = addTestUnit(1, 0, 1, 2);
  game.UnitSHQSlot[shq] = 1;
  arm(1, 2, 1);
  calcSupplyRange(true);
  const int x = c.probeX;
  EXPECT_EQ(cost(x, 2), c.cost);
  if (c.cost < 999) {
    EXPECT_EQ(game.HexRangeLandLeg[x][2], c.landLeg);
    EXPECT_EQ(game.HexRangeSeaLeg[x][2], c.seaLeg);
    EXPECT_EQ(game.HexRangePortX[x][2], c.portX);
    EXPECT_EQ(game.HexRangePortY[x][2], c.portY);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, SupplyAlongARow,
    ::testing::Values(
        RowCase{"OverLand", "......", "111111", 6, 5, 5, 0, 0, 0},
        RowCase{"AtSea", "u~~~..", "1...11", 3, 2, 0, 2, 0, 0},
        RowCase{"OpenShore", "u~~~..", "1...11", 5, 4, 0, 3, -1, -1},
        RowCase{"InlandBeyondOpenShore", "u~~~..", "1...11", 6, 5, 0, 3, -1, -1},
        RowCase{"Port", "u~~~u.", "1...11", 5, 4, 0, 3, 5, 2},
        RowCase{"InlandBeyondPort", "u~~~u.", "1...11", 6, 5, 0, 3, 5, 2},
        RowCase{"LandThenSea", ".u~~..", "11..11", 5, 4, 1, 2, -1, -1},
        RowCase{"SeaOnlyFromOwnTown", ".~~...", "1..111", 4, 999, 0, 0, 0, 0},
        RowCase{"ForeignTownIsNoPort", "u~~...", "2..111", 4, 999, 0, 0, 0, 0},
        RowCase{"NoSecondSailing", "u~u~..", "1.1.11", 5, 999, 0, 0, 0, 0},
        RowCase{"MountainCoastLanding", "u~m...", "1.1111", 3, 2, 0, 1, -1, -1},
        RowCase{"MountainsOverLand", "um....", "111111", 2, 999, 0, 0, 0, 0},
        RowCase{"NeutralLandClosed", "......", "110111", 3, 999, 0, 0, 0, 0},
        RowCase{"SeaCrossesNeutralWater", "u~~.", "1001", 4, 3, 0, 2, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SupplyRange, WithoutSeaNoRouteEntersIt) {
  resetTurnTestGame(6, 3);
  paintTestLandscape({"......", "u~~~..", "......"});
  paintTestOwners({"222222", "1...11", "222222"});
  const int32_t shq = addTestUnit(1, 0, 1, 2);
  game.UnitSHQSlot[shq] = 1;
  arm(1, 2, 1);
  calcSupplyRange(false);
  EXPECT_EQ(cost(2, 2), 999);
  EXPECT_EQ(cost(5, 2), 999);
}

TEST(SupplyRange, EnemyShipsCloseTheLaneUnlessOwnShipsHoldIt) {
  resetTurnTestGame(6, 3);
  paintTestLandscape({"~~~~~~", "u~~~..", "......"});
  paintTestOwners({"......", "1...11", "222222"});
  const int32_t shq = addTestUnit(1, 0, 1, 2);
  game.UnitSHQSlot[shq] = 1;
  addTestUnit(2, 1, 3, 1);
  arm(1, 2, 1);
  calcSupplyRange(true);
  EXPECT_EQ(cost(2, 2), 1);
  EXPECT_EQ(cost(3, 1), 999);
  EXPECT_EQ(cost(3, 2), 999);  // next to the enemy ship
  EXPECT_EQ(cost(4, 2), 999);
  EXPECT_EQ(cost(5, 2), 999);

  addTestUnit(1, 1, 3, 2);
  addTestUnit(1, 1, 4, 2);
  calcSupplyRange(true);
  EXPECT_EQ(cost(3, 2), 2);
  EXPECT_EQ(cost(4, 2), 3);
  EXPECT_EQ(cost(5, 2), 4);
}

// Along row 1 the sea runs to a shore at (6, 1); row 2 is land. Both routes
// advance a hex a pass at one point a hex.
class SupplyPreference : public ::testing::Test {
protected:
  void SetUp() override {
    resetTurnTestGame(6, 3);
    paintTestLandscape({"u~~~~.", "......", "......"});
    const int32_t shq = addTestUnit(1, 0, 1, 1);
    game.UnitSHQSlot[shq] = 1;
    arm(1, 1, 1);
  }
};

TEST_F(SupplyPreference, OpenShoreWhenNoLandRouteExists) {
  paintTestOwners({"1....1", "222222", "222222"});
  calcSupplyRange(true);
  EXPECT_EQ(cost(6, 1), 5);
  EXPECT_EQ(game.HexRangePortX[6][1], -1);
  EXPECT_EQ(game.HexRangeSeaLeg[6][1], 4);
  EXPECT_EQ(game.HexRangeLandLeg[6][1], 0);
}

TEST_F(SupplyPreference, LandRouteBeatsACheaperOpenShore) {
  paintTestOwners({"1....1", "111111", "222222"});
  calcSupplyRange(true);
  EXPECT_EQ(cost(6, 1), 6);
  EXPECT_EQ(game.HexRangePortX[6][1], 0);
  EXPECT_EQ(game.HexRangeSeaLeg[6][1], 0);
  EXPECT_EQ(game.HexRangeLandLeg[6][1], 6);
  // The sea lands on the row of land as early as the land route arrives:
  // the land route keeps every hex.
  for (int x = 1; x <= 6; ++x) {
    EXPECT_EQ(game.HexRangePortX[x][2], 0) << x;
    EXPECT_EQ(game.HexRangeSeaLeg[x][2], 0) << x;
  }
}

TEST(SupplyRange, EditingPutsEverythingInSupply) {
  resetTurnTestGame(6, 3);
  game.EditMode = 1;
  game.HexRangePortX[2][2] = -1;
  game.HexRangeSeaLeg[2][2] = 3;
  calcSupplyRange(true);
  EXPECT_EQ(cost(6, 3), 0);
  EXPECT_EQ(game.HexRangePortX[2][2], 0);
  EXPECT_EQ(game.HexRangeSeaLeg[2][2], 0);
}

TEST(SupplyRange, HugeRangeAndCostsStayInBounds) {
  resetTurnTestGame(20, 3);
  ownWholeMap(1);
  setEngineVar(Ev::ShqRange, 2000000000);
  const int32_t shq = addTestUnit(1, 0, 1, 2);
  game.UnitSHQSlot[shq] = 1;
  arm(1, 2, 1);
  calcSupplyRange(true);  // ends once no route improves
  EXPECT_EQ(cost(20, 2), 19);

  setEngineVar(Ev::SupplyMoveGrass, 40000);  // plains dearer than anything a 16-bit cost holds
  calcSupplyRange(true);
  EXPECT_EQ(cost(1, 2), 0);
  EXPECT_EQ(cost(2, 2), 999);
}

// The route stops at the foreign hex in the first pass. The own hex behind
// it, next to no reached hex, stays out of reach whatever the range, though
// plains pay back: a hex no route reached passes on nothing.
TEST(SupplyRange, AHexNoRouteReachedPassesOnNothingWhateverTheRange) {
  for (int range : {998, 999, 1000, 5000}) {
    resetTurnTestGame(3, 1);
    paintTestOwners({"121"});
    setEngineVar(Ev::ShqRange, range);
    setEngineVar(Ev::SupplyMoveGrass, -1);
    const int32_t shq = addTestUnit(1, 0, 1, 1);
    game.UnitSHQSlot[shq] = 1;
    arm(1, 1, 1);
    calcSupplyRange(true);

    EXPECT_EQ(cost(2, 1), 999) << "range " << range;
    EXPECT_EQ(cost(3, 1), 999) << "range " << range;
    EXPECT_EQ(game.HexRangeStep[3][1], 999) << "range " << range;
  }
}

// A route of more than 999 passes (plains cost nothing) winds through own
// columns between foreign ones and reaches its far end. An own forest that
// costs less than nothing lies walled in by foreign hexes: no route reaches
// it, and none starts from it or from the foreign hexes round it.
TEST(SupplyRange, ARouteLongerThanTheUnreachableMarkSpreadsOnlyFromReachedHexes) {
  constexpr int kSide = 60;
  resetTurnTestGame(kSide, kSide);
  for (int x = 1; x <= kSide; ++x) {
    for (int y = 1; y <= kSide; ++y) game.HexOwner[x][y] = 2;
  }
  int routeLength = 0;
  for (int x = 1; x <= 55; x += 2) {
    for (int y = 1; y <= kSide; ++y) game.HexOwner[x][y] = 1;
    if (x + 2 <= 55) game.HexOwner[x + 1][(x / 2) % 2 == 0 ? kSide : 1] = 1;
    routeLength += kSide + 1;
  }
  ASSERT_GT(routeLength, 999);
  game.HexOwner[kSide][30] = 1;
  game.HexLandscape[kSide][30] = kForest;
  setEngineVar(Ev::ShqRange, 2000);
  setEngineVar(Ev::SupplyMoveGrass, 0);
  setEngineVar(Ev::SupplyMoveForest, -2000);
  const int32_t shq = addTestUnit(1, 0, 1, 1);
  game.UnitSHQSlot[shq] = 1;
  arm(1, 1, 1);
  calcSupplyRange(true);

  EXPECT_EQ(cost(55, 30), 0);  // the far end of the route
  EXPECT_GT(game.HexRangeStep[55][30], 999);
  EXPECT_EQ(cost(57, 30), 999);  // foreign, beside the walled-in forest
  EXPECT_EQ(cost(kSide, 30), 999);
  for (int x = 1; x <= kSide; ++x) {
    for (int y = 1; y <= kSide; ++y) {
      if (game.HexOwner[x][y] == 2) EXPECT_EQ(cost(x, y), 999) << x << "," << y;
    }
  }
}

// On random maps with sea, towns, roads, foreign land and ships, whose routes
// all stop spreading long before pass 998, a range of 1000 takes the same
// routes as a range of 998 and so reaches at least as much: hexes no route
// reached, which hold the step of pass 999, start no route. (Below 998 a
// longer range may reach a hex fewer: a dearer route that never landed may
// take the place of one that did.)
TEST(SupplyRange, FromNineNinetyEightALongerRangeNeverReachesLess) {
  struct Overlay {
    std::vector<int> cost, step, landLeg, seaLeg, portX, portY;
  };
  const auto take = [] {
    Overlay o;
    for (int x = 1; x <= game.MapWidth; ++x) {
      for (int y = 1; y <= game.MapHeight; ++y) {
        o.cost.push_back(game.HexRangeCost[x][y]);
        o.step.push_back(game.HexRangeStep[x][y]);
        o.landLeg.push_back(game.HexRangeLandLeg[x][y]);
        o.seaLeg.push_back(game.HexRangeSeaLeg[x][y]);
        o.portX.push_back(game.HexRangePortX[x][y]);
        o.portY.push_back(game.HexRangePortY[x][y]);
      }
    }
    return o;
  };
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 draw(seed);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draw); };
    const int W = pick(10, 45), H = pick(10, 45);
    resetTurnTestGame(W, H);
    for (int x = 1; x <= W; ++x) {
      for (int y = 1; y <= H; ++y) {
        const int l = pick(1, 100);
        game.HexLandscape[x][y] = l <= 55 ? kGrass : l <= 65 ? kForest : l <= 75 ? kUrban : l <= 95 ? kSea : kMountains;
        const int o = pick(1, 100);
        game.HexOwner[x][y] = o <= 75 ? 1 : o <= 92 ? 2 : 0;
        game.HexRoad[x][y] = pick(1, 4) == 1 ? 1 : 0;
      }
    }
    for (int ships = pick(0, 6); ships > 0; --ships) {
      const int x = pick(1, W), y = pick(1, H);
      if (game.HexLandscape[x][y] == kSea && game.HexUnit[x][y][1] == 0) addTestUnit(pick(1, 2), 1, x, y);
    }
    int ox = 0, oy = 0;
    do {
      ox = pick(1, W);
      oy = pick(1, H);
    } while (game.HexLandscape[ox][oy] == kSea || game.HexOwner[ox][oy] != 1 || game.HexUnit[ox][oy][3] != 0);
    const int32_t u = addTestUnit(1, 0, ox, oy);
    int slot = 1;
    while (game.HexUnit[ox][oy][slot] != u) ++slot;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);

    game.UnitMP[u] = 998;
    arm(ox, oy, slot);
    calcSupplyRange(true);
    const Overlay shorter = take();
    int lastStep = 0;
    for (int st : shorter.step) lastStep = std::max(lastStep, st == 999 ? 0 : st);
    ASSERT_LT(lastStep, 990);

    game.UnitMP[u] = 1000;
    clearRange(true);
    calcSupplyRange(true);
    const Overlay longer = take();
    int lost = 0;
    std::string firstDifference;
    for (std::size_t i = 0; i < shorter.cost.size(); ++i) {
      if (shorter.cost[i] < 999 && longer.cost[i] >= 999) ++lost;
      const bool same = std::min(longer.cost[i], 999) == shorter.cost[i] && longer.step[i] == shorter.step[i] &&
                        longer.landLeg[i] == shorter.landLeg[i] && longer.seaLeg[i] == shorter.seaLeg[i] &&
                        longer.portX[i] == shorter.portX[i] && longer.portY[i] == shorter.portY[i];
      if (!same && firstDifference.empty()) {
        firstDifference = "hex " + std::to_string(int(i) / H + 1) + "," + std::to_string(int(i) % H + 1) +
                          ": cost " + std::to_string(longer.cost[i]) + " / " + std::to_string(shorter.cost[i]) +
                          ", step " + std::to_string(longer.step[i]) + " / " + std::to_string(shorter.step[i]) +
                          ", port " + std::to_string(longer.portX[i]) + " / " + std::to_string(shorter.portX[i]);
      }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(firstDifference, "") << "range 1000 / range 998";
  }
}

}  // namespace
