/*
 * Moves a unit from the order hex (x, y) to the reachable hex whose work value most exceeds its
 * move cost, then moves twice the unit's mean strength of work value from that hex back to (x, y).
 * The order hex is set before the range fill, which reads it, and the fill is cleared before
 * returning.
 */
#include <cstdint>

#include "ai/ai_transfer.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "ai/move_range_box.h"
#include "ai/unit_strength.h"
#include "platform/frontend.h"
#include "state/game_state.h"
#include "state/move_unit.h"
#include "turn/range_overlay.h"

void moveUnitToBestHex(int32_t unit, int32_t x, int32_t y, int32_t slot) {
  Frontend& ui = frontend();
  game.OrderHexX = x;
  game.OrderHexY = y;
  game.OrderHexSlot = slot;
  ui.centerMap(x, y);
  calcMoveRange(rangeNoRedraw());

  // Only the fill's box can hold a reachable hex; walked in the order of the
  // map, it offers the same hexes in the same order.
  const RouteBox box = moveRangeBox();
  BestCandidate best;
  for (int32_t x2 = box.minX; x2 <= box.maxX; ++x2) {
    for (int32_t y2 = box.minY; y2 <= box.maxY; ++y2) {
      // Hexes worth nothing, or beyond the fill, cannot win.
      if (game.HexWorkValue[x2][y2] <= 0 || game.HexRangeCost[x2][y2] >= kRangeUnreachable) continue;
      if (x2 == x && y2 == y) continue;
      best.offer(x2, y2, int64_t(game.HexWorkValue[x2][y2]) - game.HexRangeCost[x2][y2]);
    }
  }

  // A move needs a positive score: a hex worth 10 at cost 12 scores -2 and is never taken.
  if (best.found && best.score > 0) {
    game.SelX = best.x;
    game.SelY = best.y;
    game.OrderMove = unit;
    playTransferSound();
    doMoveUnit(game.ShowAIMoves);
    const int64_t s = calcUnitStrength(game.SelX, game.SelY, unit, StrengthMode::Mean);
    // With strength 5, the destination loses 10 and (x, y) gains 10, so later picks see less left
    // to win there.
    setWorkValue(best.x, best.y, game.HexWorkValue[best.x][best.y] - 2 * s);
    setWorkValue(x, y, game.HexWorkValue[x][y] + 2 * s);
    if (game.ShowAIMoves) {
      ui.redrawHex(best.x, best.y);
      ui.refreshMap();
    }
  }
  clearRange(rangeNoRedraw());
}
