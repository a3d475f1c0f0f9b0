#include <cstdint>

#include "ai/ai_economy.h"
#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/pool_helpers.h"
#include "combat/carry_capacity.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "state/unit_slots.h"
#include "turn/supply_range.h"

namespace {

constexpr int32_t kFighters = 1;
constexpr int32_t kBombers = 3;

// The last pool slot holding troops of the air class; an emptied slot keeps
// its type, and sending it would buy a wing for nothing.
int32_t poolSlotOfClass(int32_t regime, int32_t k, int32_t airClass) {
  int32_t found = 0;
  for (int32_t p = 1; p <= aiPoolSlots(); ++p) {
    const int32_t type = game.SHQPoolType[regime][k][p];
    if (type > 0 && typeClassOf(type) == airClass && typeTheaterOf(type) == kAir && game.SHQPoolQty[regime][k][p] > 0)
      found = p;
  }
  return found;
}

// The own area of the front with the most valuable enemy area within five
// land borders; nearer fronts win ties.
int32_t targetArea(int32_t fromArea) {
  int32_t area = 0;
  int64_t best = -9999;
  for (int32_t d = 1; d <= 5; ++d)
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      const int32_t own = ai.FrontOwnArea[f], enemy = ai.FrontEnemyArea[f];
      if (own < 1 || enemy < 1 || ai.AreaDistLand(fromArea, own) > d) continue;
      if (ai.AreaTargetValue[enemy] > best) {
        area = own;
        best = ai.AreaTargetValue[enemy];
      }
    }
  return area;
}

struct Receiver {
  int32_t x = 0, y = 0, slot = 0;
};

// An own air wing of the area's front below the weight limit whose troop
// slot can take the type, else the first town of the area with room for a
// new one.
Receiver receivingWing(int32_t area, int slot, int32_t type) {
  Receiver r;
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  const int32_t cr = game.CurrentRegime;
  for (int32_t x = 1; x <= w && r.slot == 0; ++x)
    for (int32_t y = 1; y <= h && r.slot == 0; ++y) {
      if (r.x == 0 && r.y == 0 && game.HexArea[x][y] == area && game.HexLandscape[x][y] == kUrban &&
          game.HexUnit[x][y][3] == 0 && !holdsOtherRegime(x, y, cr)) {
        r.x = x;
        r.y = y;
      }
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || game.UnitRegime[u] != cr || game.UnitTheater[u] != kAir) continue;
        if (ai.FrontOwnArea[game.UnitFront[u]] != area) continue;
        if (calcWeight(u) >= engineVar(Ev::MaxUnitWeight) || !slotTakes(u, slot, type)) continue;
        r = {x, y, s};
      }
    }
  return r;
}

void makeWings(int32_t airClass) {
  const int32_t cr = game.CurrentRegime;
  if (!isRegime(cr)) return;
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t shq = game.HexUnit[x][y][s];
        if (!isUnit(shq) || game.UnitRegime[shq] != cr) continue;
        const int32_t k = shqSlotOf(shq);
        if (k == 0) continue;
        const int32_t p = poolSlotOfClass(cr, k, airClass);
        if (p == 0) continue;
        const int32_t area = targetArea(game.HexArea[x][y]);
        if (area == 0) continue;
        const int32_t type = game.SHQPoolType[cr][k][p], qty = game.SHQPoolQty[cr][k][p];
        const int slot = airClass == kBombers ? 3 : 1;
        Receiver r = receivingWing(area, slot, type);
        if (r.x <= 0 || r.y <= 0) continue;

        game.SelX = r.x;
        game.SelY = r.y;
        if (r.slot == 0) {
          if (!aiRoomForUnit() || makeFormation(kAir) == 0) return;
          r.slot = game.SelSlot;
        }
        game.SelSlot = r.slot;
        updateUnitStats(game.HexUnit[r.x][r.y][r.slot]);
        game.OrderHexX = x;
        game.OrderHexY = y;
        game.OrderHexSlot = s;
        clearAiTransferRequest();
        aiRequestType(slot) = type;
        aiRequestQty(slot) = qty;
        calcSupplyRange(true);
        runAiTransfer();
        if (game.ShowAIMoves) {
          playTransferSound();
          frontend().centerMap(game.SelX, game.SelY);
          frontend().redrawHex(game.SelX, game.SelY);
        }
      }
}

}  // namespace

void makeBomberWings() { makeWings(kBombers); }

void makeFighterWings() { makeWings(kFighters); }
