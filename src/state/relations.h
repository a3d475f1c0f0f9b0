#pragma once
// The price of changing a relation between two regimes.

#include <cstdint>

struct GameState;

// From this price on a relation can no longer be changed in a game.
inline constexpr int32_t kRelationLocked = 999;

// Every price of 0 between two regimes in play becomes the locked price, as a
// load of the scenario file makes it: a scenario plays the same straight from
// the editor as after a save and a load.
void lockFreeRelations(GameState& g);
