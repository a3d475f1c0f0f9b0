#pragma once
// Small tests the computer player takes its decisions by; they change nothing.

#include <cstdint>

// 1 when the enemy area of the front is weak: its target value times 5 is
// below the own area's strength, or its centre hex has no owner; else 0.
int32_t isEnemyAreaWeak(int32_t front);

// The cargo ships (sea troops of class 2) in the pool of the SHQ whose zone
// holds the area; 0 when no SHQ's zone holds it.
int32_t checkHQRoom(int32_t area);

// Whether the formation's artillery reaches beyond the next hex.
bool longRangeArtillery(int32_t unit);

// Whether some troop slot of the two units holds two different types, so
// that one could not take in the other's troops.
bool typesClash(int32_t a, int32_t b);

// The game's 16-bit flags hold -1 for true and 0 for false.
inline constexpr int16_t kFlagTrue = -1;
inline constexpr int16_t kFlagFalse = 0;

// kFlagTrue for kFlagFalse; kFlagFalse for kFlagTrue and for any other value.
int16_t negateBool(int16_t b);
