#include "combat/landing.h"

#include "combat/battle.h"
#include "state/game_state.h"

bool landingAssault(int32_t lander, int32_t fromX, int32_t fromY, BattleReport& report) {
  // With OrderUnload up the attackers list names the unit itself in place of
  // its stack slot.
  game.AttackerX[1] = fromX;
  game.AttackerY[1] = fromY;
  game.AttackerSlot[1] = lander;
  game.AttackerCount = 1;
  game.OrderUnload = 1;
  game.OrderHexX = game.SelX;
  game.OrderHexY = game.SelY;
  doAttack(report);
  return game.UnitRegime[lander] > 0;
}
