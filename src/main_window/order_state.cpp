/*
 * Arms, carries out and cancels the player's orders from the order buttons and the map. Each click
 * handler returns at once during a computer turn and checks the selected unit. It then usually
 * records the ordering hex in OrderHexX/Y/Slot, sets its Order flag and calls Helper, so the
 * status line and buttons follow. Command8_Click later consumes those flags, and DoCancel clears
 * whichever are set, putting the selection back on the ordering hex. A move finishes here too: the
 * second clickMove either cancels on the starting hex or moves the unit to the selected hex.
 */
#include "main_window/order_state.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "combat/carry_capacity.h"
#include "main_window/attack_joining.h"
#include "main_window/entrench_rules.h"
#include "main_window/order_common.h"
#include "main_window/order_executor.h"
#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/move_unit.h"
#include "state/movement_allowance.h"
#include "state/officers.h"
#include "state/remove_hq.h"
#include "state/sounds.h"
#include "state/type_attributes.h"
#include "state/unit_slots.h"
#include "turn/fog_of_war.h"
#include "turn/range_overlay.h"

namespace {

// The unit must exist and belong to the regime whose turn it is.
bool ownUnit(int32_t u) { return isUnit(u) && game.UnitRegime[u] == game.CurrentRegime; }

// Off-map coordinates read as owner 0 instead of indexing the tables.
int32_t hexOwner(int32_t x, int32_t y) { return isMapHex(x, y) ? game.HexOwner[x][y] : 0; }

// Kept so the executor and DoCancel can find the ordering unit after the selection has moved on to
// a target.
void recordOrderHex() {
  game.OrderHexX = game.SelX;
  game.OrderHexY = game.SelY;
  game.OrderHexSlot = game.SelSlot;
}

void sound(Sound n) {
  if (game.SoundOff == 0) frontend().playSound(soundFile(n));
}

void selectionBackToOrder() {
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  game.SelSlot = game.OrderHexSlot;
}

// A pending move ends where it started: the map click on the ordering hex.
void cancelMove() {
  Frontend& ui = frontend();
  game.OrderMove = 0;
  ui.orderControlsChanged();
  ui.clearInfoPanel();
  showInfoPanel(game.SelX, game.SelY);
  clearRange(false);
}

void carryOutMove() {
  Frontend& ui = frontend();
  // After either refusal OrderMove stays set, so the move is still pending with its range shown.
  const int32_t result = doMoveUnit(true);
  if (result == kMoveNotEnoughMP) {
    ui.message("Not enough movementpoints");
    return;
  }
  if (result == kMoveHexFull) {
    ui.message("To many units in target hex");
    return;
  }
  if (game.EditMode == 0) calcFog();
  ui.redrawHexesAround(game.SelX, game.SelY);
  ui.clearInfoPanel();
  showInfoPanel(game.SelX, game.SelY);
  if (game.EditMode == 0) {
    const int32_t moved = stackUnit(game.SelX, game.SelY, game.SelSlot);
    switch (isUnit(moved) ? game.UnitTheater[moved] : -1) {
      case kLand:
        // A land unit whose slot movement allowance is 99 or less plays the infantry sound, and
        // anything above plays the armour sound; 60 gives infantry, 150 armour.
        sound(calcSlotMP(game.SelX, game.SelY, game.SelSlot, true) <= 99 ? Sound::MoveInfantry : Sound::MoveArmour);
        break;
      case kNaval: sound(Sound::MoveShip); break;
      // Aircraft take off with the bomber's sound.
      case kAir: sound(Sound::AirOrderBomber); break;
      default: break;
    }
  }
  clearRange(false);
  game.OrderMove = 0;
  ui.orderControlsChanged();
  ui.clearInfoPanel();
  showInfoPanel(game.SelX, game.SelY);
  clearRange(false);
}

// The two air strikes are armed alike; a carrier stands in for the air wing
// it carries while the reach is measured from its stack slot.
void armAirStrike(int32_t& flag) {
  if (computerRegimePlaying()) return;
  playClickSound();
  if (!isMapHex(game.SelX, game.SelY) || game.SelSlot < 1 || game.SelSlot > kStackSlots) return;
  // A reference into the map table, so the air wing can briefly take the carrier's place in the
  // stack.
  int32_t& slot = game.HexUnit[game.SelX][game.SelY][game.SelSlot];
  const int32_t carrier = isUnit(slot) ? slot : 0;
  int32_t wing = carrier;
  if (carrier > 0 && game.UnitTheater[carrier] == kNaval && isUnit(game.UnitCargo[carrier]) &&
      game.UnitTheater[game.UnitCargo[carrier]] == kAir) {
    wing = game.UnitCargo[carrier];
  }
  // The wing must be an own air unit with at least 2 MP.
  if (!ownUnit(wing) || game.UnitTheater[wing] != kAir || game.UnitMP[wing] < 2) return;
  // calcMoveRange measures from the unit in the selected slot, so the wing sits there only while
  // the range is built; the carrier is put back right after.
  slot = wing;
  recordOrderHex();
  flag = 1;
  calcMoveRange(false);
  slot = carrier;
  frontend().refreshMap();
  Helper();
}

bool anyTroopsWithoutParadrop(int32_t u) {
  // True as soon as one occupied troop slot holds a type with no paradrop capability.
  for (int s = 1; s <= kTroopSlots; ++s)
    if (slotQty(u, s) > 0 && typeAttr(slotType(u, s), Attr::ParadropCap) == 0) return true;
  return false;
}

// A unit leaves the game: its officer goes back to the pool, a headquarters
// leaves its regime's list while the record still names the regime.
void freeUnit(int32_t u) {
  officerBackToPool(u);
  if (game.UnitIsTHQ[u] > 0) removeTHQ(u);
  if (game.UnitSHQSlot[u] > 0) removeSHQ(u);
  game.UnitRegime[u] = 0;
  game.UnitName[u] = "";
}

bool ownHexOrEditing() { return hexOwner(game.SelX, game.SelY) == game.CurrentRegime || game.EditMode != 0; }

}  // namespace

