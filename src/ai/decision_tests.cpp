/*
 * Read-only checks on the game and computer-player state that the computer player branches on.
 */
#include "ai/decision_tests.h"

#include <algorithm>
#include <cstdint>

#include "ai/ai_state.h"
#include "ai/pool_helpers.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

int32_t isEnemyAreaWeak(int32_t front) {
  const int32_t own = ai.FrontOwnArea[front];
  const int32_t enemy = ai.FrontEnemyArea[front];
  int count = 0;
  // The product is taken in 64 bits so that times 5 cannot overflow. Example: a target value of
  // 100 gives 500, which counts against an own strength of 600.
  if (int64_t(ai.AreaTargetValue[enemy]) * 5 < ai.AreaOwnStrength[own]) ++count;
  if (game.HexOwner[ai.AreaX[enemy]][ai.AreaY[enemy]] == 0) ++count;
  // Either condition alone is enough.
  return count > 0 ? 1 : 0;
}

int32_t checkHQRoom(int32_t area) {
  const int32_t r = game.CurrentRegime;
  const int32_t k = shqSlotOf(ai.AreaSHQ[area]);
  // An SHQ slot of 0 means no SHQ holds the area, which gives the same 0 as an invalid regime.
  if (!isRegime(r) || k == 0) return 0;
  int64_t ships = 0;
  for (int32_t p = 1; p <= aiPoolSlots(); ++p) {
    if (!isCargoShipType(game.SHQPoolType[r][k][p])) continue;
    if (game.SHQPoolQty[r][k][p] > 0) ships += game.SHQPoolQty[r][k][p];
  }
  // A sum beyond the 32-bit range is held at INT32_MAX.
  return static_cast<int32_t>(std::min<int64_t>(ships, INT32_MAX));
}

int16_t negateBool(int16_t b) { return b == kFlagFalse ? kFlagTrue : kFlagFalse; }

bool longRangeArtillery(int32_t unit) {
  return game.UnitArtType[unit] > 0 && typeAttr(game.UnitArtType[unit], Attr::ArtilleryRange) > 1;
}

bool typesClash(int32_t a, int32_t b) {
  for (int k = 1; k <= kTroopSlots; ++k) {
    const int32_t ta = slotType(a, k);
    const int32_t tb = slotType(b, k);
    // Empty slots (type 0) never clash; only two filled slots with different types do.
    if (ta > 0 && tb > 0 && ta != tb) return true;
  }
  return false;
}
