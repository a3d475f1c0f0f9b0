#pragma once
// The execute button: carries out or ends the pending orders in a fixed
// order, and the stack bookkeeping that several orders share.

#include <cstdint>

class BattleReport;

// The execute button (also the space bar, Enter, and the cancel of a change
// of command or transfer). A refused order stays pending.
void Command8_Click(BattleReport& report);

// Closes the gaps a unit left in the stack of a hex: occupied slots move down
// in their order.
void closeUpStack(int32_t x, int32_t y);

// Takes the unit in `slot` out of the hex's stack; the units above move down.
void leaveStack(int32_t x, int32_t y, int32_t slot);

// A landing formation that stands in no hex attacks the selected hex from
// (fromX, fromY): the battle of a landing. Returns whether it survived.
// OrderHexX, OrderHexY hold the target afterwards.
bool landingAssault(int32_t lander, int32_t fromX, int32_t fromY, BattleReport& report);

// Puts a surviving lander into the target hex when no unit of another regime
// is left there and a slot is free; the hex becomes its regime's. Returns
// whether it was placed.
bool placeLander(int32_t lander, int32_t x, int32_t y);
