/*
 * Fills HexWorkValue with values falling off with distance from the populated hexes of one front's
 * area. In mode 1 the seeds are the enemy area's towns at 100; in mode 2 the own area's towns at
 * 200. Any other mode only clears the three work tables. HexRangeCost holds each hex's ring
 * number, with 1 for the seeds.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "turn/range_overlay.h"

namespace {

constexpr int32_t kSpreadPasses = 30;

bool warshipsIn(int32_t x, int32_t y) {
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t u = game.HexUnit[x][y][s];
    if (isUnit(u) && game.UnitTheater[u] == kNaval && game.UnitInfQty[u] > 0) return true;
  }
  return false;
}

}  // namespace

void buildThreatMap(int32_t f, int32_t mode) {
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  const int32_t area = mode == 1 ? ai.FrontEnemyArea[f] : ai.FrontOwnArea[f];
  const int16_t seedValue = mode == 1 ? 100 : 200;
  const bool seeding = mode == 1 || mode == 2;

  std::vector<HexXY> ring;
  HexXY lastSeed;
  noteRangeTablesWrittenEverywhere();
  for (int32_t x = 1; x <= W; ++x) {
    for (int32_t y = 1; y <= H; ++y) {
      game.HexRangeCost[x][y] = 0;
      game.HexWorkMark[x][y] = 0;
      game.HexWorkValue[x][y] = 0;
      // Clearing and seeding share one scan, so seeds are found in x-then-y order and lastSeed
      // ends as the last of them.
      if (!seeding || game.HexArea[x][y] != area || game.HexPopulation[x][y] <= 0) continue;
      game.HexRangeCost[x][y] = 1;
      game.HexWorkValue[x][y] = seedValue;
      lastSeed = {x, y};
      ring.push_back({x, y});
    }
  }

  // Each ring is met in map order, as a pass over the whole map would.
  std::vector<HexXY> next;
  for (int32_t n = 1; n <= kSpreadPasses && !ring.empty(); ++n) {
    next.clear();
    for (const HexXY h : ring) {
      for (int32_t d = 1; d <= 6; ++d) {
        const HexXY nb = getHexNeighbour(h.x, h.y, d);
        // Mountains stop the spread, but water does not. A hex keeps the first ring and value that
        // reach it.
        if (!onMap(nb.x, nb.y) || game.HexRangeCost[nb.x][nb.y] != 0 || isMountainHex(nb.x, nb.y)) continue;
        game.HexRangeCost[nb.x][nb.y] = int16_t(n + 1);
        // Each ring keeps 90 percent of its parent, floored: 100, 90, 81, 72, and so on.
        game.HexWorkValue[nb.x][nb.y] = int16_t(floorToInt(game.HexWorkValue[h.x][h.y] * 0.9));
        next.push_back(nb);
      }
    }
    std::sort(next.begin(), next.end(), scanOrder);
    ring.swap(next);
  }

  // In mode 1, the last seed hex loses its value when a naval unit with infantry quantity stands
  // there.
  if (mode == 1 && onMap(lastSeed.x, lastSeed.y) && warshipsIn(lastSeed.x, lastSeed.y))
    game.HexWorkValue[lastSeed.x][lastSeed.y] = 0;
}
