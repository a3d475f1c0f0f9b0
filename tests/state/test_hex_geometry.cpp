/*
 * Checks the hex map geometry: getHexNeighbour's six directions on offset rows, coordinates
 * turning to 0 as they leave the map, rotateDir, calcHexDistance and its cap, isInland and
 * calcOwnTerritoryDistance. Two plain reference searches are written out here as well. stepsFrom
 * walks neighbours breadth first to give every hex its shortest chain, and searchEveryPath tries
 * every path of up to five steps under the ownership rule. The library functions are compared with
 * these over whole maps, including maps with random owners. Every case works on the global game,
 * which resetUnitTestGame sets to the given size.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "support/unit_fixtures.h"

namespace {

// rotateDir(d, 1) keeps d, and each further count turns one direction clockwise. A count of 4
// therefore turns three steps, to the opposite side: opposite(2) is 5 and opposite(6) is 3.
int opposite(int direction) { return rotateDir(direction, 4); }

// getHexNeighbour turns a coordinate past an edge into 0, so checking that both are at least 1
// tells whether a neighbour is on the map.
bool onMap(const HexXY& h) { return h.x >= 1 && h.y >= 1; }

// Shortest chain of neighbours from one hex to every hex of the map.
std::vector<std::vector<int>> stepsFrom(int x, int y) {
  // Indexed from 1 like the map, with -1 marking a hex not yet reached. Breadth-first order
  // reaches each hex first by a shortest chain, and that first count is the one kept.
  std::vector<std::vector<int>> steps(game.MapWidth + 1, std::vector<int>(game.MapHeight + 1, -1));
  std::deque<HexXY> open{{x, y}};
  steps[x][y] = 0;
  while (!open.empty()) {
    const HexXY h = open.front();
    open.pop_front();
    for (int d = 1; d <= 6; ++d) {
      const HexXY n = getHexNeighbour(h.x, h.y, d);
      if (!onMap(n) || steps[n.x][n.y] >= 0) continue;
      steps[n.x][n.y] = steps[h.x][h.y] + 1;
      open.push_back(n);
    }
  }
  return steps;
}

// The own-territory search written out as plainly as the rules state it:
// every path of up to five steps, depth first, noting for every hex it enters
// the fewest steps it took.
using StepsMap = std::array<std::array<int, kMaxMap + 1>, kMaxMap + 1>;

// Stopping at depth 5 keeps every path to five steps or fewer; all 6^5 paths are walked, which is
// slow but plainly correct. A step into n is allowed only when n is neutral or owned by the regime
// of the hex being left, so from a neutral hex only neutral hexes can be entered.
void searchEveryPath(HexXY from, int depth, StepsMap& best) {
  if (depth == 5) return;
  for (int d = 1; d <= 6; ++d) {
    const HexXY n = getHexNeighbour(from.x, from.y, d);
    const int owner = game.HexOwner[n.x][n.y];
    if (owner != 0 && owner != game.HexOwner[from.x][from.y]) continue;
    // A longer path may reach a hex before a shorter one, so best keeps the smallest count seen
    // over all paths.
    if (depth + 1 < best[n.x][n.y]) best[n.x][n.y] = depth + 1;
    searchEveryPath(n, depth + 1, best);
  }
}

class HexGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { resetUnitTestGame(20, 20); }
};

struct NeighbourCase {
  int x, y, direction;
  HexXY expected;
};

TEST_F(HexGeometryTest, NeighboursOfEvenAndOddRows) {
  // Odd rows sit half a hex to the right of even rows: up-left of (5,4) is (4,3), but up-left of
  // (5,5) is (5,4). Direction 1 is up-left, and the numbers run clockwise to 6, which is left.
  const NeighbourCase cases[] = {
      // even row 4
      {5, 4, 1, {4, 3}},
      {5, 4, 2, {5, 3}},
      {5, 4, 3, {6, 4}},
      {5, 4, 4, {5, 5}},
      {5, 4, 5, {4, 5}},
      {5, 4, 6, {4, 4}},
      // odd row 5
      {5, 5, 1, {5, 4}},
      {5, 5, 2, {6, 4}},
      {5, 5, 3, {6, 5}},
      {5, 5, 4, {6, 6}},
      {5, 5, 5, {5, 6}},
      {5, 5, 6, {4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") direction " << c.direction);
    EXPECT_EQ(getHexNeighbour(c.x, c.y, c.direction), c.expected);
  }
}

TEST_F(HexGeometryTest, EachCoordinateLeavingTheMapBecomesZeroOnItsOwn) {
  // Each coordinate is judged on its own: up-left of (1,4) gives (0,3), so x is gone and y is
  // kept. (20,1) going up-right loses both. A direction outside 1 to 6 gives (0,0).
  const NeighbourCase cases[] = {
      {1, 5, 6, {0, 5}},    {5, 1, 1, {5, 0}},   {20, 3, 3, {0, 3}},   {1, 4, 1, {0, 3}},
      {1, 4, 5, {0, 5}},    {20, 5, 2, {0, 4}},  {20, 5, 4, {0, 6}},   {5, 20, 4, {5, 0}},
      {5, 20, 5, {4, 0}},   {1, 1, 1, {1, 0}},   {20, 20, 3, {0, 20}}, {20, 1, 2, {0, 0}},
      {0, 7, 3, {0, 0}},    {7, 0, 4, {0, 0}},   {4, 7, 7, {0, 0}},    {4, 7, 0, {0, 0}},
      {4, 7, -1, {0, 0}},   {-3, 4, 3, {0, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") direction " << c.direction);
    EXPECT_EQ(getHexNeighbour(c.x, c.y, c.direction), c.expected);
  }
}

TEST_F(HexGeometryTest, RightAndLeftNeverChangeTheRow) {
  for (int y = 1; y <= 20; ++y) {
    EXPECT_EQ(getHexNeighbour(10, y, kDirRight).y, y);
    EXPECT_EQ(getHexNeighbour(10, y, kDirLeft).y, y);
  }
}

TEST_F(HexGeometryTest, StepAndStepBackReturnsHomeAndEveryNeighbourIsOneAway) {
  resetUnitTestGame(13, 11);  // odd sizes put both row parities on every edge
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      // Only inner hexes have all six neighbours on the map, and these must all differ; an edge
      // hex has fewer.
      std::set<std::pair<int, int>> distinct;
      for (int d = 1; d <= 6; ++d) {
        const HexXY n = getHexNeighbour(x, y, d);
        if (!onMap(n)) continue;
        SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ") direction " << d);
        // Stepping back in the opposite direction must land home, which checks the even-row and
        // odd-row tables against each other.
        EXPECT_EQ(getHexNeighbour(n.x, n.y, opposite(d)), (HexXY{x, y}));
        EXPECT_EQ(calcHexDistance(x, y, n.x, n.y), 1);
        distinct.insert({n.x, n.y});
      }
      const bool inner = x > 1 && x < game.MapWidth && y > 1 && y < game.MapHeight;
      if (inner) {
        EXPECT_EQ(distinct.size(), 6u) << x << ", " << y;
      }
    }
  }
}

TEST_F(HexGeometryTest, Distances) {
  struct Case {
    int x1, y1, x2, y2, steps;
  };
  // (5,5) to (4,6) is two steps: (5,5) is on an odd row, so down-left is (5,6), and then left is
  // (4,6). Straight runs of 99 rows or columns count in full, but (1,1) to (100,100) reports 101,
  // the cap.
  const Case cases[] = {
      {5, 5, 5, 5, 0},    {5, 5, 6, 5, 1},      {5, 5, 4, 6, 2},     {5, 6, 5, 7, 1},
      {10, 10, 13, 14, 5}, {1, 1, 1, 100, 99},  {1, 1, 100, 1, 99},  {1, 1, 100, 100, 101},
      {4, 4, 4, 2, 2},    {4, 4, 1, 4, 3},      {5, 5, 5, 1, 4},     {100, 100, 1, 1, 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
    EXPECT_EQ(calcHexDistance(c.x1, c.y1, c.x2, c.y2), c.steps);
  }
}

TEST_F(HexGeometryTest, DistanceIsSymmetricAndCountsAShortestChainOfNeighbours) {
  resetUnitTestGame(17, 15);
  for (int x1 = 1; x1 <= game.MapWidth; ++x1) {
    for (int y1 = 1; y1 <= game.MapHeight; ++y1) {
      // A breadth-first search from each start gives the true shortest chain. calcHexDistance must
      // equal it for every pair and read the same in both directions.
      const auto steps = stepsFrom(x1, y1);
      for (int x2 = 1; x2 <= game.MapWidth; ++x2) {
        for (int y2 = 1; y2 <= game.MapHeight; ++y2) {
          const int d = calcHexDistance(x1, y1, x2, y2);
          ASSERT_EQ(d, steps[x2][y2]) << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
          ASSERT_EQ(d, calcHexDistance(x2, y2, x1, y1));
        }
      }
    }
  }
}

TEST_F(HexGeometryTest, OnTheLargestMapFarHexesGive101) {
  resetUnitTestGame(100, 100);
  for (const HexXY from : {HexXY{1, 1}, HexXY{100, 1}, HexXY{1, 100}, HexXY{50, 51}, HexXY{100, 100}}) {
    const auto steps = stepsFrom(from.x, from.y);
    for (int x = 1; x <= 100; ++x) {
      for (int y = 1; y <= 100; ++y) {
        // calcHexDistance stops at 101: any chain longer than 100 steps is expected as 101, and
        // shorter ones exactly.
        const int expected = steps[x][y] <= 100 ? steps[x][y] : 101;
        ASSERT_EQ(calcHexDistance(from.x, from.y, x, y), expected)
            << "(" << from.x << ", " << from.y << ") to (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(HexRotation, CountsClockwiseFromTheGivenDirection) {
  // rotateDir counts the start itself as 1: (3,1) stays 3, (6,2) wraps to 1, and (1,6) ends on 6.
  EXPECT_EQ(rotateDir(6, 2), 1);
  EXPECT_EQ(rotateDir(3, 1), 3);
  EXPECT_EQ(rotateDir(4, 6), 3);
  EXPECT_EQ(rotateDir(1, 6), 6);
  EXPECT_EQ(rotateDir(6, 6), 5);
  // From each start, the counts 1 to 6 must give six different directions, all within 1 to 6, so
  // the rotation covers the ring without repeats.
  for (int start = 1; start <= 6; ++start) {
    std::set<int> seen;
    for (int k = 1; k <= 6; ++k) {
      const int r = rotateDir(start, k);
      EXPECT_GE(r, 1);
      EXPECT_LE(r, 6);
      seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 6u) << "start " << start;
  }
}

TEST_F(HexGeometryTest, InlandMeansNoSeaNeighbourOnTheMap) {
  // With no sea set, even the corner hexes count as inland.
  EXPECT_EQ(isInland(1, 1), 1);
  EXPECT_EQ(isInland(20, 20), 1);

  // One sea neighbour in any direction, from an even and from an odd row.
  for (const HexXY h : {HexXY{8, 8}, HexXY{8, 9}}) {
    for (int d = 1; d <= 6; ++d) {
      const HexXY n = getHexNeighbour(h.x, h.y, d);
      // Landscape 4 marks sea here. Each direction is tried alone, and the cell is put back to 1
      // before the next one.
      game.HexLandscape[n.x][n.y] = 4;
      EXPECT_EQ(isInland(h.x, h.y), 0) << h.x << ", " << h.y << " direction " << d;
      game.HexLandscape[n.x][n.y] = 1;
    }
    EXPECT_EQ(isInland(h.x, h.y), 1);
  }

  // The hex's own landscape does not count: sea within sea is not inland,
  // a lake hex within land is.
  for (int x = 3; x <= 7; ++x)
    for (int y = 3; y <= 7; ++y) game.HexLandscape[x][y] = 4;
  // (5,5) is sea with only sea around it, so it is not inland; (15,15) is sea with land all
  // around, so it is.
  EXPECT_EQ(isInland(5, 5), 0);
  game.HexLandscape[15][15] = 4;
  EXPECT_EQ(isInland(15, 15), 1);
}

TEST_F(HexGeometryTest, SeaOffTheMapNeverCounts) {
  // Row 0 and column 0 are no part of the map, whatever they hold.
  for (int k = 0; k <= kMaxMap; ++k) {
    game.HexLandscape[0][k] = 4;
    game.HexLandscape[k][0] = 4;
  }
  game.HexLandscape[21][5] = 4;
  // Read into a bool first so the cells go back to 0 before the check. Column 21 lies just past
  // the 20-wide map and must be ignored as well.
  const bool edgesInland = isInland(1, 1) == 1 && isInland(1, 4) == 1 && isInland(5, 1) == 1 && isInland(20, 5) == 1;
  for (int k = 0; k <= kMaxMap; ++k) {
    game.HexLandscape[0][k] = 0;
    game.HexLandscape[k][0] = 0;
  }
  game.HexLandscape[21][5] = 0;
  EXPECT_TRUE(edgesInland);
}

// own writes a hex's owner directly; regime 0 is neutral, as the search rule treats it.
class OwnTerritoryTest : public HexGeometryTest {
 protected:
  void own(int x, int y, int regime) { game.HexOwner[x][y] = regime; }
  void ownAll(int regime) {
    for (int x = 1; x <= game.MapWidth; ++x)
      for (int y = 1; y <= game.MapHeight; ++y) own(x, y, regime);
  }
};

TEST_F(OwnTerritoryTest, SameHexAndNeighboursOfOneRegime) {
  ownAll(2);
  // Within one regime the result is the plain distance. Six steps is beyond the five-step reach
  // and gives 999, the value for not reached.
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 5, 5), 0);
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 6, 5), 1);
  EXPECT_EQ(calcOwnTerritoryDistance(10, 10, 13, 14), 5);
  EXPECT_EQ(calcOwnTerritoryDistance(10, 10, 16, 10), 999);  // six steps
}

TEST_F(OwnTerritoryTest, AnotherRegimesLandIsEnteredOnlyFromItsOwn) {
  ownAll(2);
  own(6, 5, 3);
  // (6,5) of regime 3 borders (5,5) of regime 2 yet cannot be entered from it.
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 6, 5), 999);

  // A neutral corridor does not help either: a neutral hex may lead only to
  // neutral hexes.
  resetUnitTestGame(20, 20);
  own(5, 5, 2);
  own(6, 5, 3);
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 6, 5), 999);

  // But a hex of regime 3 beside the target opens the way from it.
  own(5, 4, 3);
  own(6, 4, 3);
  // From (6,4), itself regime 3, the step into (6,5) is allowed.
  EXPECT_EQ(calcOwnTerritoryDistance(6, 4, 6, 5), 1);
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 6, 5), 999);  // 5,5 is regime 2; 5,4 cannot be entered from it
}

TEST_F(OwnTerritoryTest, OwnLandBeyondNeutralLandIsOutOfReach) {
  // A (5,5) of regime 2, B (6,5) neutral, C (7,5) of regime 2 in a row, with
  // everything round them belonging to regime 4 so that no other path exists.
  ownAll(4);
  own(5, 5, 2);
  own(6, 5, 0);
  own(7, 5, 2);
  // C can be reached only through B, and leaving neutral B for regime-2 C is refused, so the
  // result is 999; each end still reaches B in one step.
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 7, 5), 999);
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 6, 5), 1);
  EXPECT_EQ(calcOwnTerritoryDistance(7, 5, 6, 5), 1);

  // With C neutral too, the path through B reaches it.
  own(7, 5, 0);
  EXPECT_EQ(calcOwnTerritoryDistance(5, 5, 7, 5), 2);
}

TEST_F(OwnTerritoryTest, MatchesTheSearchOfEveryPathOnRandomMaps) {
  // A fixed seed makes every failing map repeatable; owners 0 to 2 mix neutral land with two
  // regimes.
  std::mt19937 gen(20240613);
  std::uniform_int_distribution<int> owner(0, 2);
  for (int map = 0; map < 20; ++map) {
    resetUnitTestGame(12, 12);
    for (int x = 1; x <= 12; ++x)
      for (int y = 1; y <= 12; ++y) own(x, y, owner(gen));
    // Starting on every third column and every second row keeps the slow every-path search
    // affordable while covering both row parities.
    for (int x1 = 1; x1 <= 12; x1 += 3) {
      for (int y1 = 1; y1 <= 12; y1 += 2) {
        StepsMap best;
        // 999 is what calcOwnTerritoryDistance gives an unreachable hex, so unvisited cells
        // compare equal. The start is set to 0 after the search, because a path out and back would
        // otherwise leave it at 2.
        for (auto& column : best) column.fill(999);
        searchEveryPath({x1, y1}, 0, best);
        best[x1][y1] = 0;
        for (int x2 = 1; x2 <= 12; ++x2) {
          for (int y2 = 1; y2 <= 12; ++y2) {
            ASSERT_EQ(calcOwnTerritoryDistance(x1, y1, x2, y2), best[x2][y2])
                << "map " << map << ": (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
          }
        }
      }
    }
  }
}

}  // namespace