void DoCancel(BattleReport& report) {
  if (computerRegimePlaying()) return;
  Frontend& ui = frontend();
  // Each armed order is undone in turn, since several may be set at once.
  if (game.OrderEntrench > 0) endEntrenchment();
  if (game.OrderInterdict > 0 || game.OrderStratBomb > 0) {
    selectionBackToOrder();
    game.OrderInterdict = 0;
    game.OrderStratBomb = 0;
    clearRange(false);
    ui.redrawHex(game.SelX, game.SelY);
    showInfoPanel(game.SelX, game.SelY);
    ui.orderControlsChanged();
    ui.refreshMap();
  }
  // Load and unload are undone alike, with no range to clear.
  for (int32_t* flag : {&game.OrderUnload, &game.OrderLoad}) {
    if (*flag <= 0) continue;
    selectionBackToOrder();
    *flag = 0;
    ui.redrawHex(game.SelX, game.SelY);
    showInfoPanel(game.SelX, game.SelY);
    ui.orderControlsChanged();
  }
  for (int32_t* flag : {&game.OrderAirlift, &game.OrderAirSupply}) {
    if (*flag <= 0) continue;
    selectionBackToOrder();
    *flag = 0;
    clearRange(false);
    ui.redrawHex(game.SelX, game.SelY);
    showInfoPanel(game.SelX, game.SelY);
    ui.orderControlsChanged();
    ui.refreshMap();
  }
  // With the ordering unit itself as the target the executor ends these.
  if (game.OrderChangeCommand > 0) {
    selectionBackToOrder();
    Command8_Click(report);
  }
  if (game.OrderTransfer > 0) {
    selectionBackToOrder();
    Command8_Click(report);
  }
  // With the ordering hex selected again, clickMove takes its cancel branch.
  if (game.OrderMove > 0) {
    game.SelX = game.OrderHexX;
    game.SelY = game.OrderHexY;
    clickMove();
  }
  if (game.OrderAttack > 0) {
    game.OrderAttack = 0;
    // Clamped so the loop stays within the attacker arrays.
    const int32_t n = std::clamp(game.AttackerCount, 0, kMaxAttackers);
    for (int32_t i = 1; i <= n; ++i) {
      game.AttackerX[i] = 0;
      game.AttackerY[i] = 0;
      game.AttackerSlot[i] = 0;
    }
    game.SelX = game.OrderHexX;
    game.SelY = game.OrderHexY;
    ui.redrawHexesAround(game.SelX, game.SelY);
    ui.orderControlsChanged();
    showInfoPanel(game.SelX, game.SelY);
  }
}

