#pragma once

#include <cstdint>

// Unit record u of a regime in stack slot `slot` of (x, y), or in the first
// free one when slot is 0; x = 0 leaves it off the map. UnitCount grows to u;
// every other field stays as it was. The one way tests put a unit down.
void placeTestUnit(int32_t unit, int32_t regime, int32_t x, int32_t y, int32_t slot = 0);
