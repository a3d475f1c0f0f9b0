#pragma once
// The land and sea battle: the formations of the attackers list against every
// unit stacked in the order hex, also the battle of a landing. The caller sets
// the order hex, the attackers list and OrderUnload beforehand, and redraws
// and works out the fog of war afterwards.

#include "combat/battle_report.h"

void doAttack(BattleReport& report);