void dotransfer2() {
  Frontend& ui = frontend();
  // The target hex is saved before the selection goes back to the ordering hex.
  const int32_t targetX = game.SelX;
  const int32_t targetY = game.SelY;
  selectionBackToOrder();
  // PrevSel points first at the target for clearRange(true) and the redraws, and then at the
  // ordering hex.
  game.PrevSelX = targetX;
  game.PrevSelY = targetY;
  game.OrderTransfer = 0;
  clearRange(true);
  ui.redrawHex(targetX, targetY);
  ui.redrawHex(game.SelX, game.SelY);
  game.PrevSelX = game.SelX;
  game.PrevSelY = game.SelY;
  ui.orderControlsChanged();
  ui.processEvents();
  showInfoPanel(game.SelX, game.SelY);
}

void clickMove() {
  if (computerRegimePlaying()) return;
  playClickSound();
  if (game.OrderMove > 0) {
    // Selecting the starting hex cancels the move; any other selected hex is the destination.
    if (game.SelX == game.OrderHexX && game.SelY == game.OrderHexY) {
      cancelMove();
    } else {
      carryOutMove();
    }
    return;
  }
  const int32_t u = selectedUnit();
  // In a game either the hex or the unit must belong to the current regime, while the editor may
  // move any unit.
  if (game.EditMode == 0 && hexOwner(game.SelX, game.SelY) != game.CurrentRegime && !ownUnit(u)) return;
  if (game.SelHexUnits == 0 || game.SelSlot <= 0 || u == 0) return;
  // OrderMove holds the unit's number, not just 1.
  game.OrderMove = u;
  recordOrderHex();
  calcMoveRange(false);
  Helper();
}

void clickAttack() {
  if (computerRegimePlaying()) return;
  playClickSound();
  Frontend& ui = frontend();
  const int32_t target = stackUnit(game.SelX, game.SelY, 1);
  // An empty slot 1 means the hex has no units to attack.
  if (target == 0 || game.SelHexUnits == 0) {
    ui.message("There are no enemy units in the hex you selected. You dont have to attack. You can use move to take it.");
    return;
  }
  const int32_t r = game.UnitRegime[target];
  // Relation 1 means peace, and an attack on such a regime is refused.
  if (isRegime(r) && isRegimeIndex(game.CurrentRegime) && game.RegimeRelation[game.CurrentRegime][r] == 1) {
    ui.message("You cannot attack units from a player you are at peace with");
    return;
  }
  if (r == game.CurrentRegime) {
    ui.message("You cannot attack your own units. Select an enemy unit and press Attack again.");
    return;
  }
  // A second press while an attack is armed does nothing.
  if (game.OrderAttack != 0 || game.SelHexUnits < 1) return;
  game.OrderHexX = game.SelX;
  game.OrderHexY = game.SelY;
  game.OrderAttack = 1;
  // Every one of the kMaxAttackers entries is cleared, not just the old count's, so no attacker is
  // left from an earlier attack.
  for (int32_t i = 1; i <= kMaxAttackers; ++i) {
    game.AttackerX[i] = 0;
    game.AttackerY[i] = 0;
    game.AttackerSlot[i] = 0;
  }
  game.AttackerCount = 0;
  Helper();
  showAttackers();
}

void clickTransfer() {
  if (computerRegimePlaying()) return;
  playClickSound();
  const int32_t u = selectedUnit();
  if (!ownUnit(u) || game.OrderTransfer != 0) return;
  recordOrderHex();
  game.OrderTransfer = 1;
  Helper();
}

