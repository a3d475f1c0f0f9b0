// Cargo ships from each strategic headquarters' pool to a fleet in the own
// area of the strongest nearby front fought across the water.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/decision_tests.h"
#include "ai/organisation_steps.h"
#include "ai/pool_helpers.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/make_units.h"
#include "state/unit_slots.h"
#include "turn/supply_range.h"

namespace {

inline constexpr int kFrontSteps = 5;

struct Sender {
  int32_t unit = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t slot = 0;
};

int32_t cargoPoolSlot(int32_t k) {
  const int32_t r = game.CurrentRegime;
  int32_t c = 0;
  for (int32_t t = 1; t <= aiPoolSlots(); ++t) {
    if (isCargoShipType(game.SHQPoolType[r][k][t])) c = t;
  }
  return c;
}

// The own area of the strongest front across the water within five land
// steps of `home`; 0 when there is none.
int32_t overseasArea(int32_t home) {
  int32_t best = 0;
  int32_t share = 0;
  for (int d = 1; d <= kFrontSteps; ++d)
    for (int32_t f = 1; f <= ai.FrontCount; ++f) {
      const int32_t own = ai.FrontOwnArea[f];
      const int32_t enemy = ai.FrontEnemyArea[f];
      if (own <= 0 || enemy <= 0 || ai.AreaAdjLand(own, enemy) != 0) continue;
      if (ai.AreaDistLand(home, own) > d || ai.FrontStrengthShare[f] <= share) continue;
      if (checkHQRoom(own) <= 0) continue;
      best = own;
      share = ai.FrontStrengthShare[f];
    }
  return best;
}

}  // namespace

void makeCargoFleets() {
  const int32_t r = game.CurrentRegime;
  if (!isRegime(r)) return;
  const int32_t w = aiMapWidth();
  const int32_t h = aiMapHeight();

  // The fleets made here stand in towns and are never senders, so the list of
  // senders is the same before and after.
  std::vector<Sender> senders;
  for (int32_t x = 1; x <= w; ++x)
    for (int32_t y = 1; y <= h; ++y)
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (isUnit(u) && game.UnitRegime[u] == r && game.UnitSHQSlot[u] >= 1 && game.UnitSHQSlot[u] <= kMaxSHQSlots)
          senders.push_back({u, x, y, s});
      }

  for (const Sender& q : senders) {
    if (game.HexUnit[q.x][q.y][q.slot] != q.unit) continue;
    const int32_t k = game.UnitSHQSlot[q.unit];
    const int32_t c = cargoPoolSlot(k);
    // An empty pool slot would only buy an empty fleet that the turn's end
    // dissolves again.
    if (c == 0 || game.SHQPoolQty[r][k][c] <= 0) continue;
    const int32_t b = overseasArea(game.HexArea[q.x][q.y]);
    if (b == 0) continue;

    const int32_t cargoType = game.SHQPoolType[r][k][c];
    int32_t tx = 0, ty = 0, ts = 0;
    for (int32_t x = 1; x <= w; ++x)
      for (int32_t y = 1; y <= h; ++y) {
        if (game.HexArea[x][y] != b) continue;
        if (tx == 0 && ty == 0 && game.HexOwner[x][y] == r && game.HexPopulation[x][y] > 0 &&
            game.HexUnit[x][y][3] == 0 && !holdsOtherRegime(x, y, r)) {
          tx = x;
          ty = y;
          ts = 0;
        }
        if (ts == 0)
          for (int s = 1; s <= kStackSlots; ++s) {
            const int32_t u = game.HexUnit[x][y][s];
            // A fleet whose cargo slot holds ships of another type would
            // take none of these.
            if (isUnit(u) && game.UnitRegime[u] == r && game.UnitTheater[u] == kNaval && slotTakes(u, 2, cargoType)) {
              tx = x;
              ty = y;
              ts = s;
            }
          }
      }
    if (tx == 0 || ty == 0) continue;
    game.SelX = tx;
    game.SelY = ty;
    if (ts == 0) {
      if (!aiRoomForUnit()) return;
      if (makeFormation(kNaval) <= 0) return;
      ts = game.SelSlot;
    }
    game.SelSlot = ts;
    updateUnitStats(game.HexUnit[tx][ty][ts]);

    game.OrderHexX = q.x;
    game.OrderHexY = q.y;
    game.OrderHexSlot = q.slot;
    clearAiTransferRequest();
    game.AiTransferMobType = cargoType;
    game.AiTransferMobQty = game.SHQPoolQty[r][k][c];
    calcSupplyRange(true);
    runAiTransfer();
    if (game.ShowAIMoves) {
      playTransferSound();
      frontend().centerMap(game.SelX, game.SelY);
      frontend().redrawHex(game.SelX, game.SelY);
    }
  }
}
