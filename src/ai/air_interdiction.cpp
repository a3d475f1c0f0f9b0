#include <cstdint>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/column_scan.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "ai/move_range_box.h"
#include "combat/air_operations.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "turn/range_overlay.h"

namespace {

constexpr int32_t kReadyToFly = 60;  // readiness a wing needs above it

// The first enemy formation in reach in map order; an enemy the fog hides is
// only noted. Only the fill's box can hold a hex in reach, walked in the
// order of the map.
bool findStrike(HexXY& target, bool& unseenEnemy) {
  const RouteBox box = moveRangeBox();
  for (int32_t x = box.minX; x <= box.maxX; ++x) {
    for (int32_t y = box.minY; y <= box.maxY; ++y) {
      if (game.HexRangeCost[x][y] >= kRangeUnreachable) continue;
      const int32_t v = game.HexUnit[x][y][1];
      if (!isUnit(v) || game.UnitSHQSlot[v] >= 1) continue;
      const int32_t r = game.UnitRegime[v];
      if (r == game.CurrentRegime || r == 0 || atPeaceWith(r) || holdsFriendlyUnit(x, y)) continue;
      if (game.HexVisible[x][y] >= 1) {
        target = {x, y};
        return true;
      }
      unseenEnemy = true;
    }
  }
  return false;
}

}  // namespace

void doAIInterdict(int32_t f, double /*odds*/, int32_t /*mode*/) {
  if (!isFrontNumber(f)) return;
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  Frontend& ui = frontend();
  for (int32_t x = 1; x <= W; ++x) {
    // A column without a hex of the regime sends no wing; nothing changes
    // while the walk passes it by.
    if (!columnHolds(game.HexOwner[x], H, game.CurrentRegime)) continue;
    for (int32_t y = 1; y <= H; ++y) {
      if (game.HexOwner[x][y] != game.CurrentRegime) continue;
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || game.UnitRegime[u] != game.CurrentRegime || game.UnitTheater[u] != kAir ||
            game.UnitReadiness[u] <= kReadyToFly)
          continue;
        game.OrderHexX = x;
        game.OrderHexY = y;
        game.OrderHexSlot = s;
        game.SelX = x;
        game.SelY = y;
        game.SelSlot = s;
        game.OrderInterdict = 1;
        calcMoveRange(rangeNoRedraw());
        HexXY target;
        bool unseenEnemy = false;
        const bool found = findStrike(target, unseenEnemy);
        clearRange(rangeNoRedraw());
        game.OrderInterdict = 0;
        if (found) {
          game.SelX = target.x;
          game.SelY = target.y;
          game.SelSlot = 1;
          game.OrderInterdict = 1;
          doInterdict(aiBattleReport());
          game.OrderInterdict = 0;
          if (game.ShowAIMoves) {
            ui.redrawHex(target.x, target.y);
            ui.redrawHex(x, y);
            ui.refreshMap();
          }
        } else if (game.UnitMP[u] > 2 && game.UnitReadiness[u] > kReadyToFly && !unseenEnemy && u <= kMaxAiUnits) {
          game.UnitAiIdleAir[u] = 1;
        }
      }
    }
  }
}
