#pragma once
// The end of a regime's turn: the map is tidied and the turn passes on.

// The "Next turn" button: refused in editing mode, otherwise asks the player
// to confirm, empties the computer player's log and ends the turn.
void nextTurnClick();

// Dissolves formations left without troops, closes up the hex stacks, wipes
// the troops of free unit records and hands the turn on (unless no game has
// begun, Turn 0).
void pubendturn();
