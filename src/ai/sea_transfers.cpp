/*
 * For the current regime, pairs each own naval unit that carries no cargo with every other own
 * naval unit in the same hex whose types do not clash, and runs one AI transfer per pair.
 */
#include <cstdint>

#include "ai/ai_economy.h"
#include "ai/ai_scan.h"
#include "ai/ai_transfer.h"
#include "ai/decision_tests.h"
#include "ai/pool_helpers.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"

void doSeaTransfers() {
  const int32_t cr = game.CurrentRegime;
  if (!isRegime(cr)) return;
  const int32_t w = aiMapWidth(), h = aiMapHeight();
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        // u, the ship with no cargo, is read once per slot and is not checked again after a
        // transfer.
        if (!isUnit(u) || game.UnitRegime[u] != cr || game.UnitTheater[u] != kNaval || game.UnitCargo[u] > 0)
          continue;
        for (int s2 = 1; s2 <= kStackSlots; ++s2) {
          const int32_t u2 = game.HexUnit[x][y][s2];
          if (!isUnit(u2) || u2 == u || game.UnitTheater[u2] != kNaval || game.UnitRegime[u2] != cr) continue;
          if (typesClash(u, u2)) continue;
          // The partner's slot goes into the selection and u's slot into the order hex, both on
          // this hex, before the transfer calls run.
          game.SelX = x;
          game.SelY = y;
          game.SelSlot = s2;
          game.OrderHexX = x;
          game.OrderHexY = y;
          game.OrderHexSlot = s;
          requestAllTroopsOf(u);
          runAiTransfer();
          if (game.ShowAIMoves) frontend().centerMap(game.SelX, game.SelY);
          showAiTransfer();
        }
      }
}
