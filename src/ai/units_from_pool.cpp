#include <cstdint>

#include "ai/ai_economy.h"
#include "ai/ai_scan.h"
#include "ai/ai_transfer.h"
#include "ai/pool_helpers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "state/type_attributes.h"

namespace {

// More infantry than this waits for a formation of its own.
constexpr int32_t kInfantryForFormation = 20;

struct Stock {
  int32_t type = 0, qty = 0;
};

}  // namespace

void makeUnitsFromPool() {
  const int32_t cr = game.CurrentRegime;
  if (!isRegime(cr)) return;
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (!isUnit(u) || game.UnitRegime[u] != cr || game.HexUnit[x][y][3] != 0) continue;
        const int32_t k = shqSlotOf(u);
        if (k == 0) continue;

        // The last qualifying pool slot of each kind; two types are never mixed.
        Stock infantry, artillery;
        for (int32_t t = 1; t <= aiPoolSlots(); ++t) {
          const int32_t type = game.SHQPoolType[cr][k][t];
          const int32_t q = game.SHQPoolQty[cr][k][t];
          if (type <= 0 || typeTheaterOf(type) != kLand) continue;
          if (typeClassOf(type) == 1 && q > kInfantryForFormation) infantry = {type, q};
          if (typeClassOf(type) == 3 && q > 0 && typeAttr(type, Attr::ArtilleryRange) < 2) artillery = {type, q};
        }
        if (infantry.type <= 0 && artillery.type <= 0) continue;

        const int32_t newSlot = game.HexUnit[x][y][2] == 0 ? 2 : 3;
        game.SelX = x;
        game.SelY = y;
        game.SelSlot = s;
        // Without a new formation there is nobody to fill, nor will there be
        // for the headquarters further on.
        if (!aiRoomForUnit() || makeFormation(kLand) == 0) return;
        game.OrderHexX = x;
        game.OrderHexY = y;
        game.OrderHexSlot = s;
        game.SelSlot = newSlot;
        clearAiTransferRequest();
        aiRequestType(1) = infantry.type;
        aiRequestQty(1) = infantry.qty;
        aiRequestType(3) = artillery.type;
        aiRequestQty(3) = artillery.qty;
        runAiTransfer();
        showAiTransfer();
      }
}
