#include <cstdint>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/column_scan.h"
#include "ai/front_common.h"
#include "ai/front_operations.h"
#include "combat/battle.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/type_attributes.h"

namespace {

bool atWarWith(int32_t regime) {
  return regime != game.CurrentRegime && isRegime(regime) && !atPeaceWith(regime);
}

// The hex next to the gun: held by a regime at war, with a formation in it.
bool nearTarget(HexXY h) {
  const int32_t owner = game.HexOwner[h.x][h.y];
  return owner != game.CurrentRegime && owner != 0 && atWarWith(owner) && game.HexUnit[h.x][h.y][1] > 0 &&
         !holdsFriendlyUnit(h.x, h.y);
}

// Farther off, the regime of the formation in the hex decides.
bool farTarget(HexXY h) {
  const int32_t owner = game.HexOwner[h.x][h.y];
  if (owner == game.CurrentRegime || owner == 0) return false;
  const int32_t v = game.HexUnit[h.x][h.y][1];
  return isUnit(v) && atWarWith(game.UnitRegime[v]) && !holdsFriendlyUnit(h.x, h.y);
}

// The first target met, ring by ring along each direction in turn.
bool findTarget(int32_t x, int32_t y, int32_t range, HexXY& target) {
  for (int32_t d1 = 1; d1 <= 6; ++d1) {
    const HexXY a = getHexNeighbour(x, y, d1);
    if (!onMap(a.x, a.y)) continue;
    if (nearTarget(a)) {
      target = a;
      return true;
    }
    for (int32_t d2 = 1; d2 <= 6; ++d2) {
      const HexXY b = getHexNeighbour(a.x, a.y, d2);
      if (!onMap(b.x, b.y)) continue;
      if (farTarget(b)) {
        target = b;
        return true;
      }
      if (range < 3) continue;
      for (int32_t d3 = 1; d3 <= 6; ++d3) {
        const HexXY c = getHexNeighbour(b.x, b.y, d3);
        if (onMap(c.x, c.y) && farTarget(c)) {
          target = c;
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

void doAIArtilleryAttack(int32_t f, double /*odds*/, int32_t /*mode*/) {
  if (!isFrontNumber(f)) return;
  const int32_t own = ai.FrontOwnArea[f];
  const int32_t W = aiMapWidth();
  const int32_t H = aiMapHeight();
  Frontend& ui = frontend();
  for (int32_t x = 1; x <= W; ++x) {
    // A column without a hex of the front's own area holds no gun to fire;
    // nothing changes while the walk passes it by.
    if (!columnHolds(game.HexArea[x], H, own)) continue;
    for (int32_t y = 1; y <= H; ++y) {
      if (game.HexArea[x][y] != own) continue;
      for (int32_t s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || game.UnitRegime[u] != game.CurrentRegime || game.UnitArtType[u] < 1) continue;
        const int32_t range = typeAttr(game.UnitArtType[u], Attr::ArtilleryRange);
        if (range < 2 || game.UnitMP[u] < 2) continue;
        HexXY target;
        if (!findTarget(x, y, range, target)) continue;
        game.AttackerCount = 1;
        game.AttackerX[1] = x;
        game.AttackerY[1] = y;
        game.AttackerSlot[1] = s;
        game.OrderAttack = 1;
        game.OrderHexX = target.x;
        game.OrderHexY = target.y;
        ui.centerMap(target.x, target.y);
        doAttack(aiBattleReport());
        game.OrderAttack = 0;
        game.AttackerCount = 0;
        if (game.ShowAIMoves) {
          ui.redrawHex(target.x, target.y);
          ui.redrawHex(x, y);
          ui.refreshMap();
        }
      }
    }
  }
}
