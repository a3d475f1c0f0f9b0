#include "ai/decision_tests.h"

#include "ai/ai_state.h"
#include "state/game_state.h"

int32_t isEnemyAreaWeak(int32_t front) {
  const int32_t own = ai.FrontOwnArea[front];
  const int32_t enemy = ai.FrontEnemyArea[front];
  int count = 0;
  if (int64_t(ai.AreaTargetValue[enemy]) * 5 < ai.AreaOwnStrength[own]) ++count;
  if (game.HexOwner[ai.AreaX[enemy]][ai.AreaY[enemy]] == 0) ++count;
  return count > 0 ? 1 : 0;
}

int16_t negateBool(int16_t b) { return b == kFlagFalse ? kFlagTrue : kFlagFalse; }
