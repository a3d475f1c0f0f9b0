/*
 * Answers the questions every order rule shares, straight from the global game state: which unit
 * gave the pending order, whether any order is armed, whether a computer regime holds the turn,
 * and what the status line should say. helperText chooses the status text and the cancel button's
 * state, and Helper pushes that text to the frontend and asks it to refresh the order controls.
 * Order rules therefore call Helper after arming or ending an order, so the line and buttons
 * follow the new state.
 */
#include "main_window/order_common.h"

#include "platform/frontend.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/sounds.h"

// Reads the slot recorded when the order was armed, not the current selection, so it still names
// the unit after the player selects a target elsewhere.
int32_t orderingUnit() { return stackUnit(game.OrderHexX, game.OrderHexY, game.OrderHexSlot); }

bool anyOrderPending() {
  return game.OrderMove > 0 || game.OrderChangeCommand > 0 || game.OrderTransfer > 0 || game.OrderAttack > 0 ||
         game.OrderAirlift > 0 || game.OrderLoad > 0 || game.OrderEntrench > 0 || game.OrderUnload > 0 ||
         game.OrderInterdict > 0 || game.OrderStratBomb > 0 || game.OrderAirSupply > 0;
}

bool computerRegimePlaying() {
  // The editor never counts as a computer turn, and a CurrentRegime outside the regime tables
  // counts as human.
  return game.EditMode == 0 && isRegimeIndex(game.CurrentRegime) && game.RegimeAI[game.CurrentRegime] > 0;
}

void playClickSound() {
  if (game.SoundOff == 0) frontend().playSound(soundFile(Sound::Click));
}

StatusLine helperText() {
  const int32_t r = game.CurrentRegime;
  const std::string name = isRegimeIndex(r) ? game.RegimeName[r] : std::string();
  // With no valid current regime the player counts as human and the name stays empty.
  const bool human = !isRegimeIndex(r) || game.RegimeAI[r] == 0;
  if (human && game.EditMode == 0) {
    struct Row {
      bool pending;
      const char* text;
    };
    const Row rows[] = {
        {game.OrderMove > 0, "You are moving a formation. Click on a highlighted hex to move it there."},
        {game.OrderEntrench > 0,
         "You are attempting to entrench a border of the selected hex. Click on a neighbour to select border."},
        {game.OrderAttack > 0,
         "You have targeted a hex for attack. Now you must select units to join this attack and press do attack."},
        {game.OrderTransfer > 0,
         "You have selected a unit to transfer. Now select the target formation and press do transfer"},
        {game.OrderStratBomb > 0,
         "You have selected an Air Formation to Bomb a town. Now select a town and press do strategic bombing."},
        {game.OrderAirSupply > 0,
         "You have selected an Air Formation to provide Air supply. Select the receiving unit and press do "
         "airsupply."},
        {game.OrderInterdict > 0,
         "You have selected an Air Formation to interdict. Now select a target formation and press do interdict."},
        {game.OrderAirlift > 0,
         "You have selected an Air Formation to do an Air lift. Now select a target hex to drop or land the "
         "transported formation."},
        {game.OrderUnload > 0, "You want to unload from your Naval Formation. Select a neighbouring hex to unload."},
        {game.OrderLoad > 0,
         "You have selected a Naval Formation to load another Formation. Select this formation and press do load."},
        {game.OrderChangeCommand > 0,
         "You want to change the boss of the selected Formation. Select the new boss and press the do new thq/shq "
         "button."},
    };
    // The first pending row wins, so the rows' order sets the priority when several orders are
    // armed at once; a pending move and attack together show the move text.
    for (const Row& row : rows) {
      if (!row.pending) continue;
      // The entrenchment has its own way out ("DON'T ENTRENCH", Esc).
      const bool entrench = row.text == rows[1].text;
      return {row.text, entrench ? StatusLine::Cancel::Keep : StatusLine::Cancel::Show};
    }
    return {name + ", please give your orders. Press Next Turn Button if you are finished.", StatusLine::Cancel::Hide};
  }
  // Reached for a regime run by the computer outside the editor.
  if (game.EditMode == 0) return {"The AI for " + name + " is doing it's turn.", StatusLine::Cancel::Hide};
  return {"You are in the editing mode. If you want to play this scenario select start in the menu.",
          StatusLine::Cancel::Hide};
}

void Helper() {
  const StatusLine line = helperText();
  frontend().setStatusLine(line.text);
  frontend().orderControlsChanged();
}
