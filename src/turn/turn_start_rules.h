#pragma once
// The turn-start rules of the regime whose turn begins, in their order:
// hexes joining, supply, units and towns, pool transport capacity.

void doTurnStartRules();
