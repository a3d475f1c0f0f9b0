#pragma once
// What the computer player's organising steps share: its transfer request, a
// look for free unit records before it makes one, and how a transfer is shown.

#include <cstdint>

#include "ai/pool_helpers.h"

// Empties the four troop pairs of the request; the supply pair stays as is.
void clearAiTransferRequest();

// The request's type and quantity for troop slot k (1..4).
int32_t& aiRequestType(int k);
int32_t& aiRequestQty(int k);

// Asks for every troop the unit holds, slot by slot.
void requestAllTroopsOf(int32_t unit);

// Whether troop slot k of a receiving unit can take troops of `type`: it is
// empty or holds that type already. A slot holding troops of another type
// takes nothing, so such a unit is passed over as a receiver.
bool slotTakes(int32_t unit, int k, int32_t type);

// Carries out the request from the order hex's unit to the selected unit.
void runAiTransfer();

// Whether a unit record is free; logs a line when none is, so the step can be
// skipped without the full-table message box. A step that tries more than
// once looks with hasFreeUnitRecord and logs the full table once itself.
bool aiRoomForUnit();

// Whether the regime whose turn it is has a free SHQ slot; logs a line when
// it has none.
bool aiRoomForSHQ();

// While the computer's moves are shown: the transfer sound (unless sounds are
// off) and the whole map drawn again.
void showAiTransfer();

// The transfer sound, unless sound is off.
void playTransferSound();
