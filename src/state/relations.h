#pragma once
// The relation between two regimes and the price of changing it.

#include <cstdint>

struct GameState;

// A relation is war (0) or peace (1). Only 1 is peace: any other number from
// an event or a file is stored as war, so that every rule reads a pair alike.
inline constexpr int32_t kRelationWar = 0;
inline constexpr int32_t kRelationPeace = 1;
inline int32_t storedRelation(int32_t value) { return value == kRelationPeace ? kRelationPeace : kRelationWar; }

// From this price on a relation can no longer be changed in a game.
inline constexpr int32_t kRelationLocked = 999;

// Every price of 0 between two regimes in play becomes the locked price, as a
// load of the scenario file makes it: a scenario plays the same straight from
// the editor as after a save and a load.
void lockFreeRelations(GameState& g);
