#include "main_window/order_executor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "combat/battle.h"
#include "main_window/air_orders_rules.h"
#include "main_window/attack_joining.h"
#include "main_window/command_orders_rules.h"
#include "main_window/entrench_rules.h"
#include "main_window/fleet_orders.h"
#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "turn/fog_of_war.h"
#include "turn/range_overlay.h"

namespace {

void endMove() {
  Frontend& ui = frontend();
  game.OrderMove = 0;
  ui.orderControlsChanged();
  clearRange(false);
}

void attack(BattleReport& report) {
  Frontend& ui = frontend();
  // The battle may take attackers off the list; their hexes are redrawn
  // afterwards all the same.
  std::array<HexXY, kMaxAttackers + 1> hexes{};
  const int32_t n = std::clamp(game.AttackerCount, 0, kMaxAttackers);
  for (int32_t i = 1; i <= n; ++i) hexes[i] = {game.AttackerX[i], game.AttackerY[i]};
  doAttack(report);
  game.OrderAttack = 0;
  ui.orderControlsChanged();
  for (int32_t i = 1; i <= n; ++i) ui.redrawHex(hexes[i].x, hexes[i].y);
  calcFog();
  ui.redrawHexesAround(game.SelX, game.SelY);
  ui.processEvents();
  ui.redrawHex(game.OrderHexX, game.OrderHexY);
  showInfoPanel(game.SelX, game.SelY);
  // No one joined, so no battle was fought: the line the panel has just
  // written for the turn gives way to the reason.
  if (n == 0) ui.setStatusLine(kNoAttackersSelected);
}

void changeCommand() {
  Frontend& ui = frontend();
  switch (changeCommandOrder()) {
    case ChangeCommandEnd::Pending: return;
    case ChangeCommandEnd::Cancelled:
      Helper();
      return;
    case ChangeCommandEnd::NoUnit:
    case ChangeCommandEnd::Done:
      ui.orderControlsChanged();
      return;
  }
}

// Returns false when the order stays pending (the press stops there).
bool transfer() {
  switch (transferOrder()) {
    case TransferOrderEnd::Pending: return false;
    case TransferOrderEnd::DialogOpened: return true;
    case TransferOrderEnd::Ended:
      Helper();
      return true;
  }
  return true;
}

// Returns false when the press ends here: the order stays pending, or a lost
// flight has ended it.
bool airOrder(AirOrderEnd end) {
  if (end == AirOrderEnd::Pending) return false;
  frontend().orderControlsChanged();
  return end != AirOrderEnd::Lost;
}

}  // namespace

void Command8_Click(BattleReport& report) {
  if (computerRegimePlaying()) return;
  Frontend& ui = frontend();
  playClickSound();
  if (game.OrderMove > 0) endMove();
  if (game.OrderEntrench > 0) endEntrenchment();
  if (game.OrderAttack > 0) attack(report);
  if (game.OrderChangeCommand > 0) {
    const int32_t before = game.OrderChangeCommand;
    changeCommand();
    if (game.OrderChangeCommand == before && game.OrderChangeCommand > 0) return;
  }
  if (game.OrderAirSupply > 0 && !airOrder(airSupplyOrder(report))) return;
  if (game.OrderAirlift > 0 && !airOrder(airliftOrder(report))) return;
  if (game.OrderTransfer > 0 && !transfer()) return;
  if (game.OrderUnload > 0 && unloadOrder(report) == FleetOrderEnd::Pending) return;
  if (game.OrderStratBomb > 0 && !airOrder(strategicBombingOrder(report))) return;
  if (game.OrderInterdict > 0 && !airOrder(interdictionOrder(report))) return;
  if (game.OrderLoad > 0 && loadOrder() == FleetOrderEnd::Pending) return;
  if (game.PaintRegimeOn != 0) {
    game.PaintRegimeOn = 0;
    ui.orderControlsChanged();
  }
  if (game.PaintLandscapeOn != 0) {
    game.PaintLandscapeOn = 0;
    ui.orderControlsChanged();
  }
}
