#pragma once
// Where the movement fill can have left hexes within reach, so that the
// computer player's searches for the best hex to move to look only there.

#include <algorithm>
#include <cstdint>

#include "ai/ai_scan.h"
#include "state/game_state.h"
#include "turn/range_overlay.h"

// Read right after calcMoveRange: every map hex it left with a cost below
// kRangeUnreachable lies in the box the fill records (RangeBoxMinX..MaxX,
// MinY..MaxY): the whole map in edit mode, nothing with its origin off the
// map. The fill first puts the whole map out of reach, and the shore marks it
// may leave outside the box are out of reach too.
inline RouteBox moveRangeBox() {
  return {std::max(game.RangeBoxMinX, 1), std::max(game.RangeBoxMinY, 1),
          std::min(game.RangeBoxMaxX, aiMapWidth()), std::min(game.RangeBoxMaxY, aiMapHeight())};
}
