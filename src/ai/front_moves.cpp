#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/decision_tests.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "ai/move_range_box.h"
#include "ai/unit_strength.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/move_unit.h"
#include "turn/range_overlay.h"

namespace {

// Whether the formation is of the kind the pass moves.
bool movesInMode(int32_t u, int32_t mode, int32_t x, int32_t y) {
  bool moves = false;
  if (mode == 1) moves = game.UnitIsTHQ[u] == 0 && game.UnitSHQSlot[u] == 0;
  if (mode == 2) moves = game.UnitIsTHQ[u] > 0 && game.UnitSHQSlot[u] <= 0;
  if (mode == 3) moves = game.UnitSHQSlot[u] > 0;
  if (mode == 4) moves = game.UnitTheater[u] == kAir;
  if (longRangeArtillery(u)) {
    if (mode == 1) moves = false;
    if (mode == 2) moves = true;
  }
  if (game.UnitTheater[u] == kAir) {
    if (mode != 4) moves = false;
    else moves = (game.HexLandscape[x][y] == kUrban && isInland(x, y) == 1) ||
                 (u <= kMaxAiUnits && game.UnitAiIdleAir[u] == 1);
  }
  return moves;
}

// Whether the unit can be of the kind the pass moves wherever it stands. A
// wing's kind depends on its hex, so every wing can be in the air mode; for
// other units movesInMode reads no hex.
bool mayMoveInMode(int32_t u, int32_t mode) {
  if (game.UnitTheater[u] == kAir) return mode == 4;
  return movesInMode(u, mode, 0, 0);
}

// Whether any unit of the table, placed or not, could be one the pass moves:
// of the regime whose turn it is, an SHQ or of the front, of the mode's kind.
// Most fronts have none for most modes, and then the pass has nothing to walk.
bool mayHaveUnitToMove(int32_t front, int32_t mode) {
  const int32_t cr = game.CurrentRegime;
  for (int32_t u = 1; u <= kMaxUnits; ++u) {
    if (game.UnitRegime[u] != cr || (game.UnitSHQSlot[u] <= 0 && game.UnitFront[u] != front)) continue;
    if (mayMoveInMode(u, mode)) return true;
  }
  return false;
}

// The hexes a pass over the map must visit, in the order of the map (x, then
// y): those holding a unit of the regime whose turn it is that is of the front
// or an SHQ, the only units the pass can move. Moves change neither a unit's
// regime, front nor SHQ slot, so no other unit becomes one during the pass;
// they do carry units to new hexes, which the pass announces.
class UnitHexWalk {
public:
  UnitHexWalk(int32_t front, int32_t w, int32_t h) {
    const int32_t cr = game.CurrentRegime;
    for (int32_t x = 1; x <= w; ++x) {
      const auto& column = game.HexUnit[x];
      for (int32_t y = 1; y <= h; ++y) {
        const auto& stack = column[y];
        if ((stack[1] | stack[2] | stack[3]) == 0) continue;
        for (int32_t s = 1; s <= kStackSlots; ++s) {
          const int32_t u = stack[s];
          if (isUnit(u) && game.UnitRegime[u] == cr && (game.UnitSHQSlot[u] > 0 || game.UnitFront[u] == front)) {
            hexes_.push_back(key(x, y));
            break;
          }
        }
      }
    }
  }

  // The next hex after the last one given, false when none is left.
  bool next(int32_t& x, int32_t& y) {
    while (!arrivals_.empty() && arrivals_.top() <= last_) arrivals_.pop();
    while (at_ < hexes_.size() && hexes_[at_] <= last_) ++at_;
    const bool fromList = at_ < hexes_.size();
    const bool fromArrivals = !arrivals_.empty();
    if (!fromList && !fromArrivals) return false;
    last_ = (fromList && (!fromArrivals || hexes_[at_] < arrivals_.top())) ? hexes_[at_] : arrivals_.top();
    x = last_ / kStride;
    y = last_ % kStride;
    return true;
  }