void clickChangeCommand() {
  if (computerRegimePlaying()) return;
  playClickSound();
  Frontend& ui = frontend();
  const int32_t u = selectedUnit();
  // The editor may give a new boss to any unit.
  if (u == 0 || (!ownUnit(u) && game.EditMode == 0)) return;
  // Answering No to the warning leaves nothing armed.
  if (game.EditMode == 0 && game.UnitMP[u] >= 1 &&
      !ui.askYesNo("Unit still has Movement Points. Are you sure?", "WARNING")) {
    return;
  }
  if (game.UnitSHQSlot[u] >= 1) {
    ui.message("You cannot assign a Boss for a SHQ. A SHQ is the top dog.");
    return;
  }
  if (game.OrderChangeCommand != 0) return;
  game.OrderChangeCommand = game.UnitIsTHQ[u] > 0 ? 2 : 1;
  recordOrderHex();
  Helper();
}

void clickLoad() {
  if (computerRegimePlaying()) return;
  playClickSound();
  const int32_t u = selectedUnit();
  if (!ownUnit(u) || game.UnitTheater[u] != kNaval || game.OrderLoad >= 1) return;
  recordOrderHex();
  game.OrderLoad = 1;
  Helper();
}

void clickUnload() {
  if (computerRegimePlaying()) return;
  playClickSound();
  const int32_t u = selectedUnit();
  if (!ownUnit(u) || game.UnitTheater[u] != kNaval) return;
  // Outside a town the unload is armed and waits for a neighbouring hex to be selected.
  if (game.HexLandscape[game.SelX][game.SelY] != kUrban) {
    recordOrderHex();
    game.OrderUnload = 1;
    Helper();
    return;
  }
  // In a port the cargo lands at once; a fleet with nothing aboard lands
  // nothing. It goes above the stack's top, not into its lowest gap as a
  // landing on an open coast does (firstEmptySlot).
  const int32_t cargo = game.UnitCargo[u];
  auto& stack = game.HexUnit[game.SelX][game.SelY];
  // Nothing happens when the fleet carries no unit or the stack's third slot is taken.
  if (!isUnit(cargo) || stack[3] != 0) return;
  // The cargo goes to slot 2 if that is free, else to slot 3; a stack with units in slots 1 and 2
  // gets it in slot 3.
  stack[stack[2] != 0 ? 3 : 2] = cargo;
  // The landed unit cannot move again this turn.
  game.UnitMP[cargo] = 0;
  game.UnitCargo[u] = 0;
  frontend().redrawHex(game.SelX, game.SelY);
  showInfoPanel(game.SelX, game.SelY);
}

void clickInterdict() { armAirStrike(game.OrderInterdict); }

void clickStrategicBombing() { armAirStrike(game.OrderStratBomb); }

void clickAirlift() {
  if (computerRegimePlaying()) return;
  playClickSound();
  Frontend& ui = frontend();
  const int32_t wing = selectedUnit();
  if (!ownUnit(wing) || game.OrderAirlift != 0) return;
  recordOrderHex();
  game.AirliftUnit = 0;
  game.AirliftNoParadrop = 0;
  int32_t first = 0;
  int32_t last = 0;
  int candidates = 0;
  // Candidates are the land units in the hex other than the wing itself and any SHQ.
  for (int32_t s = 1; s <= kStackSlots; ++s) {
    const int32_t c = stackUnit(game.SelX, game.SelY, s);
    if (c == 0 || game.UnitSHQSlot[c] != 0 || game.UnitTheater[c] != kLand || c == wing) continue;
    if (first == 0) first = c;
    last = c;
    ++candidates;
  }
  if (candidates == 0) {
    ui.message("No unit in hex thats eligable for transport.", "Not possible");
    return;
  }
  // With more than two candidates, only the first and the last can be chosen.
  if (candidates == 1) {
    game.AirliftUnit = first;
  } else {
    const bool yes = ui.askYesNo("[Yes = transport " + game.UnitName[first] + "]   [No = transport " +
                                     game.UnitName[last] + "]",
                                 "Airlift which unit");
    game.AirliftUnit = yes ? first : last;
  }
  // Below 2 MP the airlift is not armed.
  if (game.UnitMP[game.AirliftUnit] < 2) {
    ui.message("Unit has not enough MP. Should have at least 2mp.");
    return;
  }
  ui.processEvents();
  // The transporters ride in the wing's second troop slot, as a land cargo does.
  if (calcWeight(game.AirliftUnit) > calcCarryCapTheater(wing, kLand)) {
    // A unit too heavy for the wing clears the choice without a message.
    game.AirliftUnit = 0;
    return;
  }
  game.OrderAirlift = 1;
  // Set when at least one troop type in the unit cannot paradrop.
  if (anyTroopsWithoutParadrop(game.AirliftUnit)) game.AirliftNoParadrop = 1;
  calcMoveRange(false);
  Helper();
}

