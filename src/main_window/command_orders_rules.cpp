/*
 * Carries out the two command-chain orders pending from the main window. A change of command tests
 * the selected unit against the ordering one and rewrites its HQ link. A transfer tests the chain
 * with transferChainRefusal and then opens the Transfer window. Both read the ordering unit from
 * the order hex and slot and the other party from the selection, and they clear their order flag
 * on every ending except Pending. The end value they return tells the window what to do with its
 * controls. hqOf, isSHQ and isTHQ classify units by their HQ fields.
 */
#include "main_window/command_orders_rules.h"

#include "dialogs/transfer_rules.h"
#include "main_window/order_common.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "state/bounds.h"
#include "state/engine_vars.h"
#include "state/game_state.h"
#include "state/unit_slots.h"
#include "turn/supply_range.h"

namespace {

// Gives 0 when u or its recorded HQ is not a unit, so a broken link reads as no HQ and a lookup
// two levels up stops at 0.
int32_t hqOf(int32_t u) { return isUnit(u) && isUnit(game.UnitHQ[u]) ? game.UnitHQ[u] : 0; }
bool isSHQ(int32_t u) { return isUnit(u) && game.UnitSHQSlot[u] > 0; }
// A unit marked both SHQ and THQ counts only as an SHQ, so at most one of the two tests holds for
// any unit.
bool isTHQ(int32_t u) { return isUnit(u) && !isSHQ(u) && game.UnitIsTHQ[u] > 0; }

// The slot is compared too, so another formation in the ordering unit's own hex is a valid
// selection.
bool selectionIsOrderUnit() {
  return game.SelX == game.OrderHexX && game.SelY == game.OrderHexY && game.SelSlot == game.OrderHexSlot;
}

// The selection goes back to the ordering unit, its formations are refreshed
// when it is a THQ, and the map and panel show the result.
void endChangeCommand() {
  // The flag is cleared first. PrevSel briefly holds the old selection so that hex loses its mark,
  // then moves to the ordering hex so the next click unmarks the right place.
  game.OrderChangeCommand = 0;
  const int32_t oldX = game.SelX;
  const int32_t oldY = game.SelY;
  game.SelX = game.OrderHexX;
  game.SelY = game.OrderHexY;
  game.SelSlot = game.OrderHexSlot;
  game.PrevSelX = oldX;
  game.PrevSelY = oldY;
  frontend().redrawHex(game.SelX, game.SelY);
  frontend().redrawHex(game.PrevSelX, game.PrevSelY);
  game.PrevSelX = game.SelX;
  game.PrevSelY = game.SelY;

  // Only when the ordering unit is a THQ (UnitIsTHQ exactly 1) is every unit on the map whose HQ
  // it is recomputed and redrawn; the scan stops at both the map size and kMaxMap.
  const int32_t a = stackUnit(game.SelX, game.SelY, game.SelSlot);
  if (isUnit(a) && game.UnitIsTHQ[a] == 1) {
    for (int32_t x = 1; x <= game.MapWidth && x <= kMaxMap; ++x)
      for (int32_t y = 1; y <= game.MapHeight && y <= kMaxMap; ++y)
        for (int32_t s = 1; s <= kStackSlots; ++s) {
          const int32_t u = game.HexUnit[x][y][s];
          if (!isUnit(u) || game.UnitHQ[u] != a) continue;
          updateUnitStats(u);
          frontend().redrawHex(x, y);
        }
    frontend().redrawMap();
  }
  frontend().refreshMap();
  showInfoPanel(game.SelX, game.SelY);
}

}  // namespace

