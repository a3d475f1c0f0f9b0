#pragma once
// The air operation: one air wing of the regime whose turn it is flies one
// mission (interdiction, strategic bombing, air supply, airlift or airdrop)
// against the selected hex. The caller raises the mission's order flag and
// sets the order hex and slot (the wing, or a fleet carrying it) and the
// selection (the target) beforehand; afterwards it carries out what a
// transport mission delivers, redraws and works out the fog of war again.

#include <cstdint>

#include "combat/battle_report.h"

void doInterdict(BattleReport& report);

// Frees a unit's record; a headquarters first leaves its command list, so
// that no formation keeps answering to a freed record.
void releaseUnit(int32_t unit);
