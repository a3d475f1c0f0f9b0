/*
 * Checks buildAreas, run after clearAIMaps, on maps drawn as rows of characters: how land splits
 * into landmasses, how each populated town's claim spreads and weakens by terrain until it fades
 * or the passes end, how units outside every area start pockets, how area values are averaged with
 * land neighbours, and how adjacency and border distances between areas are counted. The later
 * tests rebuild every table by the slow method in literalAreas, full map walks with no shortcut,
 * and require the real build to match it hex by hex and entry by entry on winding, mixed and
 * island maps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/ai_state.h"
#include "ai/ai_steps.h"
#include "platform/numbers.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "support/ai_map_builder.h"

namespace {

// Clearing first keeps tables of an earlier test or turn from carrying over; the first test relies
// on that for the pair tables.
void analyse() {
  clearAIMaps();
  buildAreas();
}

// Claims over open land, step by step away from the town.
const std::vector<int32_t> kOpenLandClaims = {100, 90, 81, 72, 64, 57, 51, 45, 40, 36, 32, 28, 25, 22,
                                              19,  17, 15, 13, 11, 9,  8,  7,  6,  5,  4,  3,  2,  1};

std::vector<std::string> rowsOf(int width, int height, char fill) {
  return std::vector<std::string>(size_t(height), std::string(size_t(width), fill));
}

TEST(BuildAreas, AMapWithoutTownsOrUnitsHasNoArea) {
  buildAiMap(rowsOf(12, 10, '1'));
  ai.AreaAdjLand.set(0, 0, 5);  // whatever an earlier turn left
  analyse();
  EXPECT_EQ(ai.AreaCount, 0);
  EXPECT_EQ(ai.LandmassCount, 1);
  for (int a = 0; a <= kBaseAreas; ++a)
    for (int b = 0; b <= kBaseAreas; ++b) ASSERT_EQ(ai.AreaAdjLand(a, b), 0) << a << "," << b;
}

// Each claim is floor(0.9 × the one before): 100, 90, 81, 72.9 → 72, 64.8 → 64, down to 1 at step
// 27; floor(0.9) is 0, so step 28 claims nothing. The range cost is the step plus one, the town
// being 1.
TEST(BuildAreas, AClaimFallsStepByStepAndEndsAfterTwentySevenSteps) {
  auto rows = rowsOf(40, 3, '1');
  rows[1][0] = 'A';
  buildAiMap(rows);
  analyse();
  ASSERT_EQ(ai.AreaCount, 1);
  for (int step = 0; step < int(kOpenLandClaims.size()); ++step) {
    EXPECT_EQ(ai.HexAreaInfluence[1 + step][2], kOpenLandClaims[size_t(step)]) << "step " << step;
    EXPECT_EQ(game.HexArea[1 + step][2], 1);
    EXPECT_EQ(game.HexRangeCost[1 + step][2], step + 1);
  }
  EXPECT_EQ(game.HexArea[29][2], 0) << "step 28 would claim 0";
  EXPECT_EQ(ai.HexAreaInfluence[29][2], 0);
  EXPECT_EQ(game.HexRangeCost[29][2], 0);
}

// The passes run as many times as the map's larger side, 10, and each adds one ring, so the area
// reaches step 10, claim 32, and stops though the claim has not faded.
TEST(BuildAreas, OnATenByTenMapTheClaimsEndAfterTenSteps) {
  auto rows = rowsOf(10, 10, '1');
  rows[0][0] = 'A';
  buildAiMap(rows);
  analyse();
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) {
      const int steps = calcHexDistance(1, 1, x, y);
      if (steps <= 10) {
        EXPECT_EQ(game.HexArea[x][y], 1) << x << "," << y;
        EXPECT_EQ(ai.HexAreaInfluence[x][y], kOpenLandClaims[size_t(steps)]);
      } else {
        EXPECT_EQ(game.HexArea[x][y], 0) << x << "," << y;
      }
    }
}

// The town is at (5, 5): forest beside it takes 0.75 of 100, swamp 0.5; open land past the forest
// takes 0.9 of 75, 67.5, floored to 67.
TEST(BuildAreas, ForestAndSwampLowerTheClaim) {
  auto rows = rowsOf(12, 10, '1');
  rows[4][4] = 'A';  // (5, 5)
  buildAiMap(rows);
  game.HexLandscape[6][5] = kForest;
  game.HexLandscape[4][5] = kSwamp;
  analyse();
  EXPECT_EQ(ai.HexAreaInfluence[6][5], 75);
  EXPECT_EQ(ai.HexAreaInfluence[4][5], 50);
  EXPECT_EQ(ai.HexAreaInfluence[7][5], 67) << "Int(75 x 0.9)";
}

// The owner border and the mountain column end the claims; regime 1's town is found first, so area
// numbers match owner numbers.
TEST(BuildAreas, AnAreaStopsAtAnotherOwnersLandAndAtMountains) {
  buildAiMap({
      "111^22222222",
      "1A1^22222222",
      "111^22B22222",
      "111122222222",
      "111122222222",
      "111122222222",
      "111122222222",
      "111122222222",
      "111122222222",
      "111122222222",
  });
  analyse();
  ASSERT_EQ(ai.AreaCount, 2);
  for (int x = 1; x <= 12; ++x)
    for (int y = 1; y <= 10; ++y) {
      const int32_t owner = game.HexOwner[x][y];
      if (game.HexLandscape[x][y] == kMountains) {
        EXPECT_EQ(game.HexArea[x][y], 0);
        EXPECT_EQ(ai.HexLandmass[x][y], 0);
      } else {
        EXPECT_EQ(game.HexArea[x][y], owner) << x << "," << y;  // area 1 is regime 1's town
      }
    }
}

// A claim enters sea only from an urban hex and never goes from sea onto land; with an inland town
// neither sea, lake nor the land across is claimed.
TEST(BuildAreas, OnlyATownClaimsTheSeaAndTheSeaClaimsNoLand) {
  buildAiMap({
      "111111~~~111",
      "11A111~~~111",
      "111111~~~111",
      "111111~~~111",
      "111111~~~111",
      "111111~~~111",
      "111~~1~~~111",
      "111~~1~~~111",
      "111111~~~111",
      "111111~~~111",
  });
  analyse();
  ASSERT_EQ(ai.AreaCount, 1);
  EXPECT_EQ(game.HexArea[4][2], 1) << "land";
  EXPECT_EQ(game.HexArea[7][2], 0) << "the sea beside plain land";
  EXPECT_EQ(game.HexArea[4][7], 0) << "a lake among plain land";
  EXPECT_EQ(game.HexArea[10][2], 0) << "land across the water";
  EXPECT_EQ(ai.LandmassCount, 2);
  EXPECT_EQ(ai.HexLandmass[10][2], 2);
  EXPECT_EQ(ai.HexLandmass[7][2], 0);

  // A populated town beside the lake seeds area 2 there.
  game.HexLandscape[3][8] = kUrban;  // a town on the lake's shore
  game.HexPopulation[3][8] = 500;
  analyse();
  ASSERT_EQ(ai.AreaCount, 2);
  EXPECT_EQ(game.HexArea[4][7], 2) << "the lake, from the town";
  EXPECT_EQ(game.HexArea[5][7], 2) << "further lake, from the lake";
  EXPECT_EQ(game.HexArea[6][7], 2) << "land past the lake, by land";
}

// Only (5, 5) has people; the urban hexes at (8, 5) and (9, 5) seed nothing, but being urban, (9,
// 5) lets the area pass into the sea.
TEST(BuildAreas, AnEmptyTownIsClaimedAndCarriesItsAreaOutToSea) {
  buildAiMap({
      "111111111111",
      "111111111111",
      "111111111111",
      "111111111111",
      "1111A1111~~~",
      "111111111~~~",
      "111111111~~~",
      "111111111111",
      "111111111111",
      "111111111111",
  });
  game.HexLandscape[8][5] = kUrban;  // a town of no people, a hex from the sea
  game.HexLandscape[9][5] = kUrban;  // and another on the shore
  analyse();
  EXPECT_EQ(ai.AreaCount, 1);
  EXPECT_EQ(game.HexArea[9][5], 1);
  EXPECT_EQ(game.HexArea[10][5], 1);
  EXPECT_EQ(game.HexArea[12][6], 1);
  EXPECT_EQ(game.HexArea[10][7], 1);
}

// A town's own hex is its seed and is never taken over, so (3, 5) and (4, 5) stay apart; (7, 5) is
// three steps from both areas 2 and 3, and the first claim to reach a hex keeps it.
TEST(BuildAreas, TwoNeighbouringTownsKeepTheirHexesAndMeetHalfWay) {
  auto rows = rowsOf(12, 10, '1');
  rows[4][2] = 'A';  // (3, 5)
  rows[4][3] = 'A';  // (4, 5)
  rows[4][9] = 'A';  // (10, 5)
  buildAiMap(rows);
  analyse();
  ASSERT_EQ(ai.AreaCount, 3);
  EXPECT_EQ(game.HexArea[3][5], 1);
  EXPECT_EQ(game.HexArea[4][5], 2);
  EXPECT_EQ(game.HexArea[6][5], 2);
  EXPECT_EQ(game.HexArea[7][5], 2) << "reached by 2 and 3 in the same pass: 2 spreads first in scan order";
  EXPECT_EQ(game.HexArea[8][5], 3);
  EXPECT_EQ(ai.AreaAdjLand(2, 3), ai.AreaAdjLand(3, 2));
  EXPECT_GT(ai.AreaAdjLand(2, 3), 0);
  EXPECT_EQ(ai.AreaAdjLand(2, 3) % 2, 0) << "each side counted from both hexes";
  EXPECT_EQ(ai.AreaAdjLand(1, 1), 0);
}

// A regime 1 town in the corner whose claim ends after 27 steps, regime 2's land, a mountain
// column at x = 35 and regime 1's land beyond it.
TEST(BuildAreas, AUnitOutsideEveryTownsAreaStartsANamedPocket) {
  auto rows = rowsOf(40, 10, '2');
  rows[0][0] = 'A';
  for (int y = 0; y < 10; ++y) rows[size_t(y)][34] = '^';
  for (int y = 0; y < 10; ++y)
    for (int x = 35; x < 40; ++x) rows[size_t(y)][size_t(x)] = '1';
  buildAiMap(rows);
  game.GameEndPop = 75;
  // The first unit outside every area starts pocket 2 at its hex; its stacked twin finds the hex
  // already in that area.
  placeAiFormation(2, 31, 4);
  placeAiFormation(2, 31, 4);   // the same stack
  placeAiFormation(2, 33, 9);   // the same owner's land, joined
  placeAiFormation(1, 37, 2);   // beyond the mountains, the regime's own
  analyse();
  ASSERT_EQ(ai.AreaCount, 3);
  EXPECT_EQ(ai.AreaX[2], 31);
  EXPECT_EQ(ai.AreaY[2], 4);
  EXPECT_EQ(game.HexName[31][4], "Pocket  2");
  EXPECT_EQ(game.HexName[37][2], "Pocket  3");
  EXPECT_EQ(ai.AreaSide[2], 2);
  EXPECT_EQ(ai.AreaSide[3], 1);
  EXPECT_EQ(game.HexArea[33][9], 2);
  EXPECT_EQ(game.HexArea[35][1], 0) << "a mountain";
  EXPECT_EQ(game.HexArea[36][10], 3);
  EXPECT_EQ(ai.HexAreaInfluence[33][9], 100);
  EXPECT_EQ(ai.AreaLandmass[2], 0);
  // 75 / 50 = 1.5 gives 2; the pocket's only land neighbour is the town area.
  EXPECT_EQ(ai.AreaValue[3], 2) << "no land neighbour: the value stands";
}

// Round half to even of GameEndPop / 50: 1.5 and 2.5 both give 2, 3.5 gives 4, and 0 stays 0.
TEST(BuildAreas, APocketsValueIsTheVictoryPopulationOverFiftyHalvesToEven) {
  for (const auto& [pop, value] : {std::pair{75, 2}, {125, 2}, {175, 4}, {0, 0}}) {
    buildAiMap(rowsOf(12, 10, '2'));
    game.GameEndPop = pop;
    placeAiFormation(2, 5, 5);
    analyse();
    ASSERT_EQ(ai.AreaCount, 1);
    EXPECT_EQ(ai.AreaValue[1], value) << pop;
  }
}

// Averaging runs in area order and uses values already replaced: area 1 is (100 + 200) / 2 = 150,
// and area 2 then counts 150, not 100.
TEST(BuildAreas, AreaValuesAreAveragedWithLandNeighboursInAreaOrder) {
  buildAiMap({
      "1111222233333",
      "1A11222233333",
      "11112B223333C",
      "1111222233333",
      "1111222233333",
      "1111222233333",
      "1111222233333",
      "1111222233333",
      "1111222233333",
      "1111222233333",
  });
  game.HexPopulation[2][2] = 100;
  game.HexPopulation[6][3] = 200;
  game.HexPopulation[13][3] = 400;
  analyse();
  ASSERT_EQ(ai.AreaCount, 3);
  EXPECT_EQ(ai.AreaValue[1], 150);
  EXPECT_EQ(ai.AreaValue[2], 250) << "(150 + 200 + 400) / 3";
  EXPECT_EQ(ai.AreaValue[3], 325) << "(250 + 400) / 2";
}

// Regime 4's town lies past a sea column from regime 3's, so area 4 has no land path to any area,
// not even back to itself.
TEST(BuildAreas, DistancesCountBordersAndAnIsolatedAreaReachesNothing) {
  buildAiMap({
      "1111222233333~44",
      "1A11222233333~D4",
      "11112B223333C~44",
      "1111222233333~44",
      "1111222233333~44",
      "1111222233333~44",
      "1111222233333~44",
      "1111222233333~44",
      "1111222233333~44",
      "1111222233333~44",
  });
  analyse();
  ASSERT_EQ(ai.AreaCount, 4);
  EXPECT_EQ(ai.AreaDistLand(1, 2), 1);
  EXPECT_EQ(ai.AreaDistLand(1, 3), 2);
  EXPECT_EQ(ai.AreaDistLand(3, 1), 2);
  EXPECT_EQ(ai.AreaDistLand(2, 2), 2) << "there and back";
  EXPECT_EQ(ai.AreaDistLand(1, 4), kNoWay);
  EXPECT_EQ(ai.AreaDistLand(4, 4), kNoWay);
  EXPECT_EQ(ai.AreaDistLand(0, 3), 0) << "a hex in no area";
  EXPECT_EQ(ai.AreaDistSea(3, 4), 1) << "both towns claim the strait";
  EXPECT_EQ(ai.AreaAdjSea(3, 4), ai.AreaAdjSea(4, 3));
  EXPECT_GT(ai.AreaAdjCoast(3, 4), 0) << "area 3's sea touches area 4's land";
  EXPECT_EQ(ai.AreaDistSea(1, 2), kNoWay);
}

TEST(BuildAreas, OnAMapOfTenThousandTownsEveryDistanceReadIsTheHexDistance) {
  // Every hex a town: each is an area of its own, numbered in map order, and
  // two areas touch where their hexes do. Seven hundred different rows are
  // read, more than the table keeps at once; one entry set by hand stays as it
  // was set. The hexes read lie in the first 60 columns and rows, where every
  // hex distance is below the 100 steps the hex measure goes.
  buildAiMap(rowsOf(100, 100, 'A'));
  analyse();
  ASSERT_EQ(ai.AreaCount, 10000);
  // Areas are numbered column by column, so hex (x, y) of a 100-row map is area (x − 1) × 100 + y.
  const auto areaOf = [](int x, int y) { return (x - 1) * 100 + y; };
  // A hand-set entry between touching areas; reading many other rows must leave it at 6 rather
  // than recompute 1.
  ai.AreaDistLand.set(areaOf(1, 1), areaOf(1, 2), 6);
  for (int k = 0; k < 700; ++k) {
    // Pairs spread by multiplying k by primes modulo 3600, folded into the 60 × 60 corner.
    const int from = (k * 7919) % 3600, to = (k * 4099 + 1234) % 3600;
    const int x = 1 + from / 60, y = 1 + from % 60;
    const int tx = 1 + to / 60, ty = 1 + to % 60;
    // An area to itself reads 2, out and back.
    const int expected = x == tx && y == ty ? 2 : calcHexDistance(x, y, tx, ty);
    ASSERT_EQ(ai.AreaDistLand(areaOf(x, y), areaOf(tx, ty)), expected) << x << "," << y << " to " << tx << "," << ty;
    ASSERT_EQ(ai.AreaDistSea(areaOf(x, y), areaOf(tx, ty)), kNoWay);
  }
  EXPECT_EQ(ai.AreaDistLand(areaOf(1, 1), areaOf(1, 2)), 6);
  EXPECT_EQ(ai.AreaDistLand(areaOf(1, 1), areaOf(1, 3)), 2);
  EXPECT_EQ(ai.AreaDistLand(0, areaOf(1, 3)), 0) << "no area reads 0";
  // Two touching hexes count their shared side once from each, giving 2; (5, 5) and (5, 7) do not
  // touch.
  EXPECT_EQ(ai.AreaAdjLand(areaOf(5, 5), areaOf(5, 6)), 2);
  EXPECT_EQ(ai.AreaAdjLand(areaOf(5, 5), areaOf(5, 7)), 0);
}

TEST(BuildAreas, SidesOfHexesInNoAreaAreCountedOnceInRowAndColumnZero) {
  auto rows = rowsOf(12, 10, '1');
  rows[4][4] = 'A';
  rows[2][8] = '^';
  rows[7][2] = '^';
  rows[7][3] = '^';
  buildAiMap(rows);
  analyse();
  // Mountains lie in no area: row 0 counts each of their sides with the area
  // once, and so does column 0.
  int sides = 0;
  // Every side between a hex outside all areas and a hex of area 1, counted from the outside hex.
  for (int x = 1; x <= 12; ++x)
    for (int y = 1; y <= 10; ++y) {
      if (game.HexArea[x][y] != 0) continue;
      for (int d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (n.x >= 1 && n.y >= 1 && game.HexArea[n.x][n.y] == 1) ++sides;
      }
    }
  ASSERT_GT(sides, 0);
  EXPECT_EQ(ai.AreaAdjLand(0, 1), sides);
  EXPECT_EQ(ai.AreaAdjLand(1, 0), sides);
  // A second build must give the same count, not add to the first.
  analyse();
  EXPECT_EQ(ai.AreaAdjLand(0, 1), sides) << "a new turn starts the count again";
}

// ---- the same tables as the passes give when taken literally -------------

struct Literal {
  int landmasses = 0;
  int areas = 0;
  HexTable<int16_t> landmass{};
  HexTable<int16_t> area{};
  HexTable<int32_t> influence{};
  HexTable<int16_t> cost{};
  // Indexed by area number; index 0 holds a placeholder so that area a sits at a.
  std::vector<int32_t> ax, ay, value;
  // Square tables of AreaCount + 1, whose row and column 0 stand for hexes in no area.
  std::vector<std::vector<int>> adjLand, adjSea, adjCoast, distLand, distSea;
};

bool sea(int x, int y) { return game.HexLandscape[x][y] == kSea; }
bool mountain(int x, int y) { return game.HexLandscape[x][y] == kMountains; }

// Every pass a full walk of the map, every seed its M passes, the distances
// by AreaCount rounds of relaxation: no shortcut taken.
Literal literalAreas() {
  Literal t;
  // m, the map's larger side, is how many relaxation passes each seed and spread gets.
  const int w = game.MapWidth, h = game.MapHeight, m = std::max(w, h);
  // Neighbour d of (x, y), true when both coordinates are at least 1.
  const auto nb = [](int x, int y, int d, HexXY& n) {
    n = getHexNeighbour(x, y, d);
    return n.x >= 1 && n.y >= 1;
  };
  for (int x1 = 1; x1 <= w; ++x1)
    for (int y1 = 1; y1 <= h; ++y1) {
      // Each land hex still unlabelled after earlier seeds starts a new landmass; then m full-map
      // passes let unlabelled land take a labelled neighbour's number.
      if (sea(x1, y1) || mountain(x1, y1) || t.landmass[x1][y1] != 0) continue;
      t.landmass[x1][y1] = int16_t(++t.landmasses);
      for (int pass = 1; pass <= m; ++pass)
        for (int x = 1; x <= w; ++x)
          for (int y = 1; y <= h; ++y) {
            if (sea(x, y) || mountain(x, y)) continue;
            for (int d = 1; d <= 6; ++d) {
              HexXY n;
              if (!nb(x, y, d, n)) continue;
              // Within a pass a label runs ahead along the walk at once but moves only one hex per
              // pass against it, so a strip doubling back too far is left partly unlabelled and
              // gets a new number from a later seed.
              if (!sea(n.x, n.y) && !mountain(n.x, n.y) && t.landmass[x][y] == 0 && t.landmass[n.x][n.y] > 0)
                t.landmass[x][y] = t.landmass[n.x][n.y];
            }
          }
    }
  t.ax.push_back(0);
  t.ay.push_back(0);
  t.value.push_back(0);
  // Pass 0 gives each populated town the next area number, cost 1, claim 100 and its population as
  // value; each later pass p spreads from hexes whose cost is p.
  for (int p = 0; p <= m; ++p)
    for (int x = 1; x <= w; ++x)
      for (int y = 1; y <= h; ++y) {
        if (p == 0 && game.HexLandscape[x][y] == kUrban && game.HexPopulation[x][y] > 0) {
          t.cost[x][y] = 1;
          t.area[x][y] = int16_t(++t.areas);
          t.ax.push_back(x);
          t.ay.push_back(y);
          t.value.push_back(game.HexPopulation[x][y]);
          t.influence[x][y] = 100;
        }
        // A hex claimed during this pass has cost p + 1 and waits for the next pass, so an area
        // grows one ring per pass.
        if (t.cost[x][y] != p || t.area[x][y] <= 0) continue;
        for (int d = 1; d <= 6; ++d) {
          HexXY n;
          // A hex already in an area is never taken over: the first claim in scan order keeps it,
          // so the test below only asks that the new claim be above 0.
          if (!nb(x, y, d, n) || t.area[n.x][n.y] != 0) continue;
          // Blocked: land of another owner, a mountain, sea reached from land that is not urban,
          // and land reached from sea.
          const bool blocked = (!sea(n.x, n.y) && game.HexOwner[n.x][n.y] != game.HexOwner[x][y]) ||
                               mountain(n.x, n.y) ||
                               (!sea(x, y) && game.HexLandscape[x][y] != kUrban && sea(n.x, n.y)) ||
                               (sea(x, y) && !sea(n.x, n.y));
          if (blocked) continue;
          const int land = game.HexLandscape[n.x][n.y];
          // Swamp keeps half the claim, forest three quarters and anything else 0.9, floored
          // afterwards.
          const double k = land == kSwamp ? 0.5 : land == kForest ? 0.75 : 0.9;
          const int32_t v = floorToInt(t.influence[x][y] * k);
          if (v > t.influence[n.x][n.y]) {
            t.cost[n.x][n.y] = int16_t(p + 1);
            t.influence[n.x][n.y] = v;
            t.area[n.x][n.y] = t.area[x][y];
          }
        }
      }
  // Land still in no area with a unit in stack slot 1 starts a pocket, numbered after the towns
  // and valued roundHalfEven(GameEndPop / 50).
  for (int x = 1; x <= w; ++x)
    for (int y = 1; y <= h; ++y) {
      if (sea(x, y) || mountain(x, y) || t.area[x][y] != 0 || game.HexUnit[x][y][1] <= 0) continue;
      const int a = ++t.areas;
      t.ax.push_back(x);
      t.ay.push_back(y);
      t.value.push_back(roundHalfEven(game.GameEndPop / 50.0));
      t.area[x][y] = int16_t(a);
      t.influence[x][y] = 100;
      for (int pass = 1; pass <= m; ++pass)
        for (int x2 = 1; x2 <= w; ++x2)
          for (int y2 = 1; y2 <= h; ++y2)
            for (int d = 1; d <= 6; ++d) {
              HexXY n;
              if (!nb(x2, y2, d, n)) continue;
              // The pocket spreads over its owner's land with claim 100 throughout and range cost
              // left at 0, for m passes of the whole map.
              if (t.area[n.x][n.y] == a && !sea(x2, y2) && !mountain(x2, y2) &&
                  game.HexOwner[x2][y2] == game.HexOwner[x][y] && t.area[x2][y2] == 0) {
                t.area[x2][y2] = int16_t(a);
                t.influence[x2][y2] = 100;
              }
            }
    }
  const int n = t.areas;
  const auto square = [n](int fill) { return std::vector<std::vector<int>>(size_t(n) + 1, std::vector<int>(size_t(n) + 1, fill)); };
  t.adjLand = t.adjSea = t.adjCoast = square(0);
  for (int x = 1; x <= w; ++x)
    for (int y = 1; y <= h; ++y)
      for (int d = 1; d <= 6; ++d) {
        HexXY nh;
        if (!nb(x, y, d, nh)) continue;
        const int a = t.area[x][y], b = t.area[nh.x][nh.y];
        // a is 0 for a hex in no area and counts, while b = 0 is skipped, so each side with such a
        // hex counts once in row 0 and once in column 0.
        if (b == 0 || b == a) continue;
        // Land sides add to both directions and each side is met from both hexes, so a shared land
        // side adds 2 to each entry.
        if (!sea(x, y) && !sea(nh.x, nh.y)) {
          ++t.adjLand[size_t(a)][size_t(b)];
          ++t.adjLand[size_t(b)][size_t(a)];
        } else if (sea(x, y) && sea(nh.x, nh.y)) {
          // Sea sides add one direction only, but being met from both hexes they still fill both
          // entries alike.
          ++t.adjSea[size_t(a)][size_t(b)];
        } else if (sea(x, y)) {
          // Coast counts sea of area a against land of area b, in that direction only.
          ++t.adjCoast[size_t(a)][size_t(b)];
        }
      }
  // Averaged in area order and floored, with lower areas already holding their new values.
  for (int a = 1; a <= n; ++a) {
    double sum = t.value[size_t(a)];
    int count = 1;
    for (int b = 1; b <= n; ++b)
      if (t.adjLand[size_t(a)][size_t(b)] > 0) {
        sum += t.value[size_t(b)];
        ++count;
      }
    t.value[size_t(a)] = floorToInt(sum / count);
  }
  // From each area: touching areas at 1, the rest 999, then n relaxation passes; an area comes
  // back to itself at 2 if it has any neighbour, and row and column 0 stay 0.
  const auto distances = [n](const std::vector<std::vector<int>>& adj) {
    std::vector<std::vector<int>> dist(size_t(n) + 1, std::vector<int>(size_t(n) + 1, 0));
    for (int a = 1; a <= n; ++a) {
      for (int b = 1; b <= n; ++b) dist[size_t(a)][size_t(b)] = adj[size_t(a)][size_t(b)] > 0 ? 1 : 999;
      for (int pass = 1; pass <= n; ++pass)
        for (int b = 1; b <= n; ++b)
          for (int c = 1; c <= n; ++c)
            if (adj[size_t(b)][size_t(c)] > 0 && dist[size_t(a)][size_t(c)] > dist[size_t(a)][size_t(b)] + 1)
              dist[size_t(a)][size_t(c)] = dist[size_t(a)][size_t(b)] + 1;
    }
    return dist;
  };
  t.distLand = distances(t.adjLand);
  t.distSea = distances(t.adjSea);
  return t;
}

// Builds the literal tables, runs the real build, and compares every hex, every area's seat and
// value, every adjacency entry in both directions including area 0, and every distance.
void expectSameAsLiteral(const std::string& what) {
  SCOPED_TRACE(what);
  const Literal t = literalAreas();
  analyse();
  ASSERT_EQ(ai.LandmassCount, t.landmasses);
  ASSERT_EQ(ai.AreaCount, t.areas);
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) {
      ASSERT_EQ(ai.HexLandmass[x][y], t.landmass[x][y]) << x << "," << y;
      ASSERT_EQ(game.HexArea[x][y], t.area[x][y]) << x << "," << y;
      ASSERT_EQ(ai.HexAreaInfluence[x][y], t.influence[x][y]) << x << "," << y;
      ASSERT_EQ(game.HexRangeCost[x][y], t.cost[x][y]) << x << "," << y;
    }
  for (int a = 1; a <= t.areas; ++a) {
    ASSERT_EQ(ai.AreaX[a], t.ax[size_t(a)]);
    ASSERT_EQ(ai.AreaY[a], t.ay[size_t(a)]);
    ASSERT_EQ(ai.AreaValue[a], t.value[size_t(a)]) << a;
    for (int b = 0; b <= t.areas; ++b) {
      ASSERT_EQ(ai.AreaAdjLand(a, b), t.adjLand[size_t(a)][size_t(b)]) << a << "," << b;
      ASSERT_EQ(ai.AreaAdjLand(b, a), t.adjLand[size_t(b)][size_t(a)]) << b << "," << a;
      ASSERT_EQ(ai.AreaAdjSea(a, b), t.adjSea[size_t(a)][size_t(b)]);
      ASSERT_EQ(ai.AreaAdjSea(b, a), t.adjSea[size_t(b)][size_t(a)]);
      ASSERT_EQ(ai.AreaAdjCoast(a, b), t.adjCoast[size_t(a)][size_t(b)]);
      ASSERT_EQ(ai.AreaAdjCoast(b, a), t.adjCoast[size_t(b)][size_t(a)]);
      if (b == 0) continue;
      ASSERT_EQ(ai.AreaDistLand(a, b), t.distLand[size_t(a)][size_t(b)]) << a << "," << b;
      ASSERT_EQ(ai.AreaDistSea(a, b), t.distSea[size_t(a)][size_t(b)]) << a << "," << b;
    }
  }
}

// A winding strip of land, too long for the passes to label in one go when
// it runs against the direction of the walk.
std::vector<std::string> windingStrip(int width, int height, char land) {
  // Mountains everywhere but the even rows, which are all land, linked by one hex of the odd row
  // alternately at the left and right ends: a serpentine strip.
  auto rows = rowsOf(width, height, '^');
  for (int y = 0; y < height; y += 2) {
    for (int x = 0; x < width; ++x) rows[size_t(y)][size_t(x)] = land;
    if (y + 1 < height) rows[size_t(y + 1)][size_t((y / 2) % 2 == 0 ? 0 : width - 1)] = land;
  }
  return rows;
}

TEST(BuildAreasExactly, AWindingStripGivesTheLandmassesAndPocketsOfThePassesTakenOneByOne) {
  for (const bool turned : {false, true}) {
    auto rows = windingStrip(12, 12, '2');
    if (turned) {
      auto turnedRows = rows;
      // Mirrored across the anti-diagonal, so the strip's turns lie along the other axis of the
      // walk.
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) turnedRows[size_t(y)][size_t(x)] = rows[size_t(11 - x)][size_t(11 - y)];
      rows = turnedRows;
    }
    buildAiMap(rows);
    // There are no towns: formations where x + 2y is a multiple of 7 start pockets along the
    // strip.
    for (int x = 1; x <= 12; ++x)
      for (int y = 1; y <= 12; ++y)
        if (game.HexLandscape[x][y] != kMountains && (x + 2 * y) % 7 == 0) placeAiFormation(2, x, y);
    expectSameAsLiteral(turned ? "turned" : "as drawn");
    // The strip doubles back against the walk: the passes end before the
    // label reaches its far end.
    EXPECT_GT(ai.LandmassCount, 1);
  }
}

TEST(BuildAreasExactly, MixedMapsGiveTheTablesOfThePassesTakenOneByOne) {
  // A fixed linear congruential generator, so every round's map is the same on each run.
  uint32_t state = 12345;
  const auto next = [&state](uint32_t range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  for (int round = 0; round < 6; ++round) {
    // 14 to 23 columns and 10 to 17 rows.
    const int w = 14 + int(next(10)), h = 10 + int(next(8));
    auto rows = rowsOf(w, h, '.');
    const char kinds[] = {'.', '1', '1', '2', '2', '3', '~', '~', '^', 'f', 's'};
    // Patches rather than noise, so that areas are large and meet.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Patches of four columns by three rows share a kind; about one hex in six is then drawn
        // at random.
        const int patch = (x / 4) * 7 + (y / 3) * 3 + round;
        char c = kinds[size_t(patch * 2654435761u % sizeof(kinds))];
        if (next(6) == 0) c = kinds[next(sizeof(kinds))];
        rows[size_t(y)][size_t(x)] = c;
      }
    // Six tries to turn a hex of '1', '2', '3' or '.' into the matching town letter.
    for (int t = 0; t < 6; ++t) {
      const size_t x = next(uint32_t(w)), y = next(uint32_t(h));
      const char c = rows[y][x];
      if (c == '1') rows[y][x] = 'A';
      if (c == '2') rows[y][x] = 'B';
      if (c == '3') rows[y][x] = 'C';
      if (c == '.') rows[y][x] = '*';
    }
    buildAiMap(rows);
    game.GameEndPop = 700 + round * 25;
    // Up to eight formations of regimes 1 to 3, on hexes that are not sea and hold no unit.
    for (int t = 0; t < 8; ++t) {
      const int x = 1 + int(next(uint32_t(w))), y = 1 + int(next(uint32_t(h)));
      if (game.HexLandscape[x][y] != kSea && game.HexUnit[x][y][1] == 0) placeAiFormation(1 + int(next(3)), x, y);
    }
    // An empty town here and there.
    for (int x = 1; x <= w; ++x)
      for (int y = 1; y <= h; ++y)
        if (game.HexLandscape[x][y] == kUrban && next(4) == 0) game.HexPopulation[x][y] = 0;
    expectSameAsLiteral("round " + std::to_string(round));
  }
}

// Islands, lakes and ridges in the hundreds: many landmasses, some of them
// too winding for one seed's passes, so that labels left half spread are
// taken up by the passes of the next seed.
TEST(BuildAreasExactly, ManyIslandsGiveTheLandmassesOfThePassesTakenOneByOne) {
  uint32_t state = 777;
  const auto next = [&state](uint32_t range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  int landmasses = 0;
  for (int round = 0; round < 8; ++round) {
    // 20 to 40 columns and 15 to 30 rows, mostly sea.
    const int w = 20 + int(next(21)), h = 15 + int(next(16));
    auto rows = rowsOf(w, h, '~');
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t k = next(100);
        // Land of regime 1 or 2 for 30 to 45 draws in a hundred, by round, then mountains up to
        // 48; the rest stays sea.
        if (k < 30 + 5 * uint32_t(round % 4)) rows[size_t(y)][size_t(x)] = char('1' + next(2));
        else if (k < 48) rows[size_t(y)][size_t(x)] = '^';
      }
    // A strip that doubles back against the walk in some rounds.
    if (round % 2 == 1) {
      // Odd rounds lay the winding strip over the top-right 12 by 12 corner.
      const auto strip = windingStrip(12, 12, '1');
      for (int y = 0; y < 12 && y < h; ++y)
        for (int x = 0; x < 12; ++x) rows[size_t(y)][size_t(w - 12 + x)] = strip[size_t(y)][size_t(x)];
    }
    buildAiMap(rows);
    expectSameAsLiteral("round " + std::to_string(round));
    landmasses += ai.LandmassCount;
  }
  // Over eight rounds the maps give more than 250 landmasses in all.
  EXPECT_GT(landmasses, 250);
}

}  // namespace
