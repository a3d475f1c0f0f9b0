#pragma once
// The buttons that arm an order, the cancel that ends it, and the end of a
// transfer. The main window's buttons, keys and map clicks call these; the
// window's own controls are reached through the frontend.

class BattleReport;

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
