#pragma once
// What every order rule asks of the selection and the pending order: the
// unit in a stack slot, the selected and the ordering unit, whether an order
// waits or a computer regime plays, the click, and the status line. It
// includes nothing else of the main window, so that any order rule can.

#include <cstdint>
#include <string>

#include "state/unit_slots.h"

// The unit the pending order was given to (OrderHexX, OrderHexY, OrderHexSlot), or 0.
int32_t orderingUnit();

// A move, change of command, transfer, attack, airlift, load, entrenchment,
// unload, interdiction, strategic bombing or air supply is pending.
bool anyOrderPending();

// A computer regime is playing its turn: the player's order buttons, keys and
// map clicks are ignored until it ends.
bool computerRegimePlaying();

// The click, unless sound is off.
void playClickSound();

// The status line's text for the pending order or the turn, and whether the
// cancel button is shown, hidden or left as it is.
struct StatusLine {
  std::string text;
  enum class Cancel { Show, Hide, Keep } cancel = Cancel::Hide;
};
StatusLine helperText();
void Helper();
