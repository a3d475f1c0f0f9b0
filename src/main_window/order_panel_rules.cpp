/*
 * Works out, from the game state alone, which order buttons and editor controls the main window
 * shows or hides, and what the execute button says. orderPanel covers a free selection in a game
 * or in the editor, while hiddenOrderPanel covers the state while an order or a painting mode is
 * armed. orderControls picks between the two and adds the execute caption, the cancel button taken
 * from helperText and the order label. Nothing here touches a widget; the caller applies the
 * ButtonChange values.
 */
#include "main_window/order_panel_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "main_window/attack_joining.h"
#include "main_window/order_common.h"
#include "state/bounds.h"
#include "state/game_state.h"

namespace {

// Only marks buttons to show; any button not named keeps the value it already had.
void show(OrderPanel& p, std::initializer_list<int> buttons) {
  for (int n : buttons) p.command[n] = ButtonChange::Show;
}

// Each byte goes through unsigned char, so bytes above 127 never reach toupper as negative values.
std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The last order armed wins when keys armed more than one.
std::string executeCaption() {
  // The checks run from air supply down to painting and the first flag set names the caption; a
  // pending transfer and attack together, for example, give the transfer caption.
  const int32_t u = orderingUnit();
  const std::string name = u > 0 ? game.UnitName[u] : std::string();
  if (game.OrderAirSupply > 0) return "DO AIRSUPPLY FROM " + name;
  if (game.OrderAirlift > 0) return "SELCECT AIRLIFT/AIRDROP DESTINATION FOR " + name;
  if (game.OrderStratBomb > 0) return "DO STRATEGIC BOMBING";
  if (game.OrderInterdict > 0) return "DO INTERDICT";
  if (game.OrderUnload > 0) return "DO UNLOAD ON SELECTED HEX";
  if (game.OrderLoad > 0) return "DO LOAD INTO " + name;
  // OrderChangeCommand is 2 when clickChangeCommand armed it for a THQ and 1 for any other unit.
  if (game.OrderChangeCommand == 2) return "DO NEW SHQ FOR " + name;
  if (game.OrderChangeCommand > 0) return "DO NEW THQ FOR " + name;
  if (game.OrderTransfer > 0) return "DO TRANSFER FROM " + upperCase(name);
  if (game.OrderAttack > 0) return "DO ATTACK";
  if (game.OrderEntrench > 0) return "DON'T ENTRENCH";
  if (game.OrderMove > 0) return "DON'T MOVE";
  if (game.PaintRegimeOn != 0) return "END REGIME PAINTING";
  if (game.PaintLandscapeOn != 0) return "END TYPE PAINTING";
  // Empty means nothing is armed, and the caller then hides the execute button.
  return {};
}

}  // namespace

