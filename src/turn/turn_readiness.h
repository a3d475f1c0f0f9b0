#pragma once
// Readiness, experience and movement points of the current regime's units as
// its turn begins, after the supply pass has set their supply levels.

#include <cstdint>

// Updates the current regime's units in stack slots 1..3 of one hex (and the
// unit each of them carries). Leaves SelX, SelY on the hex when it updated one.
void updateUnitsAtTurnStart(int32_t x, int32_t y);

// The turn-start pass over the map: each hex's units, then its town
// (produceTownAtTurnStart).
void doTurnUnitsAndTowns();
