#pragma once
// How soon a formation gives up, from the officers of its command chain.

#include <cstdint>

// Percentage of its starting strength below which the unit breaks off or
// retreats: weighted 3:2:1 over unit, tactical HQ and strategic HQ levels.
int32_t calcRetreatPct(int32_t unit);
