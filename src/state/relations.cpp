/*
 * Replaces every zero price between regimes 1..RegimeCount, a regime with itself included, by
 * kRelationLocked; the count is clamped to the table.
 */
#include "state/relations.h"

#include <algorithm>

#include "state/game_state.h"

void lockFreeRelations(GameState& g) {
  const int32_t regimes = std::clamp(g.RegimeCount, 0, kMaxRegimes);
  for (int32_t r = 1; r <= regimes; ++r)
    for (int32_t r2 = 1; r2 <= regimes; ++r2)
      if (g.RegimeRelationCost[r][r2] == 0) g.RegimeRelationCost[r][r2] = kRelationLocked;
}
