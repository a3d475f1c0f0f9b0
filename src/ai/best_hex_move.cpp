#include <cstdint>

#include "ai/ai_scan.h"
#include "ai/ai_transfer.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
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

  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  BestCandidate best;
  for (int32_t x2 = 1; x2 <= W; ++x2) {
    for (int32_t y2 = 1; y2 <= H; ++y2) {
      if (game.HexWorkValue[x2][y2] <= 0 || game.HexRangeCost[x2][y2] >= kRangeUnreachable) continue;
      if (x2 == x && y2 == y) continue;
      best.offer(x2, y2, int64_t(game.HexWorkValue[x2][y2]) - game.HexRangeCost[x2][y2]);
    }
  }

  if (best.found && best.score > 0) {
    game.SelX = best.x;
    game.SelY = best.y;
    game.OrderMove = unit;
    playTransferSound();
    doMoveUnit(game.ShowAIMoves);
    const int64_t s = calcUnitStrength(game.SelX, game.SelY, unit, StrengthMode::Mean);
    setWorkValue(best.x, best.y, game.HexWorkValue[best.x][best.y] - 2 * s);
    setWorkValue(x, y, game.HexWorkValue[x][y] + 2 * s);
    if (game.ShowAIMoves) {
      ui.redrawHex(best.x, best.y);
      ui.refreshMap();
    }
  }
  clearRange(rangeNoRedraw());
}
