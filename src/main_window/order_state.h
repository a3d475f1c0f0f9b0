#pragma once
// The selection and the pending order: the buttons that arm an order, the
// status line that explains it, the cancel that ends it. The main window's
// buttons, keys and map clicks call these; the window's own controls are
// reached through the frontend.

#include <cstdint>
#include <string>

class BattleReport;

// The unit in a stack slot, 0 for an empty slot or a position off the tables.
int32_t stackUnit(int32_t x, int32_t y, int32_t slot);
int32_t selectedUnit();
int32_t orderingUnit();

// A move, change of command, transfer, attack, airlift, load, entrenchment,
// unload, interdiction, strategic bombing or air supply is pending.
bool anyOrderPending();

// A computer regime is playing its turn: the player's order buttons, keys and
// map clicks are ignored until it ends.
bool computerRegimePlaying();

// Sound 1, the click, unless sound is off.
void playClickSound();

// The status line's text for the pending order or the turn, and whether the
// cancel button is shown, hidden or left as it is.
struct StatusLine {
  std::string text;
  enum class Cancel { Show, Hide, Keep } cancel = Cancel::Hide;
};
StatusLine helperText();
void Helper();

// Cancels whatever order is pending; the selection goes back to the ordering
// unit (to the target hex after an attack). A pending change of command or
// transfer is ended by the execute button, which may fight when other orders
// are pending too: hence the report.
void DoCancel(BattleReport& report);

// The Transfer window was left (OK or Cancel): the order ends and the
// selection returns to the giver.
void dotransfer2();

// The order buttons. Each plays the click (Disband excepted), refuses with
// its message or silently, or arms its order: the ordering unit is recorded,
// the order buttons hidden, the execute button captioned and shown, and the
// status line written.
void clickMove();  // also the map click that carries a pending move out
void clickAttack();
void clickTransfer();
void clickChangeCommand();
void clickLoad();
void clickUnload();  // in a port the cargo lands at once
void clickInterdict();
void clickStrategicBombing();
void clickAirlift();
void clickAirSupply();
void clickDisband();
// The buttons that only open a window.
void clickProduction();
void clickNewUnit();
void clickOfficerPool();
void clickResearch();
void clickDiplomatics();