ChangeCommandEnd changeCommandOrder() {
  const int32_t a = stackUnit(game.OrderHexX, game.OrderHexY, game.OrderHexSlot);
  const int32_t b = stackUnit(game.SelX, game.SelY, game.SelSlot);
  if (b == 0) {
    game.OrderChangeCommand = 0;
    return ChangeCommandEnd::NoUnit;
  }
  // Picking the ordering unit or its present HQ ends the order at no cost.
  if (selectionIsOrderUnit() || (isUnit(a) && game.UnitHQ[a] == b)) {
    game.OrderChangeCommand = 0;
    return ChangeCommandEnd::Cancelled;
  }
  if (!isUnit(a)) {  // the ordering unit is gone: nothing can change
    game.OrderChangeCommand = 0;
    return ChangeCommandEnd::Cancelled;
  }
  // Coordinates outside the tables read as owner 0 instead of being indexed.
  const int32_t owner =
      game.SelX >= 0 && game.SelX <= kMaxMap && game.SelY >= 0 && game.SelY <= kMaxMap ? game.HexOwner[game.SelX][game.SelY]
                                                                                     : 0;
  // OrderChangeCommand keeps its value here, so another HQ can be clicked.
  if (game.UnitRegime[a] != owner) return ChangeCommandEnd::Pending;

  // Mode 1 needs a THQ that is not an SHQ, and mode 2 an SHQ that is not a THQ. Any other mode
  // fails both tests and only shows the message.
  const bool newTHQ = game.OrderChangeCommand == 1 && game.UnitIsTHQ[b] > 0 && game.UnitSHQSlot[b] == 0;
  const bool newSHQ = game.OrderChangeCommand == 2 && game.UnitSHQSlot[b] > 0 && game.UnitIsTHQ[b] == 0;
  if (!newTHQ && !newSHQ) {
    frontend().message(
        "Not possible or operation canceled. Only formations can be assigned to THQs. Only THQs to SHQS.");
  } else {
    // Only a unit that already had an HQ takes the new-commander disruption. In edit mode the
    // addition is skipped, but the cap of 100 still applies.
    if (game.UnitHQ[a] > 0) {
      if (game.EditMode == 0)
        game.UnitDisruption[a] =
            saturateToInt32(saturatingAdd(game.UnitDisruption[a], engineVar(Ev::NewCommanderDisruption)));
      if (game.UnitDisruption[a] > 100) game.UnitDisruption[a] = 100;
    }
    // Outside edit mode the new link also costs a fifth of readiness, rounded down: 57 becomes
    // floor(45.6) = 45.
    game.UnitHQ[a] = b;
    game.UnitMP[a] = 0;
    if (game.EditMode == 0) game.UnitReadiness[a] = floorToInt(game.UnitReadiness[a] * 0.8);
  }
  // Reached after a refused pair as well as after a change, so Done alone does not say whether the
  // HQ changed.
  endChangeCommand();
  return ChangeCommandEnd::Done;
}

// Take formation F under THQ T under SHQ S. F may give to T, to S, or to any formation whose HQ is
// T. Two formations without an HQ compare 0 with 0 and pass the last test.
std::string transferChainRefusal(int32_t giver, int32_t receiver) {
  const int32_t s = giver;
  const int32_t d = receiver;
  const int32_t hqS = hqOf(s);
  const int32_t hqD = hqOf(d);
  const int32_t hq2S = hqOf(hqS);
  const int32_t hq2D = hqOf(hqD);
  if (isSHQ(s)) {
    if (isSHQ(d)) return {};
    if (isTHQ(d)) return hqD == s ? "" : "This THQ is not assigned to this SHQ.";
    return hq2D == s ? "" : "This formation is not in Chain of Command of the SHQ.";
  }
  if (isTHQ(s)) {
    if (isSHQ(d)) return d == hqS ? "" : "Not this THQs SHQ";
    if (isTHQ(d)) return hqD == hqS ? "" : "Not a THQ under the same SHQ";
    return hqD == s ? "" : "Not a formation under this THQ";
  }
  if (isSHQ(d)) return d == hq2S ? "" : "Not the SHQ of the units formations THQ";
  if (isTHQ(d)) return d == hqS ? "" : "Not the THQ of this formation";
  return hqD == hqS ? "" : "Not a formation under same THQ";
}

TransferOrderEnd transferOrder() {
  const int32_t s = stackUnit(game.OrderHexX, game.OrderHexY, game.OrderHexSlot);
  const int32_t d = stackUnit(game.SelX, game.SelY, game.SelSlot);
  const std::string refusal = transferChainRefusal(s, d);
  if (!refusal.empty()) frontend().message(refusal);
  // A giver that is gone (no unit at the order hex) has nothing to give.
  if (!refusal.empty() || d == 0 || s == 0 || s == d || selectionIsOrderUnit()) {
    game.OrderTransfer = 0;
    return TransferOrderEnd::Ended;
  }
  // Theaters must match only when neither party is an SHQ; the order stays pending so another
  // receiver can be chosen.
  if (!isSHQ(s) && !isSHQ(d) && game.UnitTheater[d] != game.UnitTheater[s]) {
    frontend().message("Not possible. Are both formations of the same theater?");
    return TransferOrderEnd::Pending;
  }
  // Supply ranges are recomputed before the Transfer window opens.
  calcSupplyRange(true);
  transferDialog().dotransfer(false);
  return TransferOrderEnd::DialogOpened;
}
