// A new strategic headquarters where the regime's towns are served badly: at
// most one a turn, in the town of the first such area.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ai/ai_scan.h"
#include "ai/ai_state.h"
#include "ai/ai_transfer.h"
#include "ai/organisation_steps.h"
#include "state/make_units.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/hex_geometry.h"
#include "state/unit_slots.h"
#include "turn/range_overlay.h"

namespace {

// The new headquarters' name is "SHQ " plus the hex name, cut to 16 characters, so a hex name
// longer than 12 characters loses its tail.
inline constexpr int kNameLength = 16;
// An own SHQ counts as nearby only when both its column and its row differ from the town's by less
// than 10, so by at most 9 each way.
inline constexpr int32_t kSHQBox = 10;  // map columns and rows

// The farthest supply cost, from SHQ slot k, of an occupied own land hex of
// area a; 0 when the area has none.
int32_t farthestCost(int32_t a, int32_t k) {
  const int32_t r = game.CurrentRegime;
  int32_t far = 0;
  bool found = false;
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y) {
      // The hex must be in area a, owned by the current regime, and have a unit in its first stack
      // slot.
      if (game.HexArea[x][y] != a || game.HexOwner[x][y] != r || game.HexUnit[x][y][1] <= 0) continue;
      if (!isOpenLand(x, y)) continue;
      const int32_t c = game.HexSHQSupplyCost[x][y][k];
      // Hexes the SHQ cannot reach are left out, so the sentinel never becomes the maximum. An
      // area that is reached nowhere returns 0.
      if (c == kRangeUnreachable) continue;
      far = found ? std::max(far, c) : c;
      found = true;
    }
  return found ? far : 0;
}

// Scans every hex of area a and every stack slot for a unit of the current regime that holds an
// SHQ slot.
bool ownSHQInArea(int32_t a) {
  const int32_t r = game.CurrentRegime;
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y) {
      if (game.HexArea[x][y] != a) continue;
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (isUnit(u) && game.UnitRegime[u] == r && game.UnitSHQSlot[u] >= 1) return true;
      }
    }
  return false;
}

// Hexes with owner 0 do not count as foreign. Neighbours with a coordinate below 1 are off the map
// and are skipped.
bool foreignNeighbour(int32_t tx, int32_t ty) {
  const int32_t r = game.CurrentRegime;
  for (int32_t dir = 1; dir <= 6; ++dir) {
    const HexXY n = getHexNeighbour(tx, ty, dir);
    if (n.x < 1 || n.y < 1) continue;
    const int32_t owner = game.HexOwner[n.x][n.y];
    if (owner > 0 && owner != r) return true;
  }
  return false;
}

// Only hexes the regime owns on the town's landmass are searched. Any unit there that holds an SHQ
// slot counts as nearby.
bool ownSHQNearby(int32_t tx, int32_t ty) {
  const int32_t r = game.CurrentRegime;
  const int32_t landmass = ai.HexLandmass[tx][ty];
  for (int32_t x = 1; x <= aiMapWidth(); ++x)
    for (int32_t y = 1; y <= aiMapHeight(); ++y) {
      if (game.HexOwner[x][y] != r || ai.HexLandmass[x][y] != landmass) continue;
      if (std::abs(x - tx) >= kSHQBox || std::abs(y - ty) >= kSHQBox) continue;
      for (int s = 1; s <= kStackSlots; ++s) {
        const int32_t u = game.HexUnit[x][y][s];
        if (isUnit(u) && game.UnitSHQSlot[u] > 0) return true;
      }
    }
  return false;
}

}  // namespace

// Each area's town is checked in area order. An SHQ is placed at the first town that needs one and
// passes the stack, border and room checks.
void placeSHQ() {
  const int32_t r = game.CurrentRegime;
  if (!isRegime(r)) return;
  // For example, a ShqRange of 50 gives a limit of 40, so an area whose farthest occupied hex
  // costs 41 needs an SHQ.
  const double farLimit = 0.8 * engineVar(Ev::ShqRange);
  for (int32_t a = 1; a <= ai.AreaCount; ++a) {
    const int32_t tx = ai.AreaX[a];
    const int32_t ty = ai.AreaY[a];
    if (!onMap(tx, ty) || game.HexPopulation[tx][ty] <= 0 || ai.AreaSide[a] != 1) continue;

    int32_t nearest = 0;
    int32_t nearestCost = kRangeUnreachable;
    // Picks the regime's SHQ slot that reaches the town most cheaply; on equal costs the lower
    // slot wins. If no slot has a cost below kRangeUnreachable, nearest stays 0 and the area
    // counts as needing an SHQ.
    for (int32_t k = 1; k <= kMaxSHQSlots; ++k) {
      if (game.RegimeSHQ[r][k] <= 0) continue;
      const int32_t c = game.HexSHQSupplyCost[tx][ty][k];
      if (c < nearestCost) {
        nearest = k;
        nearestCost = c;
      }
    }
    const int32_t distance = nearest > 0 ? farthestCost(a, nearest) : kRangeUnreachable;
    bool need = distance > farLimit;
    // An area that already holds an own SHQ never needs another. An area with no AreaSHQ entry
    // still goes on to placement even when it is served within the limit.
    if (need && ownSHQInArea(a)) need = false;
    if (!need && ai.AreaSHQ[a] != 0) continue;

    // The selection points at the town before the later checks. An area skipped after this line
    // leaves the selection there.
    game.SelX = tx;
    game.SelY = ty;
    int32_t slot = 0;
    // The first empty stack slot is used. With a full stack the area is passed over.
    for (int s = 1; s <= kStackSlots && slot == 0; ++s)
      if (game.HexUnit[tx][ty][s] == 0) slot = s;
    if (slot == 0) continue;
    game.SelSlot = slot;
    if (foreignNeighbour(tx, ty) || ownSHQNearby(tx, ty)) continue;

    // Checked first so that a full table costs a log line, not a message box.
    if (!aiRoomForUnit() || !aiRoomForSHQ()) return;
    // If either record cannot be had, the whole step ends for this turn; no later area is tried.
    const int32_t u = getFreeUnit();
    const int32_t k = getFreeSHQSlot();
    if (u == 0 || k == 0) return;
    placeNewSHQ(u, k, tx, ty, slot, ("SHQ " + game.HexName[tx][ty]).substr(0, kNameLength));
    if (game.ShowAIMoves) {
      frontend().centerMap(tx, ty);
      frontend().redrawHex(tx, ty);
    }
    // Returning after one placement keeps it to at most one new SHQ per call.
    return;
  }
}
