#pragma once
// What fighting costs a unit in movement points.

#include <cstdint>

// A unit that attacked, retreated or flew a strike pays the minimal battle
// cost (engine variable 534) and keeps at most the movement the rules leave
// after a battle (535). Worked in 64 bits and kept within 32, whatever the
// scenario sets.
void payBattleMovement(int32_t unit);