void clickAirSupply() {
  if (computerRegimePlaying()) return;
  playClickSound();
  const int32_t u = selectedUnit();
  if (!ownUnit(u) || game.OrderAirSupply != 0) return;
  recordOrderHex();
  // The chain runs from the unit to its HQ and on to that HQ's HQ; a THQ gets 0 here, so a THQ
  // never arms air supply.
  const int32_t thq = game.UnitIsTHQ[u] > 0 ? 0 : game.UnitHQ[u];
  const int32_t shq = isUnit(thq) ? game.UnitHQ[thq] : 0;
  // A chain that ends in no SHQ of this regime has no stock to fly from.
  if (!ownUnit(shq) || game.UnitSHQSlot[shq] < 1 || game.UnitSHQSlot[shq] > kMaxSHQSlots) return;
  // The selected hex must lie within supply reach of that SHQ.
  if (game.HexSHQSupplyCost[game.SelX][game.SelY][game.UnitSHQSlot[shq]] == kRangeUnreachable) return;
  game.AirSupplySHQ = shq;
  game.OrderAirSupply = 1;
  calcMoveRange(false);
  Helper();
}

void clickDisband() {
  if (computerRegimePlaying()) return;
  Frontend& ui = frontend();
  const int32_t u = selectedUnit();
  if (u == 0) return;
  if (!ui.askYesNo("Do you want to disband " + game.UnitName[u] + "?")) return;
  // The unit leaves the stack before its records are cleared.
  leaveStack(game.SelX, game.SelY, game.SelSlot);
  // Whatever the unit carries has no hex to stay in: it goes with it.
  const int32_t cargo = game.UnitCargo[u];
  // Cargo that is the unit itself or already has no regime is not freed here.
  if (isUnit(cargo) && cargo != u && game.UnitRegime[cargo] > 0) freeUnit(cargo);
  game.UnitCargo[u] = 0;
  freeUnit(u);
  ui.redrawHex(game.SelX, game.SelY);
  ui.refreshMap();
}

void clickProduction() {
  if (computerRegimePlaying()) return;
  playClickSound();
  if (ownHexOrEditing()) frontend().showUrbanProduction();
}

void clickNewUnit() {
  if (computerRegimePlaying()) return;
  playClickSound();
  // A new unit needs at most 2 units in the hex and no attack or move armed.
  if (ownHexOrEditing() && game.SelHexUnits <= 2 && game.OrderAttack <= 0 && game.OrderMove <= 0) {
    frontend().showNewUnitDialog();
  }
}

void clickOfficerPool() {
  if (computerRegimePlaying()) return;
  playClickSound();
  // In the editor these windows open only for a hex with an owner.
  if (game.EditMode == 0 || hexOwner(game.SelX, game.SelY) > 0) frontend().showOfficerPool();
}

void clickResearch() {
  if (computerRegimePlaying()) return;
  playClickSound();
  if (game.EditMode == 0 || hexOwner(game.SelX, game.SelY) > 0) frontend().showResearch();
}

void clickDiplomatics() {
  if (computerRegimePlaying()) return;
  playClickSound();
  if (ownHexOrEditing()) frontend().showDiplomacy();
}
