#pragma once
// What the current regime gains through its territory and towns as its turn
// begins: hexes joining it, political points and troops from its towns, and
// the transport capacity of its SHQ pools.

#include <cstdint>

// Neutral land next to the regime (unless engine variable 703 forbids it) and
// undefended enemy hexes next to its units join it. Runs before the supply pass.
void joinHexesAtTurnStart();

// The town of one hex yields political points or production towards a unit
// type for the SHQ it is assigned to, when that SHQ reaches it.
void produceTownAtTurnStart(int32_t x, int32_t y);

// Land and sea transport capacity of every SHQ pool of the regime for the turn.
void calcPoolTransportCap();
