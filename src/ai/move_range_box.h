#pragma once
// Where the movement fill can have left hexes within reach, so that the
// computer player's searches for the best hex to move to look only there.

#include <algorithm>
#include <cstdint>

#include "ai/ai_scan.h"
#include "state/game_state.h"
#include "turn/range_overlay.h"

// Read right after calcMoveRange: every map hex it left with a cost below
// kRangeUnreachable lies in this box. The fill first puts the whole map out of
// reach and then reaches only hexes of its box (RangeBoxMinX..MaxX,
// MinY..MaxY); the shore marks it may leave outside the box are out of reach
// too. In edit mode it makes every hex reachable, and with its origin off the
// map it reaches nothing (the box is then empty).
inline RouteBox moveRangeBox() {
  const int32_t w = aiMapWidth();
  const int32_t h = aiMapHeight();
  if (game.EditMode == 1) return {1, 1, w, h};
  if (game.OrderHexX < 1 || game.OrderHexX > w || game.OrderHexY < 1 || game.OrderHexY > h) return {};
  return {std::max(game.RangeBoxMinX, 1), std::max(game.RangeBoxMinY, 1), std::min(game.RangeBoxMaxX, w),
          std::min(game.RangeBoxMaxY, h)};
}
