#include "ai/decision_tests.h"

#include <algorithm>
#include <cstdint>

#include "ai/ai_state.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/type_attributes.h"

int32_t isEnemyAreaWeak(int32_t front) {
  const int32_t own = ai.FrontOwnArea[front];
  const int32_t enemy = ai.FrontEnemyArea[front];
  int count = 0;
  if (int64_t(ai.AreaTargetValue[enemy]) * 5 < ai.AreaOwnStrength[own]) ++count;
  if (game.HexOwner[ai.AreaX[enemy]][ai.AreaY[enemy]] == 0) ++count;
  return count > 0 ? 1 : 0;
}

int32_t checkHQRoom(int32_t area) {
  const int32_t shq = ai.AreaSHQ[area];
  if (shq == 0 || !isUnit(shq)) return 0;
  const int32_t r = game.CurrentRegime;
  const int32_t k = game.UnitSHQSlot[shq];
  if (!isRegime(r) || k < 1 || k > kMaxSHQSlots) return 0;
  const int32_t slots = std::clamp(engineVar(Ev::PoolSlots), 0, kMaxPoolSlots);
  int64_t ships = 0;
  for (int32_t p = 1; p <= slots; ++p) {
    const int32_t type = game.SHQPoolType[r][k][p];
    if (!isType(type) || game.TypeTheater[type] != kNaval || game.TypeClass[type] != 2) continue;
    if (game.SHQPoolQty[r][k][p] > 0) ships += game.SHQPoolQty[r][k][p];
  }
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
    if (ta > 0 && tb > 0 && ta != tb) return true;
  }
  return false;
}