  // A unit came to the hex: the walk visits it unless it has passed it.
  void arrived(int32_t x, int32_t y) {
    if (key(x, y) > last_) arrivals_.push(key(x, y));
  }

private:
  static constexpr int32_t kStride = 128;  // more than any y
  static int32_t key(int32_t x, int32_t y) { return x * kStride + y; }

  std::vector<int32_t> hexes_;  // in the order of the map
  size_t at_ = 0;
  std::priority_queue<int32_t, std::vector<int32_t>, std::greater<>> arrivals_;
  int32_t last_ = -1;
};

}  // namespace

void moveFrontUnits(int32_t f, int32_t mode, const std::function<void()>& prepare) {
  if (!isFrontNumber(f) || !mayHaveUnitToMove(f, mode)) return;
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  const bool facesByLand = ai.AreaAdjLand(ai.FrontOwnArea[f], ai.FrontEnemyArea[f]) != 0;
  std::vector<bool> moved(size_t(kMaxUnits) + 1, false);
  Frontend& ui = frontend();

  // The rule walks every hex of the map; only hexes holding a unit that may
  // move can do anything, so the walk visits those alone, in the same order.
  UnitHexWalk walk(f, W, H);
  bool prepared = false;
  int32_t x = 0;
  int32_t y = 0;
  while (walk.next(x, y)) {
    if (isSeaHex(x, y)) continue;
    for (int32_t s = 1; s <= kStackSlots; ++s) {
      const int32_t u = game.HexUnit[x][y][s];
      if (!isUnit(u) || !movesInMode(u, mode, x, y)) continue;
      const bool shq = game.UnitSHQSlot[u] > 0;
      if (!shq && (game.UnitFront[u] != f || moved[size_t(u)])) continue;
      if (game.UnitRegime[u] != game.CurrentRegime) continue;

      if (!prepared && prepare) prepare();
      prepared = true;
      game.OrderHexX = x;
      game.OrderHexY = y;
      game.OrderHexSlot = s;
      ui.centerMap(x, y);
      calcMoveRange(rangeNoRedraw());

      // Only the fill's box can hold a reachable hex; walked in the order of
      // the map, it offers the same hexes in the same order.
      const RouteBox box = moveRangeBox();
      BestCandidate best;
      for (int32_t hx = box.minX; hx <= box.maxX; ++hx) {
        for (int32_t hy = box.minY; hy <= box.maxY; ++hy) {
          if (game.HexWorkValue[hx][hy] <= 0 || game.HexRangeCost[hx][hy] >= kRangeUnreachable) continue;
          if (hx == x && hy == y) continue;
          int64_t score = int64_t(game.HexWorkValue[hx][hy]) - 3 * int64_t(game.HexRangeCost[hx][hy]);
          // A front that holds a town keeps its formations from crowding
          // into it.
          if (!facesByLand && game.HexLandscape[hx][hy] == kUrban && game.HexUnit[hx][hy][2] > 0 &&
              game.HexOwner[hx][hy] == game.CurrentRegime)
            score = 0;
          best.offer(hx, hy, score);
        }
      }
      if (best.found && best.score > 0) {
        const int64_t gain = 2 * int64_t(calcUnitStrength(x, y, u, StrengthMode::Mean)) +
                             game.HexWorkValue[best.x][best.y] - game.HexWorkValue[x][y];
        if (gain > 4) {
          game.SelX = best.x;
          game.SelY = best.y;
          game.OrderMove = u;
          playTransferSound();
          doMoveUnit(game.ShowAIMoves);
          // A unit moved ahead of the walk is met again there.
          walk.arrived(game.SelX, game.SelY);
          const int64_t k = 2 * int64_t(calcUnitStrength(game.SelX, game.SelY, u, StrengthMode::Mean));
          setWorkValue(game.SelX, game.SelY, game.HexWorkValue[game.SelX][game.SelY] - k);
          setWorkValue(x, y, game.HexWorkValue[x][y] + k);
          moved[size_t(u)] = true;
          if (game.ShowAIMoves) {
            ui.redrawHex(game.SelX, game.SelY);
            ui.refreshMap();
          }
        }
      }
      clearRange(rangeNoRedraw());
    }
  }
}
