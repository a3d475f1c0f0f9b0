/*
 * Ignores a number that names no unit, takes the battle cost off with saturation, then caps the
 * movement that is left.
 */
#include "combat/battle_movement.h"

#include <algorithm>

#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"

void payBattleMovement(int32_t unit) {
  if (!isUnit(unit)) return;
  int32_t& mp = game.UnitMP[unit];
  mp = saturateToInt32(saturatingAdd(mp, -int64_t{engineVar(Ev::MinBattleMoveCost)}));
  mp = std::min(mp, engineVar(Ev::MaxMoveLeftAfterBattle));
}
