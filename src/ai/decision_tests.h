#pragma once
// Small tests the computer player takes its decisions by; they change nothing.

#include <cstdint>

// 1 when the enemy area of the front is weak: its target value times 5 is
// below the own area's strength, or its centre hex has no owner; else 0.
int32_t isEnemyAreaWeak(int32_t front);

// The game's 16-bit flags hold -1 for true and 0 for false.
inline constexpr int16_t kFlagTrue = -1;
inline constexpr int16_t kFlagFalse = 0;

// kFlagTrue for kFlagFalse; kFlagFalse for kFlagTrue and for any other value.
int16_t negateBool(int16_t b);
