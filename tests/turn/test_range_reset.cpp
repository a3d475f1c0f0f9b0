/*
 * Checks that clearRange and resetRangeRoutes, which sweep only the hexes that fills and other
 * writers recorded as written, leave what a sweep of the whole map would leave. The first test
 * mixes move fills, supply fills with and without sea, turn-start joining and both resets in a
 * seeded random order, checking the whole map after each reset. The second copies the whole
 * GameState after a move fill, runs a supply fill, puts the copy back, and expects the next move
 * fill to clear every route entry the restored state brought with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "state/game_state.h"
#include "support/scripted_frontend.h"
#include "support/turn_fixtures.h"
#include "support/unit_fixtures.h"
#include "turn/range_overlay.h"
#include "turn/supply_range.h"
#include "turn/turn_territory.h"

namespace {

// What a sweep of the whole map would have left after clearRange.
::testing::AssertionResult clearedEverywhere() {
  // Reports only the first hex that keeps a cost, work mark, leg or port, so a failure names one
  // place to look.
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      if (game.HexRangeCost[x][y] != kRangeUnreachable || game.HexWorkMark[x][y] != 0 ||
          game.HexRangeLandLeg[x][y] != 0 || game.HexRangeSeaLeg[x][y] != 0 || game.HexRangePortX[x][y] != 0 ||
          game.HexRangePortY[x][y] != 0)
        return ::testing::AssertionFailure() << "hex " << x << "," << y << " keeps cost "
                                             << game.HexRangeCost[x][y] << " mark " << game.HexWorkMark[x][y]
                                             << " port " << game.HexRangePortX[x][y];
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult routesResetEverywhere() {
  for (int x = 1; x <= game.MapWidth; ++x) {
    for (int y = 1; y <= game.MapHeight; ++y) {
      // Only cost and step are checked here; stale route entries are counted by
      // routeEntriesLeftOver instead.
      if (game.HexRangeCost[x][y] != kRangeUnreachable || game.HexRangeStep[x][y] != kRangeUnreachable)
        return ::testing::AssertionFailure() << "hex " << x << "," << y << " keeps cost "
                                             << game.HexRangeCost[x][y] << " step " << game.HexRangeStep[x][y];
    }
  }
  return ::testing::AssertionSuccess();
}

// The resets sweep only what the fills and the other writers said they
// wrote; any mix of them must leave what a sweep of the whole map leaves.
TEST(RangeReset, AfterAnyMixOfFillsAndWritersTheResetsLeaveNothingBehind) {
  ScriptedFrontend frontend;
  resetTurnTestGame(40, 30);
  paintTestLandscape({
      "........................................", "....~~~~................................",
      "...~~~~~~........f.........m............", "...~~~~~~~......fff.......mm............",
      "....~~~~~.......fff........m............", ".....uu.........................ss......",
      "................................ss......", "..........................~~~~~~~~~~~~~~",
      "..........................~~~~~~~~~~~~~~", "..............u...........~~~~~~~~~~~~~~",
      "........................................", "........................................",
      "....ss..................................", "....ss.........................u........",
      "........................................", "........................................",
      "...........mmm..........................", "...........mmm..........................",
      "........................................", ".......~~~~~~~~.........................",
      ".......~~~~~~~~.........................", ".......~~~~~~~~.........u...............",
      "........................................", "........................................",
      "..u.....................................", "........................................",
      "........................................", "........................................",
      "....................................f...", "........................................",
  });
  ownWholeMap(1);
  const StockTypes types = addStockTypes();
  // A fixed seed makes the 400 steps and the unit placement repeat on every run, so a failing step
  // number can be replayed.
  std::mt19937 draw(7);
  struct Placed {
    int32_t x, y;
  };
  std::vector<Placed> units;
  for (int i = 0; i < 25; ++i) {
    int x = 0, y = 0;
    // Draws again until the hex is not sea (landscape 4) and its first slot is empty, so each unit
    // starts alone and first in its hex.
    do {
      x = int(draw() % 40) + 1;
      y = int(draw() % 30) + 1;
    } while (game.HexLandscape[x][y] == 4 || game.HexUnit[x][y][1] != 0);
    const int32_t u = addTestUnit(1, 0, x, y);
    setTestTroops(u, 1, types.infantry, 50);
    game.UnitMP[u] = int32_t(draw() % 60) + 1;
    // i runs 0 to 24, so units 0, 5, 10, 15 and 20 are THQs, five of the 25.
    if (i % 5 == 0) game.UnitIsTHQ[u] = 1;
    units.push_back({x, y});
  }

  for (int step = 0; step < 400; ++step) {
    const Placed p = units[draw() % units.size()];
    game.OrderHexX = p.x;
    game.OrderHexY = p.y;
    game.OrderHexSlot = 1;
    // Each step picks one of the six writers or resets with equal weight, so resets fall between
    // every kind of fill.
    switch (draw() % 6) {
      case 0: calcMoveRange(true); break;
      case 1: calcSupplyRange(true); break;
      case 2: calcSupplyRange(false); break;
      case 3: joinHexesAtTurnStart(); break;
      case 4:
        clearRange(true);
        ASSERT_TRUE(clearedEverywhere()) << "after step " << step;
        break;
      case 5:
        resetRangeRoutes();
        ASSERT_TRUE(routesResetEverywhere()) << "after step " << step;
        break;
    }
  }
}

// Route entries past a hex's route (all of them for a hex out of reach).
int routeEntriesLeftOver() {
  int leftOver = 0;
  for (int x = 1; x <= game.MapWidth; ++x)
    for (int y = 1; y <= game.MapHeight; ++y) {
      const int32_t step = game.HexRangeStep[x][y];
      // Entries from the hex's own step onward lie past its route and must be empty: for step 4 it
      // checks entries 4 to kMaxRoutePath. A hex out of reach has step kRangeUnreachable, so the
      // start falls to 1 and every entry counts.
      for (int k = std::max(step < kRangeUnreachable ? step : 0, 1); k <= kMaxRoutePath; ++k)
        if (game.HexRangePath[x][y][k] != HexXY{0, 0}) ++leftOver;
    }
  return leftOver;
}

void armOrderAt(int32_t x, int32_t y) {
  game.OrderHexX = game.SelX = x;
  game.OrderHexY = game.SelY = y;
  game.OrderHexSlot = 1;
}

// A game state put back whole (a load or a random game that is not taken)
// brings the record of what its tables hold: the routes it comes back with
// are cleared by the next fill, whatever ran in between.
TEST(RangeReset, AStatePutBackWholeBringsTheRecordOfItsRoutes) {
  ScriptedFrontend frontend;
  resetTurnTestGame(12, 8);
  ownWholeMap(1);
  const int32_t first = addTestUnit(1, 0, 4, 5);
  game.UnitMP[first] = 3;
  armOrderAt(4, 5);
  calcMoveRange(true);
  // Three points from (4, 5) along plains reach (7, 5) as the fourth route entry, so its step is
  // 4.
  ASSERT_EQ(game.HexRangeStep[7][5], 4);
  // The copy holds the tables together with the record of which hexes they were written in.
  const auto kept = std::make_unique<GameState>(game);

  // Another fill resets the routes and notes nothing of them.
  calcSupplyRange(true);
  // After the restore, (7, 5) again holds the first fill's route, though the supply fill had reset
  // the routes in between.
  game = *kept;
  ASSERT_NE(game.HexRangePath[7][5][3], (HexXY{0, 0}));

  const int32_t second = addTestUnit(1, 0, 6, 5);
  game.UnitMP[second] = 1;
  armOrderAt(6, 5);
  calcMoveRange(true);
  // One point from (6, 5) reaches (7, 5) in step 2, so the first fill's entries 2 and 3 there must
  // have been cleared.
  ASSERT_EQ(game.HexRangeStep[7][5], 2);
  EXPECT_EQ(routeEntriesLeftOver(), 0);
}

}  // namespace
