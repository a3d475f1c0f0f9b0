#pragma once
// Small tests the computer player takes its decisions by; they change nothing.

#include <cstdint>

// 1 when the enemy area of the front is weak: its target value times 5 is
// below the own area's strength, or its centre hex has no owner; else 0.
int32_t isEnemyAreaWeak(int32_t front);