OrderPanel orderPanel() {
  OrderPanel p;
  const int32_t x = game.SelX;
  const int32_t y = game.SelY;
  const bool onTables = isMapHex(x, y);
  const bool slotSelected = game.SelSlot > 0;
  const int32_t u = selectedUnit();
  // A hex with no owner takes the selected unit's regime instead.
  int32_t r = onTables ? game.HexOwner[x][y] : 0;
  if (r == 0 && u > 0) r = game.UnitRegime[u];
  const int32_t current = game.CurrentRegime;
  const bool population = onTables && game.HexPopulation[x][y] > 0;
  // Button 6 is offered only while stack slot 3 of the selected hex is empty.
  const bool slot3Empty = stackUnit(x, y, 3) == 0;

  if (game.EditMode == 0) {
    // While an order is pending the panel is left exactly as it is.
    if (anyOrderPending()) return p;
    p.ButHelp = ButtonChange::Hide;
    p.command[1] = ButtonChange::Show;
    p.setsNextTurnCaption = true;
    const bool computer = isRegimeIndex(current) && game.RegimeAI[current] > 0;
    if (computer && game.AnalysisMode) {
      p.nextTurnCaption = "AI PHASE " + std::to_string(game.AIPhase + 1) + "/" + std::to_string(game.AIPhaseCount);
    }
    // A computer regime, or an invalid one, gets only the Next turn button, with its phase caption
    // in analysis mode.
    if (!isRegimeIndex(current) || game.RegimeAI[current] != 0) return p;
    const bool own = r == current;
    // A hex with no owner counts as at war; otherwise relation 0 with the owner is war.
    const bool atWar = r == 0 || (isRegimeIndex(r) && game.RegimeRelation[current][r] == 0);
    if (own && slotSelected) show(p, {2});
    if (!own && slotSelected && atWar) show(p, {3});
    if (own && population) show(p, {4});
    if (own && slotSelected) show(p, {5});
    if (own && slot3Empty) show(p, {6});
    if (own && slotSelected) show(p, {7});
    if (own) show(p, {16, 17, 21});
    if (own && slotSelected) show(p, {20});
    // Button 23 needs an own land unit with infantry that is not an SHQ.
    if (own && u > 0 && game.UnitInfQty[u] > 0 && game.UnitTheater[u] == kLand && !(game.UnitSHQSlot[u] > 0)) {
      show(p, {23});
    }
    const bool ownUnit = slotSelected && u > 0 && game.UnitRegime[u] == current;
    if (ownUnit && game.UnitTheater[u] == kNaval) {
      show(p, {12});
      if (game.UnitCargo[u] > 0) show(p, {13});
    }
    const int32_t cargo = u > 0 ? game.UnitCargo[u] : 0;
    const bool carriesWing = isUnit(cargo) && game.UnitTheater[cargo] == kAir;
    // The air buttons appear for an own air unit, or for an own fleet whose cargo is an air unit.
    if (ownUnit && (game.UnitTheater[u] == kAir || (game.UnitTheater[u] == kNaval && carriesWing))) {
      show(p, {14, 15, 18, 19});
    }
    return p;
  }

  // In the editor an armed painting mode or order leaves the panel unchanged, and HideEditing
  // hides the editor's buttons and controls.
  if (game.PaintRegimeOn != 0 || game.PaintLandscapeOn != 0 || game.OrderMove > 0 || game.OrderChangeCommand > 0 ||
      game.OrderLoad > 0 || game.OrderUnload > 0 || game.OrderInterdict > 0 || game.HideEditing) {
    if (game.HideEditing) {
      for (int n : {1, 2, 4, 5, 6, 9, 10, 11}) p.command[n] = ButtonChange::Hide;
      p.List2 = p.lp = p.tp = ButtonChange::Hide;
    }
    return p;
  }
  p.command[1] = ButtonChange::Hide;
  if (slotSelected) show(p, {2});
  if (population) show(p, {4});
  if (slotSelected) show(p, {5});
  if (slot3Empty && onTables && game.HexOwner[x][y] > 0) show(p, {6});
  if (slotSelected) show(p, {1, 16, 17, 21});
  show(p, {9, 10, 11});
  p.List2 = p.lp = p.tp = ButtonChange::Show;
  return p;
}

OrderPanel hiddenOrderPanel() {
  OrderPanel p;
  // Lists every order button except 8, the execute button, and 22.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 18, 19, 20, 23})
    p.command[n] = ButtonChange::Hide;
  // The landscape list stays visible while landscape painting is on.
  if (game.PaintLandscapeOn == 0) p.List2 = ButtonChange::Hide;
  p.lp = p.tp = ButtonChange::Hide;
  return p;
}

OrderControls orderControls() {
  OrderControls c;
  // A painting mode hides the order buttons as an armed order does.
  const bool pending = anyOrderPending() || game.PaintRegimeOn != 0 || game.PaintLandscapeOn != 0;
  c.buttons = pending ? hiddenOrderPanel() : orderPanel();
  c.executeCaption = executeCaption();
  // The cancel button follows the status line's own choice.
  switch (helperText().cancel) {
    case StatusLine::Cancel::Show: c.cancel = ButtonChange::Show; break;
    case StatusLine::Cancel::Hide: c.cancel = ButtonChange::Hide; break;
    case StatusLine::Cancel::Keep: c.cancel = ButtonChange::Keep; break;
  }
  // The label shows only for a move, an attack or an entrenchment, and gets new text here only for
  // an attack.
  c.orderLabelShown = game.OrderMove > 0 || game.OrderAttack > 0 || game.OrderEntrench > 0;
  if (game.OrderAttack > 0) c.orderLabel = attackersSummary();
  return c;
}
